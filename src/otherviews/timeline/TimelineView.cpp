/*
 * Builds the timeline window and ties its controls, date scale and map pane together. A slider's
 * message reaches ListenToMessage, which hands the new value to the pane and stores it in the
 * preferences; SetPreferencesSelf goes the other way, from the preferences to sliders and pane,
 * with listening switched off. Create makes the window, gives the map pane its timeline policies,
 * and then attaches the document and the viewed note. Whatever scrolls, rescales or updates the
 * map also brings the scale pane into step, so that the dates stay above the notes they belong to.
 */
#include "otherviews/timeline/TimelineView.h"

#include <algorithm>
#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "mapwindow/CMapPane.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/timeline/TimelineDrawingPolicy.h"
#include "otherviews/timeline/TimelineExportView.h"
#include "otherviews/timeline/TimelineMapPolicy.h"
#include "otherviews/timeline/TimelineScalePane.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"
#include "otherviews/timeline/TimelineViewLinkPolicy.h"
#include "prefs/preferences/Prefs.h"
#include "views/MapCommandPolicy.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapPane.h"

namespace {

// Change bits: the selection, the viewed note's look.
constexpr ChangeMask kSelectionBit = 0x10;
// Set in a change mask when a note's look changed; it matters here for the viewed note, whose
// colours the date scale is drawn in.
constexpr ChangeMask kAppearanceBit = 0x1;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kRowHeight = 22;
constexpr std::int32_t kLabelWidth = 80;
constexpr std::int32_t kSliderWidth = 200;
constexpr std::int32_t kButtonWidth = 90;

SPaneInfo At(PaneIDT id, const SRect& frame, LView& window, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = &window};
}

// The map window's panes below a row of controls and the date scale.
void BuildTimelineWindow(LView& window, LCommander* commander) {
  using V = TimelineView;
  // The map window's own panes must exist first, since the map is then found by its id. Its
  // scroller moves down by 30 + 40 = 70 pixels and loses the same 70 in height, which makes room
  // for the controls and the scale.
  MapView::BuildMapWindow(window, commander, CMapPane::class_ID);
  const std::int32_t width = window.GetFrame().Width();
  const std::int32_t below = V::kControlsHeight + V::kScaleHeight;
  if (LPane* map = window.FindPaneByID(MapView::mapPaneID)) {
    LPane* scroller = map->GetSuperView();
    const SRect frame = scroller->GetFrame();
    scroller->PlaceInSuperImageAt(0, below, false);
    scroller->ResizeFrameTo(frame.Width(), frame.Height() - below, false);
  }
  // Controls are laid from left to right, with `left` as the running edge. The first label takes 8
  // to 88 and its slider 88 to 288; the second label then starts at 296 and its slider at 376.
  // Rows 22 high in a strip of 30 start at 4.
  std::int32_t left = kMargin;
  const std::int32_t top = (V::kControlsHeight - kRowHeight) / 2;
  const auto slider = [&](PaneIDT id, const char* label, std::int32_t value, std::int32_t least,
                          std::int32_t greatest) {
    new LStaticText(At(kNoPaneID, SRect(left, top + 3, left + kLabelWidth, top + kRowHeight), window), label);
    left += kLabelWidth;
    // The id is passed twice, as the pane's id and as the message it sends, which is why
    // ListenToMessage can switch on the control ids.
    new LSlider(At(id, SRect(left, top, left + kSliderWidth, top + kRowHeight), window), id, value, least,
                greatest);
    left += kSliderWidth + kMargin;
  };
  slider(V::kScaleControl, "Scale:", std::int32_t(TimelineViewLayoutPolicy::kDefaultScale), V::kLeastScale,
         V::kGreatestScale);
  slider(V::kLabelSizeControl, "Label size:", V::kTextSize, V::kLeastLabelSize, V::kGreatestLabelSize);
  new LPushButton(At(V::kExportButton, SRect(width - kMargin - kButtonWidth, top, width - kMargin, top + kRowHeight),
                     window, {false, true, true, false}),
                  V::kExportButton, "Export\u2026");
  new TimelineScalePane(At(V::kScalePane, SRect(0, V::kControlsHeight, width, below), window,
                           {true, true, true, false}));
}

}  // namespace

void TimelineView::Register() {
  URegistrar::RegisterClass<TimelineView>(class_ID);
  URegistrar::RegisterClass<CMapPane>(CMapPane::class_ID);
  SWindowInfo info;
  info.title = "Timeline";
  info.bounds = SRect(50, 70, 950, 640);
  info.minimumWidth = 300;
  // The ids beside the builder are those of the window's controls. The last three come back as
  // messages that this view handles itself.
  WindowResource::Register(kTimelineWindow, {class_ID, info, BuildTimelineWindow,
                                             {upButtonID, kScaleControl, kLabelSizeControl, kExportButton}});
  TimelineExportView::Register();
  ViewWindows::Register("TimelineView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
}

// The window stays in the unique_ptr until the cast has succeeded, so a window of the wrong class
// is destroyed when ThrowIfNil throws.
TimelineView* TimelineView::Create(Hypertext* model, Node* note, LCommander* commander) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kTimelineWindow, commander));
  auto* view = ThrowIfNil(dynamic_cast<TimelineView*>(window.get()), "no timeline window");
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kTimelineWindow);
  MapPane* pane = view->Pane();
  // The policies go in before the document and note are attached, so that the first layout is
  // already the timeline's.
  pane->SetDrawingPolicy(new TimelineDrawingPolicy);
  pane->SetLayoutPolicy(new TimelineViewLayoutPolicy);
  pane->SetKeyPolicy(new TovraMapKeyPolicy);
  {
    StLayoutEnabled layout(model);
    view->ForHypertext(model);
    view->SetParent(note);
    // SetPreferencesSelf returns early while there is no hypertext, so the same preferences are
    // set again now that there is one.
    if (note != nullptr) view->SetPreferences(view->GetPreferences());
    // The note is already the parent, so DoGoTo selects it and scrolls to the top left instead of
    // laying out again.
    view->GoTo(note, 0, false);
  }
  view->Show();
  return view;
}

TimelineView::TimelineView(const SWindowInfo& info, LCommander* superCommander) : MapView(info, superCommander) {
  SetType(kKind);
  SetDescriptor("Timeline");
}

TimelineView::~TimelineView() = default;

void TimelineView::FinishCreateSelf() {
  MapView::FinishCreateSelf();
  if (MapPolicy* policy = GetMapPolicy()) policy->SetTextSize(kTextSize);
  // The timeline has its own scale; the map's zoom does not apply.
  if (LControl* zoom = GetScaleButton()) zoom->Hide();
  // Stays null if the window has no such pane; the methods that use it test for that.
  scalePane_ = dynamic_cast<TimelineScalePane*>(FindPaneByID(kScalePane));
  if (scalePane_ != nullptr) scalePane_->SetMap(Pane());
}

std::unique_ptr<CommandPolicy> TimelineView::CreateCommandPolicy() {
  return std::make_unique<TimelineCommandPolicy>(this);
}

std::unique_ptr<MapPolicy> TimelineView::CreateMapPolicy() { return std::make_unique<TimelineMapPolicy>(this); }

// Preferences.

int TimelineView::LabelSize() {
  Prefs* prefs = GetPreferences();
  if (prefs == nullptr) return kTextSize;
  // Zero means that no size was chosen yet. The map's text size, 16 from FinishCreateSelf, is then
  // stored. The clamp applies to the result alone: a stored 60 is returned as 48 and remains 60 in
  // the preferences.
  if (prefs->timelineLabelSize == 0) {
    const MapPolicy* policy = GetMapPolicy();
    prefs->timelineLabelSize = policy != nullptr ? policy->GetTextSize() : kTextSize;
  }
  return std::clamp(prefs->timelineLabelSize, int(kLeastLabelSize), int(kGreatestLabelSize));
}

void TimelineView::SetPreferencesSelf() {
  Prefs* prefs = GetPreferences();
  MapPane* pane = Pane();
  if (prefs == nullptr || pane == nullptr || GetHypertext() == nullptr) return;
  StLayoutEnabled layout(GetHypertext());
  // Setting a slider's value would otherwise send its message back here, and UpdateScale would
  // write the clamped value into the preferences, turning a stored scale of 50 into 100.
  StDontListen quiet(this);
  const int scale = std::clamp(prefs->timelineScale, int(kLeastScale), int(kGreatestScale));
  if (LControl* control = dynamic_cast<LControl*>(FindPaneByID(kScaleControl))) control->SetValue(scale);
  pane->SetTimelineScale(scale);
  const int size = LabelSize();
  if (LControl* control = dynamic_cast<LControl*>(FindPaneByID(kLabelSizeControl))) control->SetValue(size);
  pane->SetTextSize(size);
  pane->SetLinkPolicy(new TimelineViewLinkPolicy);
  Refresh();
}

// The pane takes the new scale before the date scale is synchronized, because the image's width
// depends on it.
void TimelineView::UpdateScale() {
  const auto* control = dynamic_cast<LControl*>(FindPaneByID(kScaleControl));
  if (control == nullptr) return;
  const std::int32_t scale = control->GetValue();
  Pane()->SetTimelineScale(scale);
  if (Prefs* prefs = GetPreferences()) prefs->timelineScale = scale;
  UpdateScalePane();
}

// The date scale has a label size of its own, so it needs no redrawing here.
void TimelineView::UpdateTextSize() {
  const auto* control = dynamic_cast<LControl*>(FindPaneByID(kLabelSizeControl));
  if (control == nullptr) return;
  const std::int32_t size = control->GetValue();
  Pane()->SetTextSize(size);
  if (Prefs* prefs = GetPreferences()) prefs->timelineLabelSize = size;
}

// The scroll position is matched before the refresh, so that the marks are drawn where the map now
// stands.
void TimelineView::UpdateScalePane() {
  if (scalePane_ == nullptr || GetParentNode() == nullptr) return;
  scalePane_->SynchronizeScrollPosition();
  scalePane_->Refresh();
}

// Change notices.

bool TimelineView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  // Any change to a note in view calls for a layout, whatever the mask says: a new date can move
  // the range, and with it the other notes, and a longer title can push its neighbours down.
  return MapView::IsLayoutNeeded(note, mask) || IsInView(note);
}

bool TimelineView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A null note stands for a change to no particular note and is taken as touching the view.
  if (note == nullptr || (mask & kSelectionBit) != 0) return true;
  if ((mask & kAppearanceBit) != 0 && note == GetParentNode()) return true;
  return MapView::IsUpdateNeeded(note, mask);
}

void TimelineView::Update(const Node* note) {
  UpdateScalePane();
  MapView::Update(note);
}

// Going to notes.

void TimelineView::DoGoTo(Node* note, long) {
  CancelEditRequest();
  Node* before = GetParentNode();
  SetParent(note);
  // A new parent needs a whole layout; for the same one, selecting the note is enough. Both paths
  // then scroll to the top left, and the date scale follows after that.
  if (GetParentNode() != before) {
    Pane()->Layout(false);
  } else {
    Pane()->Select(note, true, false);
  }
  Pane()->ScrollTo(long(0), long(0), true);
  UpdateScalePane();
}

// The position the note was made with is read as a place in the timeline's image. The layout
// policy turns such a place into a date and a band and then gives the note another map position,
// so it has to be read first.
void TimelineView::NewlyCreated(Node* note) {
  double x = 0;
  double y = 0;
  note->GetPosition(x, y);
  Pane()->NewlyCreated(note, x, y);
  Pane()->ScrollTo(note, true);
}

void TimelineView::Scrolling() {
  if (scalePane_ == nullptr) return;
  scalePane_->SynchronizeScrollPosition();
  scalePane_->Refresh();
}

void TimelineView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kScaleControl:
      return UpdateScale();
    case kLabelSizeControl:
      return UpdateTextSize();
    case kExportButton:
      TimelineExportView::Ask(GetParentNode(), Pane());
      return;
    default:
      MapView::ListenToMessage(message, ioParam);
  }
}

std::string TimelineView::WindowTitle() const {
  // The parent is asked for only when there is a hypertext; without either the title is just the
  // prefix.
  const Node* viewed = GetHypertext() != nullptr ? GetParentNode() : nullptr;
  return "Timeline: " + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}

// With no viewed note both colours keep the values the caller put in them.
void TimelineView::TimelineScaleColors(PColor& first, PColor& second) const {
  const Node* viewed = GetParentNode();
  if (viewed == nullptr) return;
  first = viewed->GetColor("TimelineScaleColor");
  second = viewed->GetColor("TimelineScaleColor2");
}
