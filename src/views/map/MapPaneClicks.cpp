// What a mouse-down on the map pane does: the click is hit-tested into an inner
// item (a note drawn in a container's interior counts) and an outer one (the
// top-level note), and dispatched by part code, modifier keys and click count
// to the widgets, the double-click broadcasts, selection and dragging, the
// delayed in-place edit request and the context menus. Widgets follow the
// mouse themselves until release (modal tracking through SMouse).
#include <algorithm>
#include <functional>
#include <memory>

#include "actions/edits/BundleAttributeAction.h"
#include "actions/edits/BundleLockAction.h"
#include "actions/edits/ChangeAttributeAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "foundation/time/STime.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/MapCursor.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/map/EditRequest.h"
#include "views/map/MapMenus.h"
#include "views/map/MapNameEditing.h"
#include "views/map/MapPane.h"
#include "views/map/NameEditor.h"
#include "views/map/SEvent.h"

namespace {

// Moving this far from the press (half-open) cancels an edit request.
constexpr int kEditSlop = 2;
// The leaf widgets' tracking boxes, in pixels.
constexpr int kLeafBox = 10;

bool IsInTitle(int part) {
  return part == PartCode::kTitle || part == 5 || part == 6 || part == 7;
}

bool IsPrototypePart(int part) {
  return part >= PartCode::kPrototypeTab && part <= 16;
}

// The mouse, local to the pane, while the button is down; false once it is up.
bool TrackMouse(const MapPane& pane, SPoint& local) {
  SPoint port;
  const bool down = SMouse::IsDown(port);
  local = port;
  pane.PortToLocalPoint(local);
  return down;
}

}  // namespace

// The edit request.

MapPane::EditRequest::EditRequest(MapPane* pane, Node* note, int column,
                                  const std::string& attribute, const SPoint& where)
    : due_(STime::Ticks() + DelayTime(pane)),
      note_(note),
      where_(where),
      column_(column),
      attribute_(attribute) {}

std::uint32_t MapPane::EditRequest::DelayTime(const MapPane* pane) {
  const DrawingPolicy* policy = pane != nullptr ? pane->GetDrawingPolicy() : nullptr;
  return std::uint32_t(policy != nullptr ? policy->EditDelay() : 0) + SMouse::DoubleClickTime();
}

bool MapPane::EditRequest::HasMoved(const SPoint& local) const {
  return SMouse::MovedFrom(where_, local, kEditSlop);
}

bool MapPane::EditRequest::IsDue() const {
  return std::int32_t(STime::Ticks() - due_) >= 0;
}

void MapPane::CancelEditRequest() {
  editRequest_.reset();
}

void MapPane::StoreEditRequest(const SEvent& event, Node* note, int column,
                               const std::string& attribute) {
  editRequest_ = std::make_unique<EditRequest>(this, note, column, attribute, event.Where());
  ScheduleRepeating();
}

void MapPane::DontEditIfMoved(const SPoint& local) {
  if (editRequest_ != nullptr && editRequest_->HasMoved(local)) CancelEditRequest();
}

// Fires only while the button is held, still, past the due time.
void MapPane::CheckEditRequest() {
  if (editRequest_ == nullptr) return;
  SPoint port;
  if (!SMouse::IsDown(port, 0)) return CancelEditRequest();
  if (!editRequest_->IsDue()) return;
  const std::unique_ptr<EditRequest> request = std::move(editRequest_);
  if (request->HasMoved(LocalOf(port))) return;
  Node* note = request->GetNote();
  LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || GetEditor() == nullptr) return;
  EditName(note, request->GetColumn(), request->GetAttribute());
  nameEditing_->EditAt(request->Where());
  Redraw(note);
}

void MapPane::SetMenus(std::unique_ptr<MapMenus> menus) {
  menus_ = std::move(menus);
}

// The click.

void MapPane::ClickSelf(const SMouseDownEvent& event) {
  ClickSelf(SEvent(event));
}

void MapPane::ClickSelf(const SEvent& event) {
  LCommander::SwitchTarget(this);
  const bool doubleClick = event.ClickCount() >= 2 && !event.ControlKey();
  const MapItem inner = FindNodeAt(event.Where(), true);
  const MapItem outer =
      inner.record != nullptr && inner.record->inside ? FindNodeAt(event.Where(), false) : inner;
  if (UsingMarquee(inner, event)) return MarqueeSelect(event);
  if (inner.record != nullptr && outer.record != nullptr) {
    return ClickOn(event, inner, outer, doubleClick);
  }
  if (doubleClick || CreateMode(event, nullptr)) return AttemptToCreate(event);
  if (outer.part >= PartCode::kFirstBandLabel) return nameEditing_->EditBandLabel(outer.part - PartCode::kFirstBandLabel);
  GrabbyHand(event);
}

bool MapPane::CreateMode(const SEvent& event, const Node* target) const {
  const ToolbarUpdater* toolbar = ToolbarUpdater::Installed();
  return viewer_ != nullptr && viewer_->CanEdit() && !event.OptionKey() && toolbar != nullptr &&
         toolbar->IsCreating() && layoutPolicy_ != nullptr && layoutPolicy_->CanCreateIn(target);
}

bool MapPane::UsingMarquee(const MapItem& item, const SEvent& event) const {
  const Hypertext* model = GetHypertext();
  if (item.record != nullptr || model == nullptr || !model->UsingMarquee()) return false;
  const ToolbarUpdater* toolbar = ToolbarUpdater::Installed();
  const bool marqueeMode = toolbar != nullptr && toolbar->IsMarquee();
  return marqueeMode != event.OptionKey();
}

void MapPane::ClickOn(const SEvent& event, const MapItem& inner, const MapItem& outer,
                      bool doubleClick) {
  if (inner.record->IsAdornment() && doubleClick) return AttemptToCreate(event);
  StChanges batch(GetHypertext());
  switch (outer.part) {
    case PartCode::kExpandWidget:
      return ClickOnWidget(event, outer, doubleClick);
    case PartCode::kCheckbox:
      return ClickOnCheckbox(event, outer, doubleClick);
    case PartCode::kColumnCell: {
      const int column = drawingPolicy_->ColumnHitBy(outer.record, event.Where());
      if (drawingPolicy_->IsBoolean(outer.record, column)) {
        return ClickOnColumnCheckbox(event, outer, column);
      }
      break;
    }
    case PartCode::kLockWidget:
      return ClickOnLock(event, outer);
    case PartCode::kLeafWidget:
      ClickOnLeafWidget(event, outer, doubleClick);
      break;
    case PartCode::kLeafShapeWidget:
      ClickOnLeafShapeWidget(event, outer, doubleClick);
      break;
    case PartCode::kLeafDirectionWidget:
      ClickOnLeafDirectionWidget(event, outer, doubleClick);
      break;
    case PartCode::kStickyWidget:
      return ClickOnSticky(event, outer);
    default:
      break;
  }
  if (outer.part == PartCode::kTitleBarEdge) return AdjustTitleHeight(outer.record, event);
  if (inner.part > 100 && inner.part < PartCode::kFirstBandLabel && inner.record == outer.record) {
    return ClickOnResizeHandle(event, inner.record, inner.part - 100);
  }
  if (outer.part == PartCode::kLinkWidget && !event.ControlKey() && outer.note->IsSelected()) {
    return ClickOnLinkWidget(event, outer.record, PartCode::kLinkWidget);
  }
  if (doubleClick) {
    DoubleClickOn(outer);
    return;
  }
  if (outer.part == PartCode::kBody && inner.record == outer.record && outer.note->IsSelected() &&
      ShowsInterior(outer.note)) {
    return GrabbyHandInside(outer.record, event);
  }
  if (CreateMode(event, inner.note)) {
    ProcessCommand(cmd_NewChild, inner.note);
    return;
  }
  SelectAndPerhapsDrag(event, inner, outer);
}

// Only a container whose children are drawn inside it is panned by its body;
// any other selected note is dragged by it.
bool MapPane::ShowsInterior(const Node* note) const {
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    const LayoutInfo* info = FindInfoFor(child);
    if (info != nullptr && info->inside && info->visible) return true;
  }
  return false;
}

// A title opens the note's text; the body goes inside it; elsewhere nothing.
void MapPane::DoubleClickOn(const MapItem& outer) {
  CancelEditRequest();
  if (IsInTitle(outer.part)) {
    CloseEditor(true);
    BroadcastMessage(msg_OpenText, outer.note);
  } else if (outer.part == PartCode::kBody || IsPrototypePart(outer.part)) {
    BroadcastMessage(msg_GoInside, outer.note);
  }
}

void MapPane::SelectAndPerhapsDrag(const SEvent& event, const MapItem& inner,
                                   const MapItem& outer) {
  const bool command = event.CommandKey(), shift = event.ShiftKey(), control = event.ControlKey();
  DoSelect(outer.record, inner.record, command, shift);
  if (StartingDrag(event, inner)) {
    CancelEditRequest();
    return;
  }
  if (!command && inner.record != outer.record) DoSelect(outer.record, outer.record, command, shift);
  UpdateNeighborhood(true);
  const bool editable = viewer_ != nullptr && viewer_->InPlaceEditing(outer.note) && !control &&
                        GetEditor() != nullptr;
  if (editable && IsInTitle(outer.part)) {
    if (!command && !shift) StoreEditRequest(event, outer.note, 0, "Name");
    return;
  }
  if (editable && outer.part == PartCode::kColumnCell) {
    const int column = drawingPolicy_->ColumnHitBy(outer.record, event.Where());
    if (!command && !shift) {
      StoreEditRequest(event, outer.note, column, drawingPolicy_->GetColumn(column));
    }
    return;
  }
  if (!control) CloseEditor(true);
  SPoint where;
  if (control || SMouse::IsDown(where, 0)) OpenMenu(event, outer);
}

void MapPane::OpenMenu(const SEvent& event, const MapItem& outer) {
  if (viewer_ != nullptr) viewer_->UpdateMenus();
  if (menus_ == nullptr) return;
  const SPoint where = event.Where();
  const int part = outer.part;
  if (part == PartCode::kEdge || part == PartCode::kLinkWidget || part > 100) {
    menus_->DoLinkMenu(where, outer.record, event.ControlKey());
  } else if (part == PartCode::kBadge) {
    menus_->DoBadgeMenu(where, outer.record);
  } else if (IsPrototypePart(part)) {
    menus_->DoPrototypeMenu(where, outer.record);
  } else {
    menus_->DoItemMenu(where, outer.record, event.ControlKey());
  }
}

// Widgets.

// The drawing policy follows a press on one of its widgets on the screen,
// with the mouse in the pane's coordinates; then it draws offscreen again.
bool MapPane::TrackPolicyWidget(const std::function<bool(DrawingPolicy&)>& track) {
  DrawingPolicy& policy = *drawingPolicy_;
  ApplyForeAndBackColors();
  policy.UseDC(ScreenDC());
  policy.SetPressedMouse([this](SPoint& local, double timeout) {
    SPoint port;
    const bool down = SMouse::IsDown(port, timeout);
    local = port;
    PortToLocalPoint(local);
    return down;
  });
  struct Restore {
    MapPane& pane;
    DrawingPolicy& policy;
    ~Restore() {
      policy.SetPressedMouse(nullptr);
      policy.SetDC(new QuickdrawDC);
      pane.ToScreen();
    }
  } restore{*this, policy};
  return track(policy);
}

void MapPane::ClickOnWidget(const SEvent& event, const MapItem& item, bool) {
  if (!TrackPolicyWidget([&](DrawingPolicy& policy) { return policy.TrackWidget(item.record); })) {
    Redraw(item.note);
    return;
  }
  if (item.note == nullptr) return;
  DoSelect(item.record, item.record, event.CommandKey(), false);
  Node* note = item.note;
  ToggleExpand(item.record, event.CommandKey(), event.OptionKey());
  ScrollTo(note, true);
}

void MapPane::ClickOnCheckbox(const SEvent&, const MapItem& item, bool) {
  if (!TrackPolicyWidget(
          [&](DrawingPolicy& policy) { return policy.TrackCheckbox(item.record); })) {
    Redraw(item.note);
    return;
  }
  Node* note = item.note;
  if (note == nullptr) return;
  const std::string value = note->GetBoolean("Checked") ? "false" : "true";
  const NodeVector selected = GetSelectedCells();
  const bool inSelection = std::find(selected.begin(), selected.end(), note) != selected.end();
  if (inSelection) {
    PostAction(std::make_unique<BundleAttributeAction>(selected, "Checked", value));
  } else {
    PostAction(std::make_unique<ChangeAttributeAction>(note, "Checked", value));
  }
}

void MapPane::ClickOnColumnCheckbox(const SEvent&, const MapItem& item, int column) {
  if (!TrackPolicyWidget([&](DrawingPolicy& policy) {
        return policy.TrackColumnCheckbox(item.record, column);
      })) {
    Refresh();
    return;
  }
  const std::string attribute = drawingPolicy_->GetColumn(column);
  const std::string value = item.note->GetBoolean(attribute) ? "false" : "true";
  PostAction(std::make_unique<ChangeAttributeAction>(item.note, attribute, value));
}

void MapPane::ClickOnLock(const SEvent&, const MapItem& item) {
  if (item.note == nullptr) return;
  NodeVector notes;
  notes.push_back(item.note);
  PostAction(std::make_unique<BundleLockAction>(notes, !item.note->IsLocked()));
  Redraw(item.note);
}

void MapPane::ClickOnSticky(const SEvent&, const MapItem& item) {
  if (item.note == nullptr) return;
  item.note->SetBoolean("Sticky", !item.note->IsSticky());
  Redraw(item.note);
}

// Bends the leaf from -1 (top) to 1 (bottom) as the mouse moves up and down.
void MapPane::ClickOnLeafWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  if (frame.IsEmpty() || item.note == nullptr) return;
  std::int32_t last = 0;
  SPoint mouse;
  while (TrackMouse(*this, mouse)) {
    const std::int32_t v = std::clamp(mouse.v, frame.Top(), frame.Bottom());
    if (v == last) continue;
    last = v;
    item.note->SetDouble("LeafBend", double(v - frame.Top()) * 2 / frame.Height() - 1);
    RedrawNow(item.note);
  }
  item.note->Changed(kChangeAdornment);
}

// The base and tip follow the mouse within a box below the frame's right end.
void MapPane::ClickOnLeafShapeWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  if (frame.IsEmpty() || item.note == nullptr) return;
  const SRect box(frame.Right() - 2 * kLeafBox, frame.Bottom() + kLeafBox,
                  frame.Right() - kLeafBox, frame.Bottom() + 2 * kLeafBox);
  SPoint last(-1, -1), mouse;
  while (TrackMouse(*this, mouse)) {
    const SPoint at(std::clamp(mouse.h, box.Left(), box.Right()),
                    std::clamp(mouse.v, box.Top(), box.Bottom()));
    if (at == last) continue;
    last = at;
    item.note->SetDouble("LeafBase", double(at.h - box.Left()) / box.Width());
    item.note->SetDouble("LeafTip", double(at.v - box.Top()) / box.Height());
    RedrawNow(item.note);
  }
  item.note->Changed(kChangeAdornment);
}

// A push button: released inside its box, the direction flips.
void MapPane::ClickOnLeafDirectionWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  if (frame.IsEmpty() || item.note == nullptr) return;
  const SRect box(frame.Left() + kLeafBox, frame.Top() - kLeafBox, frame.Left() + 2 * kLeafBox,
                  frame.Top());
  const bool original = item.note->GetBoolean("LeafDirection");
  bool inside = false;
  SPoint mouse;
  while (TrackMouse(*this, mouse)) {
    if (box.PtInRect(mouse) == inside) continue;
    inside = !inside;
    item.note->SetBoolean("LeafDirection", inside ? !original : original);
    RedrawNow(item.note);
  }
  item.note->Changed(kChangeAdornment);
}

// The moving mouse: hover, the edit request and the cursor.

void MapPane::AdjustMouseSelf(SPoint portPoint, const EventRecord& record) {
  if (EditingName()) return;
  const SPoint local = LocalOf(portPoint);
  const MapItem inner = FindNodeAt(local, true);
  DontEditIfMoved(local);
  Describe(inner);
  const SEvent event(record, *this);
  const bool create = CreateMode(event, inner.note);
  const bool marquee = UsingMarquee(inner, event);
  if (inner.record == nullptr) drawingPolicy_->UpdateHighlight(inner, layoutMap_);
  SetHover(FindNodeAt(local, false).record);
  MapCursor cursor;
  if (inner.record != nullptr) {
    cursor.OverItem(inner, create, event.ControlKey(), marquee, inner.note->IsLocked());
  } else {
    cursor.OverBackground(create, event.ControlKey(), marquee, true);
  }
}
