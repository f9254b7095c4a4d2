// The hover of a map pane: the record under the resting mouse, armed first
// and shown after a short rest (MapPane::kHoverDelay ticks), faded in and out
// with the emphasis the fade sets.
//
// The pane holds its hover by value and the selection face (MapSelection)
// arms and hides it. The hover fades through the pane, as its friend for
// whether changes run as animations, which the pane keeps private.
#pragma once

class LayoutInfo;
class MapPane;

class MapHover {
 public:
  explicit MapHover(MapPane* pane) : pane_(pane) {}
  virtual ~MapHover() = default;
  virtual void Arm(LayoutInfo* info);
  // Armed, and more than MapPane::kHoverDelay ticks since.
  virtual bool IsReadyToFire() const;
  virtual void Show();
  virtual void Hide();
  virtual void Cancel();
  virtual bool IsActive() const { return info_ != nullptr; }
  virtual bool IsWaiting() const { return waiting_; }
  virtual bool IsShowing(const LayoutInfo* info) const { return info == info_; }

  LayoutInfo* Info() const { return info_; }
  // Points at another record of the same note after a layout pass.
  void Repoint(LayoutInfo* info) { info_ = info; }
  double Opacity() const { return opacity_; }
  void SetOpacity(double opacity) { opacity_ = opacity; }

 private:
  // Frame by frame when enacted, else at once.
  void Fade(bool in);

  MapPane* pane_;
  LayoutInfo* info_ = nullptr;
  double opacity_ = 1.0;
  unsigned armTick_ = 0;
  bool waiting_ = false;
};
