// A view is a pane that holds sub-panes and has an image: a plane larger (or
// smaller) than its frame, of which the frame shows the part at the scroll
// position. Local coordinates of a view are those of its image; its sub-panes
// are placed on the image and move with it when it scrolls. A view owns its
// sub-panes and deletes them with itself.
#pragma once

#include <vector>

#include "framework/panes/LPane.h"

struct SDimension32 {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const SDimension32&) const = default;
};

class LView : public LPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("view");

  explicit LView(const SPaneInfo& info, const SViewInfo& viewInfo = {});
  // Deletes the sub-panes first.
  ~LView() override;

  // In the order they were put in; later ones lie above earlier ones.
  const std::vector<LPane*>& GetSubPanes() const { return subPanes_; }
  // This view or the first pane below it, depth first, with the ID.
  LPane* FindPaneByID(PaneIDT paneID) override;
  // The uppermost visible sub-pane hit by the port point; null when none.
  LPane* FindSubPaneHitBy(std::int32_t h, std::int32_t v) const;

  void FinishCreate() override;

  SDimension32 GetImageSize() const { return imageSize_; }
  virtual void ResizeImageTo(std::int32_t width, std::int32_t height, bool refresh);
  // The image point at the top left of the frame.
  SPoint GetScrollPosition() const { return scrollPosition_; }
  SPoint GetScrollUnit() const { return scrollUnit_; }
  void SetScrollUnit(SPoint unit) { scrollUnit_ = unit; }
  void ScrollImageTo(std::int32_t h, std::int32_t v, bool refresh);
  virtual void ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh);
  // Scrolls by at most as far as the image reaches (never showing beyond its
  // edges where the image is larger than the frame, never away from its top
  // left where it is smaller); answers whether it scrolled.
  virtual bool ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh);
  // Shows the frame's content moved by a scroll; by default it is drawn again.
  virtual void ScrollBits(std::int32_t dh, std::int32_t dv);
  // With reconciling on, scrolls back so that the frame shows no more beyond
  // the image's right and bottom edges than it must.
  virtual void ReconcileFrameAndImage(bool refresh);
  // A sub-view's image changed size or scrolled (a scroller follows it).
  virtual void SubImageChanged(LView* subView) {}

  void LocalToPortPoint(SPoint& point) const override;
  void PortToLocalPoint(SPoint& point) const override;

  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  void Activate() override;
  void Deactivate() override;

  // Gives the click to the sub-pane hit (nothing when that one is disabled);
  // otherwise the view's own.
  void Click(SMouseDownEvent& event) override;

 protected:
  // A view shown by the given widget, which it takes over.
  LView(const SPaneInfo& info, const SViewInfo& viewInfo, QWidget* widget);

 private:
  friend class LPane;

  void AddSubPane(LPane* pane);
  void RemoveSubPane(LPane* pane);
  // The port point of the frame's top left.
  SPoint PortFrameOrigin() const;
  void PlaceSubPanes();

  std::vector<LPane*> subPanes_;
  SDimension32 imageSize_;
  SPoint scrollPosition_;
  SPoint scrollUnit_;
  bool reconcileOverhang_;
};
