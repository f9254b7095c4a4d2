#include "views/map/MapDrags.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <QMimeData>

#include "actions/edits/bundles/TimelineMoveAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/time/STime.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/MapCursor.h"
#include "map/MapItem.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "platform/Port.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/drag/NodeDragTask.h"
#include "views/map/MapMenus.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"

namespace {

// The press becomes a drag when the mouse leaves the threshold square within
// the hold delay from the press, the button still down; a Control-press never
// does.
bool BecomesDrag(const SEvent& event, std::uint32_t holdDelay) {
  if (event.ControlKey()) return false;
  SPoint where;
  return SMouse::Impl().FollowPress(event.WherePort(), event.GetMac().desktopWhen, holdDelay, where) ==
         SMouseImpl::PressEnd::kDragged;
}

// A desktop that runs no drag of its own gives it back within this many ticks.
constexpr std::uint32_t kDragGivenBack = 6;

struct ByIdentity {
  bool operator()(const Node* a, const Node* b) const { return a->GetID().Compare(b->GetID()) < 0; }
};

}  // namespace

MapDrags::MapDrags(MapPane& pane) : pane_(pane) {}

bool MapDrags::StartingDrag(const SEvent& event, const MapItem& inner) {
  pane_.CloseEditor(true);
  if (!BecomesDrag(event, pane_.HoldDelay())) return false;
  HypertextView* viewer = pane_.GetViewer();
  if (viewer == nullptr || !viewer->CanEdit()) return false;
  ThrowIfNot(inner.record != nullptr && inner.note != nullptr, "a note drag needs a note");
  if (inner.note->IsLocked()) {
    pane_.GrabbyHand(event);
    return true;
  }
  const NodeVector notes = pane_.AddSticky(pane_.GetSelectedCells().Unlocked());
  if (pane_.GetLayoutPolicy()->IsTimeline()) {
    pane_.TimelineDrag(event, inner.record, notes);
  } else {
    DragNotes(event, inner.record, notes);
  }
  return true;
}

void MapDrags::DragNotes(const SEvent& event, LayoutInfo* info, const NodeVector& notes) {
  const std::shared_ptr<QImage> image = pane_.DrawItemOffscreen(info->note);
  NodeDragTask task(event.GetMac(), info->note, info->frame, image.get(), notes);
  task.SetGrabbedAt(event.Where());
  if (const auto* tovra = dynamic_cast<const Tovra*>(pane_.GetHypertext())) {
    task.SetFilePrefix(tovra->GetClippingFileName());
  }
  const std::uint32_t began = STime::Ticks();
  const Qt::DropAction action = task.DoDrag(pane_.GetWidget());
  SPoint port;
  if (action == Qt::IgnoreAction && STime::Ticks() - began <= kDragGivenBack &&
      SMouse::IsDown(port, 0)) {
    DropWithinPane(task);
  }
}

// A display without drag and drop of its own (a virtual or framebuffer one)
// gives the drag back at once, the button still down: the pane follows the
// mouse itself then, and the notes drop where the button comes up over it.
void MapDrags::DropWithinPane(LDragTask& task) {
  const std::unique_ptr<QMimeData> data = task.MakeData();
  DragReference drag{data.get(), SPoint(), 0, Drag::kInsideSenderApplication, nullptr};
  // The mouse is told in the coordinates of the pane's port.
  SPoint origin;
  pane_.PortToGlobalPoint(origin);
  const StPort focus(nullptr, origin);
  SPoint port;
  bool down = true;
  while (down) {
    down = SMouse::IsDown(port);
    drag.where = port + origin;
    // A target is taken on the second look, as over a desktop's drag.
    const bool over = pane_.LocalFrame().PtInRect(drag.where - pane_.LocalOriginOnScreen()) &&
                      (pane_.ItemsAreAcceptable(drag) || pane_.ItemsAreAcceptable(drag));
    if (over && down) {
      pane_.HiliteDropArea(drag);
    } else {
      pane_.UnhiliteDropArea(drag);
    }
    if (over && !down) pane_.ReceiveDragItems(drag);
  }
}

// The notes on each sticky note travel with it, and so do those on a sticky
// note found among them; each is taken once.
NodeVector MapDrags::AddSticky(const NodeVector& notes) const {
  std::set<Node*, ByIdentity> taken(notes.begin(), notes.end());
  std::vector<Node*> sticky;
  for (Node* note : notes) {
    if (note->IsSticky()) sticky.push_back(note);
  }
  while (!sticky.empty()) {
    const LayoutInfo* under = pane_.FindInfoFor(sticky.back());
    sticky.pop_back();
    if (under == nullptr) continue;
    for (const auto& [note, info] : pane_.GetLayoutMap()) {
      if (info == under || !info->visible || info->inside || !info->frame.Overlaps(under->frame)) {
        continue;
      }
      Node* found = const_cast<Node*>(note);
      if (taken.insert(found).second && found->IsSticky()) sticky.push_back(found);
    }
  }
  NodeVector result;
  for (Node* note : taken) result.push_back(note);
  return result;
}

void MapDrags::GrabbyHand(const SEvent& event) {
  if (pane_.GetMenus() != nullptr && pane_.GetMenus()->DoContextualMenu(event)) return;
  MapCursor().Grab();
  const SPoint grabbed = event.Where();
  SPoint mouse;
  // Local points follow the image, so the grabbed point stays under the
  // mouse. Where the button came up counts too: on a busy machine the moves
  // arrive together with the release, the first of them taken by the look
  // that told the drag from a held press.
  for (bool down = true; down;) {
    down = pane_.TrackMouse(mouse);
    if (mouse != grabbed) pane_.ScrollPinnedImageBy(grabbed.h - mouse.h, grabbed.v - mouse.v, true);
  }
  if (HypertextView* viewer = pane_.GetViewer()) viewer->Scrolling();
}

void MapDrags::GrabbyHandInside(LayoutInfo* info, const SEvent& event) {
  if (pane_.GetMenus() != nullptr && pane_.GetMenus()->DoContextualMenu(event)) return;
  Node* note = info->note;
  const double interior = note->GetDouble("InteriorScale");
  if (interior == 0) return;
  MapCursor().Grab();
  const SPoint start = event.Where();
  const double scale = pane_.GetScale();
  const double x0 = note->GetDouble("MapScrollX"), y0 = note->GetDouble("MapScrollY");
  SPoint last = start, mouse;
  // Where the button came up counts too: on a busy machine the last move
  // arrives together with the release.
  for (bool down = true; down;) {
    down = pane_.TrackMouse(mouse);
    if (mouse == last) continue;
    note->SetDouble("MapScrollX", x0 + interior * (start.h - mouse.h) / scale);
    note->SetDouble("MapScrollY", y0 + interior * (start.v - mouse.v) / scale);
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      LayoutInfo* record = pane_.FindInfoFor(child);
      if (record == nullptr || child->IsSeparator()) continue;
      record->frame.Offset(mouse.h - last.h, mouse.v - last.v);
      record->titleRect.Offset(mouse.h - last.h, mouse.v - last.v);
    }
    pane_.RedrawNow(note);
    last = mouse;
  }
}

void MapDrags::AdjustTitleHeight(LayoutInfo* info, const SEvent&) {
  Node* note = info->note;
  MapCursor().Grab();
  const double scale = pane_.GetScale();
  const double height = note->GetDouble("Height");
  std::int32_t last = INT32_MIN;
  SPoint mouse;
  while (pane_.TrackMouse(mouse)) {
    if (mouse.v == last) continue;
    last = mouse.v;
    const double t = note->IsAgent() ? (info->frame.Bottom() - mouse.v) / scale
                                     : (mouse.v - info->frame.Top()) / scale;
    note->SetDouble("TitleHeight", std::clamp(t, 0.0, height));
    pane_.RedrawNow(note);
  }
}

void MapDrags::MarqueeSelect(const SEvent& event) {
  if (pane_.GetMenus() != nullptr && pane_.GetMenus()->DoContextualMenu(event)) return;
  // The anchor stays on its map point while the view scrolls.
  const SPoint anchor = event.Where();
  SPoint port, lastPort = event.WherePort();
  while (SMouse::IsDown(port)) {
    if (port == lastPort) continue;
    lastPort = port;
    DoAutoscroll(pane_.LocalOf(port));
    const SPoint mouse = pane_.LocalOf(port);
    ShowMarquee(SRect(std::min(anchor.h, mouse.h), std::min(anchor.v, mouse.v),
                      std::max(anchor.h, mouse.h), std::max(anchor.v, mouse.v)));
  }
  const SRect marquee = marquee_;
  ShowMarquee(SRect());
  pane_.SelectWithin(marquee, event.ShiftKey());
}

void MapDrags::ShowMarquee(const SRect& marquee) {
  for (const SRect& area : {marquee_, marquee}) {
    SRect around = area;
    around.Inflate(1, 1);
    if (!area.IsEmpty()) pane_.Invalidate(around);
  }
  marquee_ = marquee;
}

void MapDrags::DrawMarquee(DC* dc) const {
  if (marquee_.IsEmpty() || dc == nullptr) return;
  dc->Save();
  dc->SetRGBStrokeColor(0, 0, 0, 0.7);
  dc->Dash(3);
  dc->StrokeRect(FRect{marquee_.Left() + 0.5, marquee_.Top() + 0.5, double(marquee_.Width() - 1),
                       double(marquee_.Height() - 1)});
  dc->Restore();
}

void MapDrags::SelectWithin(const SRect& rect, bool extend) {
  Hypertext* model = pane_.GetHypertext();
  if (model == nullptr) return;
  if (!extend) pane_.Select(nullptr, false, false);
  bool first = !extend;
  for (const auto& [note, info] : pane_.GetLayoutMap()) {
    Node* candidate = const_cast<Node*>(note);
    if (candidate->IsHidden() || !info->visible || info->inside || candidate->IsLocked() ||
        !info->frame.Overlaps(rect)) {
      continue;
    }
    candidate->Select(!first);
    first = false;
    candidate->Changed(kChangeSelection);
  }
  pane_.ViewHasChanged();
}

bool MapDrags::DoAutoscroll(const SPoint& local) {
  const SRect frame = pane_.LocalFrame();
  const auto step = [](std::int32_t low, std::int32_t high, std::int32_t at) {
    std::int32_t by = 0;
    if (at < low + 10) {
      by = at - low - 10;
    } else if (at > high - 10) {
      by = 10 - (high - at);
    }
    return std::abs(by) > 2 ? by / 2 : by;
  };
  const std::int32_t dh = step(frame.Left(), frame.Right(), local.h);
  const std::int32_t dv = step(frame.Top(), frame.Bottom(), local.v);
  if (dh == 0 && dv == 0) return false;
  pane_.ScrollPinnedImageBy(dh, dv, true);
  return true;
}

void MapDrags::TimelineDrag(const SEvent& event, LayoutInfo* info, const NodeVector& notes) {
  Node* note = info->note;
  Hypertext* model = pane_.GetHypertext();
  LayoutMap& layoutMap = pane_.GetLayoutMap();
  const std::string start =
      layoutMap.timeline.startAttribute.empty() ? "StartDate" : layoutMap.timeline.startAttribute;
  const Attribute* startDate = note->GetAttribute(start);
  if (model == nullptr || startDate == nullptr || !startDate->IsEditable()) return;
  info->bandHandle = -1;
  layoutMap.timeline.spare = note;
  const std::int32_t grab = event.Where().h - info->frame.Left();
  const TimelineMoveAction::Descriptor before(note);
  SPoint mouse;
  // The views hear the steps' changes once the drag ends; meanwhile the
  // pane lays out after each step itself, so that the record's bar, whose
  // length the end keeps (not the title's width), is the last layout's.
  const StChanges batch(model);
  while (info != nullptr && pane_.TrackMouse(mouse)) {
    const double x = mouse.h - grab;
    LayoutPolicy& policy = *pane_.GetLayoutPolicy();
    policy.TrackStartDate(*info, layoutMap, x);
    policy.TrackEndDate(*info, layoutMap, x + info->width);
    policy.TrackBand(*info, layoutMap, mouse.v);
    pane_.Layout(false);
    pane_.Refresh();
    info = pane_.FindInfoFor(note);
  }
  if (info != nullptr) info->bandHandle = 0;
  layoutMap.timeline.spare = nullptr;
  const TimelineMoveAction::Descriptor after(note);
  pane_.PostAction(std::make_unique<TimelineMoveAction>(notes, note, before, after));
}
