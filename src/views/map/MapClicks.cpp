/*
 * Handles the mouse for a map pane: it finds what lies under a press and runs the matching
 * selection, drag, widget, menu or note-making step. ClickSelf does the hit test and deals with
 * presses off the notes; ClickOn takes those on a note, trying widgets first, then handles, double
 * clicks, panning and creating, and ends in selection. A plain press on an editable title or cell
 * leaves an edit request behind, which CheckEditRequest later turns into an open editor unless a
 * release, a move or a double click ends it first.
 */
#include "views/map/MapClicks.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <memory>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleLockAction.h"
#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/LinkInfo.h"
#include "map/MapCursor.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "platform/Port.h"
#include "views/HypertextView.h"
#include "views/map/EditRequest.h"
#include "views/map/MapMenus.h"
#include "views/map/MapNameEditing.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"

namespace {

// The leaf widgets' tracking boxes, in pixels.
constexpr int kLeafBox = 10;

// Parts 5 to 7 count as title too, so they open the text on a double click and can start a name
// edit.
bool IsInTitle(int part) {
  return part == PartCode::kTitle || part == 5 || part == 6 || part == 7;
}

// The range is closed at both ends: kPrototypeTab and 16 both belong to it.
bool IsPrototypePart(int part) {
  return part >= PartCode::kPrototypeTab && part <= 16;
}

}  // namespace

MapClicks::MapClicks(MapPane& pane) : pane_(pane) {}

// Defined here because the header only declares MapMenus and EditRequest, and the unique_ptr
// members need the complete types to delete them.
MapClicks::~MapClicks() = default;

// The edit request.

void MapClicks::CancelEditRequest() {
  editRequest_.reset();
}

// A new request replaces a pending one, so the latest press is the one that can open the editor.
void MapClicks::StoreEditRequest(const SEvent& event, Node* note, int column,
                                 const std::string& attribute) {
  editRequest_ = std::make_unique<MapPane::EditRequest>(&pane_, note, column, attribute, event);
  pane_.ScheduleRepeating();
}

void MapClicks::DontEditIfMoved(const SPoint& local) {
  if (editRequest_ != nullptr && editRequest_->HasMoved(local)) CancelEditRequest();
}

// Fires only while the button is held, still, past the due time, as the
// desktop's times of the mouse's events tell once it falls due. The idle
// call comes with no port of its own: the mouse is told in the pane's port
// points, as during the press that made the request.
void MapClicks::CheckEditRequest() {
  if (editRequest_ == nullptr) return;
  SPoint portOrigin;
  pane_.PortToGlobalPoint(portOrigin);
  const StPort focus(nullptr, portOrigin);
  SPoint port;
  // The button's present state is looked at before the due time, so a press already let go is
  // dropped at the next call instead of waiting until it falls due.
  if (!SMouse::IsDown(port, 0)) return CancelEditRequest();
  if (!editRequest_->IsDue()) return;
  // Taken out of the member first: from here on the request is spent whichever way the function
  // returns, and a cancel during the calls below cannot destroy it while its note, column and
  // point are still being read.
  const std::unique_ptr<MapPane::EditRequest> request = std::move(editRequest_);
  // IsHeld writes the mouse's place into port, and HasMoved then compares that place with the
  // press, so the order of the two tests matters.
  if (!request->IsHeld(port) || request->HasMoved(pane_.LocalOf(port))) return;
  Node* note = request->GetNote();
  LayoutInfo* info = pane_.FindInfoFor(note);
  // The note may have left the layout since the press; then the request lapses quietly.
  if (info == nullptr || pane_.GetEditor() == nullptr) return;
  pane_.EditName(note, request->GetColumn(), request->GetAttribute());
  pane_.nameEditing_->EditAt(request->Where());
  pane_.Redraw(note);
}

void MapClicks::SetMenus(std::unique_ptr<MapMenus> menus) {
  menus_ = std::move(menus);
}

// The click.

void MapClicks::ClickSelf(const SEvent& event) {
  LCommander::SwitchTarget(&pane_);
  // A second click with Control held is not a double click, so it can still reach the menus.
  const bool doubleClick = event.ClickCount() >= 2 && !event.ControlKey();
  const MapItem inner = pane_.FindNodeAt(event.Where(), true);
  // A second hit test is needed only for a note drawn inside a container; otherwise inner and
  // outer are the same item.
  const MapItem outer = inner.record != nullptr && inner.record->inside
                            ? pane_.FindNodeAt(event.Where(), false)
                            : inner;
  // Any click lets the chosen link go; only one that nothing else takes (a
  // single click on the background) chooses one, and still grabs the map.
  pane_.SelectLink(nullptr);
  // Tested before the double click and create mode, so while the marquee applies, a double click
  // on the background selects and makes no note.
  if (pane_.UsingMarquee(inner, event)) return pane_.MarqueeSelect(event);
  // ClickOn reads both records without checking them, so both must be there.
  if (inner.record != nullptr && outer.record != nullptr) {
    return pane_.ClickOn(event, inner, outer, doubleClick);
  }
  if (doubleClick || pane_.CreateMode(event, nullptr)) return pane_.AttemptToCreate(event);
  // A band label has no record; its index is its distance from kFirstBandLabel, so part
  // kFirstBandLabel + 2 edits label 2.
  if (outer.part >= PartCode::kFirstBandLabel) {
    return pane_.nameEditing_->EditBandLabel(outer.part - PartCode::kFirstBandLabel);
  }
  // Links come after notes and band labels, which therefore win where they overlap a link.
  if (LinkInfo* link = pane_.FindLinkAt(event.Where())) {
    pane_.SelectLink(link->link);
    if (ClickOnLink(event, *link)) return;
  }
  pane_.GrabbyHand(event);
}

// A right-click opens the link menu of the link's source, or of its
// destination when only that end is shown.
bool MapClicks::ClickOnLink(const SEvent& event, const LinkInfo& link) {
  if (!event.ControlKey() || menus_ == nullptr || link.link == nullptr) return false;
  LayoutInfo* end = pane_.FindInfoFor(link.link->SourceNode());
  if (end == nullptr) end = pane_.FindInfoFor(link.link->DestNode());
  if (end == nullptr) return false;
  // The menu commands are brought up to date before the menu opens, as OpenMenu does too.
  if (HypertextView* viewer = pane_.GetViewer()) viewer->UpdateMenus();
  menus_->DoLinkMenu(event.Where(), end, true);
  return true;
}

// A null target stands for the map's background. Holding Option suspends create mode, and without
// an installed toolbar it is off.
bool MapClicks::CreateMode(const SEvent& event, const Node* target) const {
  HypertextView* viewer = pane_.GetViewer();
  const LayoutPolicy* policy = pane_.GetLayoutPolicy();
  const ToolbarUpdater* toolbar = ToolbarUpdater::Installed();
  return viewer != nullptr && viewer->CanEdit() && !event.OptionKey() && toolbar != nullptr &&
         toolbar->IsCreating() && policy != nullptr && policy->CanCreateIn(target);
}

bool MapClicks::UsingMarquee(const MapItem& item, const SEvent& event) const {
  const Hypertext* model = pane_.GetHypertext();
  if (item.record != nullptr || model == nullptr || !model->UsingMarquee()) return false;
  const ToolbarUpdater* toolbar = ToolbarUpdater::Installed();
  const bool marqueeMode = toolbar != nullptr && toolbar->IsMarquee();
  // Option reverses the toolbar's choice: with the marquee tool on, a plain press selects and an
  // Option-press does not; with it off, the other way round.
  return marqueeMode != event.OptionKey();
}

void MapClicks::ClickOn(const SEvent& event, const MapItem& inner, const MapItem& outer,
                        bool doubleClick) {
  // On an adornment a double click makes a note at that point instead of opening the adornment.
  if (inner.record->IsAdornment() && doubleClick) return pane_.AttemptToCreate(event);
  // The batch lasts until this function returns, so it spans modal tracking too; views hear of the
  // changes when it ends, which is why the leaf widgets redraw their note themselves as they go.
  StChanges batch(pane_.GetHypertext());
  switch (outer.part) {
    case PartCode::kExpandWidget:
      return pane_.ClickOnWidget(event, outer, doubleClick);
    case PartCode::kCheckbox:
      return pane_.ClickOnCheckbox(event, outer, doubleClick);
    case PartCode::kColumnCell: {
      const int column = pane_.GetDrawingPolicy()->ColumnHitBy(outer.record, event.Where());
      if (pane_.GetDrawingPolicy()->IsBoolean(outer.record, column)) {
        return pane_.ClickOnColumnCheckbox(event, outer, column);
      }
      // Other columns are treated as text: the press goes on to selection and may store an edit
      // request for the cell.
      break;
    }
    case PartCode::kLockWidget:
      return pane_.ClickOnLock(event, outer);
    case PartCode::kLeafWidget:
      pane_.ClickOnLeafWidget(event, outer, doubleClick);
      // The leaf widgets break where the other widgets return: after the release the press still
      // runs through the tests below, and a single click can end in selecting the note.
      break;
    case PartCode::kLeafShapeWidget:
      pane_.ClickOnLeafShapeWidget(event, outer, doubleClick);
      break;
    case PartCode::kLeafDirectionWidget:
      pane_.ClickOnLeafDirectionWidget(event, outer, doubleClick);
      break;
    case PartCode::kStickyWidget:
      return pane_.ClickOnSticky(event, outer);
    default:
      break;
  }
  if (outer.part == PartCode::kTitleBarEdge) return pane_.AdjustTitleHeight(outer.record, event);
  // Handles are numbered from 100, so part 103 is handle 3. The upper bound keeps band labels out,
  // and the equal records keep out notes drawn inside a container.
  if (inner.part > 100 && inner.part < PartCode::kFirstBandLabel && inner.record == outer.record) {
    return pane_.ClickOnResizeHandle(event, inner.record, inner.part - 100);
  }
  // The note must have been selected before this press; otherwise the press selects it, and a
  // later one can draw the link. A Control-press falls through to the menu.
  if (outer.part == PartCode::kLinkWidget && !event.ControlKey() && outer.note->IsSelected()) {
    return pane_.ClickOnLinkWidget(event, outer.record, PartCode::kLinkWidget);
  }
  if (doubleClick) {
    DoubleClickOn(outer);
    return;
  }
  if (outer.part == PartCode::kBody && inner.record == outer.record && outer.note->IsSelected() &&
      ShowsInterior(outer.note)) {
    return pane_.GrabbyHandInside(outer.record, event);
  }
  // The inner note is the parent, so pressing a note inside a container makes the child there and
  // not in the container.
  if (pane_.CreateMode(event, inner.note)) {
    pane_.ProcessCommand(cmd_NewChild, inner.note);
    return;
  }
  SelectAndPerhapsDrag(event, inner, outer);
}

// Only a container whose children are drawn inside it is panned by its body;
// any other selected note is dragged by it.
bool MapClicks::ShowsInterior(const Node* note) const {
  // One visible child drawn inside is enough; children without a layout record are passed over,
  // and a note without children gives false.
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    const LayoutInfo* info = pane_.FindInfoFor(child);
    if (info != nullptr && info->inside && info->visible) return true;
  }
  return false;
}

// A title opens the note's text; the body goes inside it; elsewhere nothing.
void MapClicks::DoubleClickOn(const MapItem& outer) {
  // The first click of the pair may have stored a request on this same title, which would
  // otherwise open the name editor after the double click.
  CancelEditRequest();
  if (IsInTitle(outer.part)) {
    pane_.CloseEditor(true);
    pane_.BroadcastMessage(msg_OpenText, outer.note);
  } else if (outer.part == PartCode::kBody || IsPrototypePart(outer.part)) {
    pane_.BroadcastMessage(msg_GoInside, outer.note);
  }
}

void MapClicks::SelectAndPerhapsDrag(const SEvent& event, const MapItem& inner,
                                     const MapItem& outer) {
  const bool command = event.CommandKey(), shift = event.ShiftKey(), control = event.ControlKey();
  // The inner note is selected first so that a drag takes it and not its container. If no drag
  // starts, the selection moves to the outer note below, unless Command is held.
  pane_.DoSelect(outer.record, inner.record, command, shift);
  // This may wait for as long as the hold delay while it tells a drag from a click. True also
  // covers a locked note, where the press pans the map instead.
  if (pane_.StartingDrag(event, inner)) {
    CancelEditRequest();
    return;
  }
  if (!command && inner.record != outer.record) {
    pane_.DoSelect(outer.record, outer.record, command, shift);
  }
  pane_.UpdateNeighborhood(true);
  HypertextView* viewer = pane_.GetViewer();
  const bool editable = viewer != nullptr && viewer->InPlaceEditing(outer.note) && !control &&
                        pane_.GetEditor() != nullptr;
  // Returns with or without storing a request, so holding the button on an editable title does not
  // bring up the item menu. Command and Shift only change the selection.
  if (editable && IsInTitle(outer.part)) {
    if (!command && !shift) StoreEditRequest(event, outer.note, 0, "Name");
    return;
  }
  if (editable && outer.part == PartCode::kColumnCell) {
    const int column = pane_.GetDrawingPolicy()->ColumnHitBy(outer.record, event.Where());
    if (!command && !shift) {
      StoreEditRequest(event, outer.note, column, pane_.GetDrawingPolicy()->GetColumn(column));
    }
    return;
  }
  if (!control) pane_.CloseEditor(true);
  SPoint where;
  // A button still down after StartingDrag gave up means a press held still, which opens the menu
  // just as a Control-press does.
  if (control || SMouse::IsDown(where, 0)) OpenMenu(event, outer);
}

void MapClicks::OpenMenu(const SEvent& event, const MapItem& outer) {
  HypertextView* viewer = pane_.GetViewer();
  if (viewer != nullptr) viewer->UpdateMenus();
  if (menus_ == nullptr) return;
  const SPoint where = event.Where();
  const int part = outer.part;
  // Parts above 100 include the resize handles, which get the link menu as the edges do.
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
bool MapClicks::TrackPolicyWidget(const std::function<bool(DrawingPolicy&)>& track) {
  DrawingPolicy& policy = *pane_.GetDrawingPolicy();
  pane_.ApplyForeAndBackColors();
  policy.UseDC(pane_.ScreenDC());
  // The policy asks for the mouse through this callback, which turns port points into the pane's
  // local ones. It captures this object, so it must not stay in the policy after the tracking.
  policy.SetPressedMouse([this](SPoint& local, double timeout) {
    SPoint port;
    const bool down = SMouse::IsDown(port, timeout);
    local = port;
    pane_.PortToLocalPoint(local);
    return down;
  });
  // The destructor runs after track has given its result, or when it throws, so neither the
  // callback nor the screen DC is left behind in the policy.
  struct Restore {
    MapPane& pane;
    DrawingPolicy& policy;
    ~Restore() {
      policy.SetPressedMouse(nullptr);
      policy.SetDC(new QuickdrawDC);
      pane.ToScreen();
    }
  } restore{pane_, policy};
  return track(policy);
}

void MapClicks::ClickOnWidget(const SEvent& event, const MapItem& item, bool) {
  if (!TrackPolicyWidget([&](DrawingPolicy& policy) { return policy.TrackWidget(item.record); })) {
    // Released off the widget: the redraw puts back its unpressed look and nothing else changes.
    pane_.Redraw(item.note);
    return;
  }
  if (item.note == nullptr) return;
  pane_.DoSelect(item.record, item.record, event.CommandKey(), false);
  Node* note = item.note;
  pane_.ToggleExpand(item.record, event.CommandKey(), event.OptionKey());
  // Scrolling comes after the toggle, since expanding or collapsing can move the note.
  pane_.ScrollTo(note, true);
}

void MapClicks::ClickOnCheckbox(const SEvent&, const MapItem& item, bool) {
  if (!TrackPolicyWidget(
          [&](DrawingPolicy& policy) { return policy.TrackCheckbox(item.record); })) {
    pane_.Redraw(item.note);
    return;
  }
  Node* note = item.note;
  if (note == nullptr) return;
  // The new value comes from the clicked note alone and goes to the whole selection. With three
  // notes selected, one of them checked, a click on an unchecked one sends "true" for all three.
  const std::string value = note->GetBoolean("Checked") ? "false" : "true";
  const NodeVector selected = pane_.GetSelectedCells();
  const bool inSelection = std::find(selected.begin(), selected.end(), note) != selected.end();
  if (inSelection) {
    pane_.PostAction(std::make_unique<BundleAttributeAction>(selected, "Checked", value));
  } else {
    // A checkbox outside the selection changes its own note and leaves the selected ones alone.
    pane_.PostAction(std::make_unique<ChangeAttributeAction>(note, "Checked", value));
  }
}

void MapClicks::ClickOnColumnCheckbox(const SEvent&, const MapItem& item, int column) {
  if (!TrackPolicyWidget(
          [&](DrawingPolicy& policy) { return policy.TrackColumnCheckbox(item.record, column); })) {
    pane_.Refresh();
    return;
  }
  const std::string attribute = pane_.GetDrawingPolicy()->GetColumn(column);
  const std::string value = item.note->GetBoolean(attribute) ? "false" : "true";
  // Unlike the main checkbox, a column's checkbox changes just the clicked note, even when others
  // are selected.
  pane_.PostAction(std::make_unique<ChangeAttributeAction>(item.note, attribute, value));
}

// Acts on the press itself, without tracking a release. The bundle action takes a list, so the one
// note is wrapped in a vector.
void MapClicks::ClickOnLock(const SEvent&, const MapItem& item) {
  if (item.note == nullptr) return;
  NodeVector notes;
  notes.push_back(item.note);
  pane_.PostAction(std::make_unique<BundleLockAction>(notes, !item.note->IsLocked()));
  pane_.Redraw(item.note);
}

void MapClicks::ClickOnSticky(const SEvent&, const MapItem& item) {
  if (item.note == nullptr) return;
  // Set on the note directly, where the lock and the checkboxes post an action.
  item.note->SetBoolean("Sticky", !item.note->IsSticky());
  pane_.Redraw(item.note);
}

// Bends the leaf from -1 (top) to 1 (bottom) as the mouse moves up and down.
void MapClicks::ClickOnLeafWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  // An empty frame is refused because its height is a divisor below.
  if (frame.IsEmpty() || item.note == nullptr) return;
  std::int32_t last = 0;
  SPoint mouse;
  while (pane_.TrackMouse(mouse)) {
    const std::int32_t v = std::clamp(mouse.v, frame.Top(), frame.Bottom());
    if (v == last) continue;
    last = v;
    // With the top at 100 and a height of 50, a mouse at 100 gives -1, at 125 gives 25 * 2 / 50 -
    // 1 = 0, and at 150 gives 1. The clamp keeps the result within that range.
    item.note->SetDouble("LeafBend", double(v - frame.Top()) * 2 / frame.Height() - 1);
    pane_.RedrawNow(item.note);
  }
  // Announced once, after the release, and not at each step.
  item.note->Changed(kChangeAdornment);
}

// The base and tip follow the mouse within a box below the frame's right end.
void MapClicks::ClickOnLeafShapeWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  if (frame.IsEmpty() || item.note == nullptr) return;
  // For a frame with right 200 and bottom 100 the box runs from 180 to 190 across and from 110 to
  // 120 down.
  const SRect box(frame.Right() - 2 * kLeafBox, frame.Bottom() + kLeafBox, frame.Right() - kLeafBox,
                  frame.Bottom() + 2 * kLeafBox);
  SPoint last(-1, -1), mouse;
  while (pane_.TrackMouse(mouse)) {
    const SPoint at(std::clamp(mouse.h, box.Left(), box.Right()),
                    std::clamp(mouse.v, box.Top(), box.Bottom()));
    if (at == last) continue;
    last = at;
    // Across sets the base and down sets the tip, each from 0 to 1. In a box from 180 to 190 and
    // 110 to 120, a mouse at 185, 120 gives base 0.5 and tip 1.
    item.note->SetDouble("LeafBase", double(at.h - box.Left()) / box.Width());
    item.note->SetDouble("LeafTip", double(at.v - box.Top()) / box.Height());
    pane_.RedrawNow(item.note);
  }
  item.note->Changed(kChangeAdornment);
}

// A push button: released inside its box, the direction flips.
void MapClicks::ClickOnLeafDirectionWidget(const SEvent&, const MapItem& item, bool) {
  const SRect frame = item.record->frame;
  if (frame.IsEmpty() || item.note == nullptr) return;
  // The box sits above the frame's left end: for left 50 and top 80 it spans 60 to 70 across and
  // 70 to 80 down.
  const SRect box(frame.Left() + kLeafBox, frame.Top() - kLeafBox, frame.Left() + 2 * kLeafBox,
                  frame.Top());
  // Kept so that sliding off the button puts the old direction back. The value written at the last
  // crossing is the one that stands at release.
  const bool original = item.note->GetBoolean("LeafDirection");
  bool inside = false;
  SPoint mouse;
  while (pane_.TrackMouse(mouse)) {
    if (box.PtInRect(mouse) == inside) continue;
    inside = !inside;
    item.note->SetBoolean("LeafDirection", inside ? !original : original);
    pane_.RedrawNow(item.note);
  }
  item.note->Changed(kChangeAdornment);
}

// Creating notes and links.

void MapClicks::AttemptToCreate(const SEvent& event) {
  HypertextView* viewer = pane_.GetViewer();
  double x = 0;
  double y = 0;
  Node* parent = pane_.GetParent();
  if (viewer == nullptr || parent == nullptr || !pane_.CanCreateHere(event.Where(), x, y)) {
    QApplication::beep();
    return;
  }
  // A position of exactly 0, 0 counts as none, and the note is then placed by the parent's
  // youngest son instead of by a point.
  if (x == 0 && y == 0) {
    viewer->CreateNode(parent, parent->YoungestSon());
  } else {
    viewer->CreateNode(parent, x, y);
  }
}

bool MapClicks::CanCreateHere(const SPoint& local, double& x, double& y) const {
  HypertextView* viewer = pane_.GetViewer();
  const LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (viewer == nullptr || !viewer->CanEdit() || policy == nullptr) return false;
  // Taking off the offset makes the point independent of scrolling. It is still in screen scale,
  // so the scale is passed along with it.
  return policy->CanCreateAt(pane_.GetScale(), local - pane_.GetOffset(), pane_.GetParent(), x, y);
}

void MapClicks::NewlyCreated(Node* note, double x, double y) {
  LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (policy != nullptr && note != nullptr) {
    // The casts cut toward zero: 12.7 becomes 12 and -12.7 becomes -12.
    policy->NewlyCreated(note, pane_.GetLayoutMap(), int(x), int(y));
  }
}

void MapClicks::MakeLink(SPoint global, LinkRecord& record) {
  HypertextView* viewer = pane_.GetViewer();
  SPoint port = global;
  // The qualified name calls LPane's own conversion directly, without virtual dispatch.
  pane_.LPane::GlobalToPortPoint(port);
  Node* note = pane_.NodeAt(pane_.LocalOf(port));
  // A release away from any note leaves the record as it was and makes no link.
  if (note == nullptr || viewer == nullptr) return;
  record.dest = note;
  record.destStart = -1;
  record.destLength = 0;
  // The link dialog must not see the release that ended the drag.
  SPoint where;
  while (SMouse::IsDown(where, 0.05)) {
  }
  viewer->CreateLink(record);
}

// Runs MakeLink's conversion the other way, from local through port to global, for the centre of
// the note's frame. When the note is not laid out, global is left untouched.
bool MapClicks::Locate(const Node* note, SPoint& global) {
  const LayoutInfo* info = pane_.FindInfoFor(note);
  if (info == nullptr) return false;
  global = pane_.LocalToPortPoint(info->frame.Center());
  pane_.PortToGlobalPoint(global);
  return true;
}

// The moving mouse: hover, the edit request and the cursor.

void MapClicks::AdjustMouseSelf(SPoint portPoint, const EventRecord& record) {
  // While a name is being edited, hover, description and cursor stay as they are.
  if (pane_.EditingName()) return;
  const SPoint local = pane_.LocalOf(portPoint);
  const MapItem inner = pane_.FindNodeAt(local, true);
  DontEditIfMoved(local);
  pane_.Describe(inner);
  const SEvent event(record, pane_);
  // The same tests as for a click, with the modifiers of this move, so the cursor tells what a
  // press here would do.
  const bool create = pane_.CreateMode(event, inner.note);
  const bool marquee = pane_.UsingMarquee(inner, event);
  if (inner.record == nullptr) {
    pane_.GetDrawingPolicy()->UpdateHighlight(inner, pane_.GetLayoutMap());
  }
  // Hover goes to the outer item, while the description and the cursor follow the inner one.
  pane_.SetHover(pane_.FindNodeAt(local, false).record);
  MapCursor cursor;
  if (inner.record != nullptr) {
    cursor.OverItem(inner, create, event.ControlKey(), marquee, inner.note->IsLocked());
  } else {
    cursor.OverBackground(create, event.ControlKey(), marquee, true);
  }
}
