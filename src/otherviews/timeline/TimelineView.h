// The timeline window (view kind 217, window 242): the descendants of the
// viewed note along a date axis in a map pane laid out and drawn by the
// timeline's policies, the date scale above it, a slider for the scale (the
// width of the whole range in pixels), one for the label size, and a button
// that exports the timeline as a web-page fragment. The scale and label size
// are the document's preferences "TimelineScale" and "TimelineLabelSize".
// Its maker is "TimelineView".
#pragma once

#include <string>

#include "mapwindow/MapView.h"

class TimelineScalePane;

class TimelineView : public MapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ctim");
  static constexpr ResIDT kTimelineWindow = 242;
  static constexpr int kKind = 217;
  static constexpr PaneIDT kScaleControl = 70;
  static constexpr PaneIDT kLabelSizeControl = 72;
  static constexpr PaneIDT kExportButton = 80;
  static constexpr PaneIDT kScalePane = 2700;
  static constexpr int kTextSize = 16;
  static constexpr std::int32_t kControlsHeight = 30;
  static constexpr std::int32_t kScaleHeight = 40;
  // The range of the two sliders.
  static constexpr std::int32_t kLeastScale = 100;
  static constexpr std::int32_t kGreatestScale = 30000;
  static constexpr std::int32_t kLeastLabelSize = 8;
  static constexpr std::int32_t kGreatestLabelSize = 48;

  // The window classes, the window and its maker.
  static void Register();
  // The timeline of the note (the root's too); 'nilP' when the window cannot
  // be made.
  static TimelineView* Create(Hypertext* model, Node* note, LCommander* commander);

  TimelineView(const SWindowInfo& info, LCommander* superCommander);
  ~TimelineView() override;

  TimelineScalePane* ScalePane() const { return scalePane_; }
  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  void SetPreferencesSelf() override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  bool CanGoTo(Node* note, long anchor) const override { return note != nullptr; }
  // The note is viewed itself; going to it again selects it.
  void DoGoTo(Node* note, long anchor) override;
  // A note made by a click takes its date and band from where it was made.
  void NewlyCreated(Node* note) override;
  // The scale follows the map as it scrolls.
  void Scrolling() override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  std::string WindowTitle() const override;
  void TimelineScaleColors(PColor& first, PColor& second) const override;
  bool EnactNeighborhoods() const override { return false; }

  // The controls' values as the user sets them.
  void UpdateScale();
  void UpdateTextSize();
  void UpdateScalePane();

 protected:
  void FinishCreateSelf() override;

 private:
  // The label size in force: the preference, else (stored into it) the map's text size.
  int LabelSize();

  TimelineScalePane* scalePane_ = nullptr;
};
