// The map pane's drags, each a modal loop from the press to the release: the
// start of a note drag (the threshold, the notes that travel, a timeline bar,
// the pane's own following of the mouse where the display runs no drag),
// scrolling by grabbing the background, panning a container's interior, the
// marquee, and the edge of a title bar.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <QMimeData>

#include "actions/edits/TimelineMoveAction.h"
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

// The mouse, local to the pane, while the button is down; false once it is up.
bool TrackMouse(const MapPane& pane, SPoint& local) {
  SPoint port;
  const bool down = SMouse::IsDown(port);
  local = port;
  pane.PortToLocalPoint(local);
  return down;
}

// The press becomes a drag when the mouse leaves the threshold square within
// the hold delay, the button still down; a Control-press never does.
bool BecomesDrag(const SEvent& event, std::uint32_t holdDelay) {
  if (event.ControlKey()) return false;
  const std::uint32_t began = STime::Ticks();
  SPoint where = event.WherePort();
  for (;;) {
    const std::uint32_t waited = STime::Ticks() - began;
    if (waited >= holdDelay) return false;
    if (SMouse::Impl().Track(where, (holdDelay - waited) / 60.0) ==
        SMouseImpl::Tracking::kButtonUp) {
      return false;
    }
    if (SMouse::MovedFrom(event.WherePort(), where)) return true;
  }
}

// A desktop that runs no drag of its own gives it back within this many ticks.
constexpr std::uint32_t kDragGivenBack = 6;

struct ByIdentity {
  bool operator()(const Node* a, const Node* b) const { return a->GetID().Compare(b->GetID()) < 0; }
};

}  // namespace

bool MapPane::StartingDrag(const SEvent& event, const MapItem& inner) {
  CloseEditor(true);
  if (!BecomesDrag(event, HoldDelay())) return false;
  if (viewer_ == nullptr || !viewer_->CanEdit()) return false;
  ThrowIfNot(inner.record != nullptr && inner.note != nullptr, "a note drag needs a note");
  if (inner.note->IsLocked()) {
    GrabbyHand(event);
    return true;
  }
  const NodeVector notes = AddSticky(GetSelectedCells().Unlocked());
  if (layoutPolicy_->IsTimeline()) {
    TimelineDrag(event, inner.record, notes);
  } else {
    DragNotes(event, inner.record, notes);
  }
  return true;
}

void MapPane::DragNotes(const SEvent& event, LayoutInfo* info, const NodeVector& notes) {
  const std::shared_ptr<QImage> image = DrawItemOffscreen(info->note);
  NodeDragTask task(event.GetMac(), info->note, info->frame, image.get(), notes);
  if (const auto* tovra = dynamic_cast<const Tovra*>(GetHypertext())) {
    task.SetFilePrefix(tovra->GetClippingFileName());
  }
  const std::uint32_t began = STime::Ticks();
  const Qt::DropAction action = task.DoDrag(GetWidget());
  SPoint port;
  if (action == Qt::IgnoreAction && STime::Ticks() - began <= kDragGivenBack && SMouse::IsDown(port, 0)) {
    DropWithinPane(task);
  }
}

// A display without drag and drop of its own (a virtual or framebuffer one)
// gives the drag back at once, the button still down: the pane follows the
// mouse itself then, and the notes drop where the button comes up over it.
void MapPane::DropWithinPane(LDragTask& task) {
  const std::unique_ptr<QMimeData> data = task.MakeData();
  DragReference drag{data.get(), SPoint(), 0, Drag::kInsideSenderApplication, nullptr};
  // The mouse is told in the coordinates of the pane's port.
  SPoint origin;
  PortToGlobalPoint(origin);
  const StPort focus(nullptr, origin);
  SPoint port;
  bool down = true;
  while (down) {
    down = SMouse::IsDown(port);
    drag.where = port + origin;
    // A target is taken on the second look, as over a desktop's drag.
    const bool over = LocalFrame().PtInRect(drag.where - LocalOriginOnScreen()) &&
                      (ItemsAreAcceptable(drag) || ItemsAreAcceptable(drag));
    if (over && down) {
      HiliteDropArea(drag);
    } else {
      UnhiliteDropArea(drag);
    }
    if (over && !down) ReceiveDragItems(drag);
  }
}

// The notes on each sticky note travel with it, and so do those on a sticky
// note found among them; each is taken once.
NodeVector MapPane::AddSticky(const NodeVector& notes) const {
  std::set<Node*, ByIdentity> taken(notes.begin(), notes.end());
  std::vector<Node*> sticky;
  for (Node* note : notes) {
    if (note->IsSticky()) sticky.push_back(note);
  }
  while (!sticky.empty()) {
    const LayoutInfo* under = FindInfoFor(sticky.back());
    sticky.pop_back();
    if (under == nullptr) continue;
    for (const auto& [note, info] : layoutMap_) {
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

void MapPane::GrabbyHand(const SEvent& event) {
  if (GetMenus() != nullptr && GetMenus()->DoContextualMenu(event)) return;
  MapCursor().Grab();
  const SPoint grabbed = event.Where();
  SPoint mouse;
  // Local points follow the image, so the grabbed point stays under the mouse.
  while (TrackMouse(*this, mouse)) {
    if (mouse != grabbed) ScrollPinnedImageBy(grabbed.h - mouse.h, grabbed.v - mouse.v, true);
  }
  if (viewer_ != nullptr) viewer_->Scrolling();
}

void MapPane::GrabbyHandInside(LayoutInfo* info, const SEvent& event) {
  if (GetMenus() != nullptr && GetMenus()->DoContextualMenu(event)) return;
  Node* note = info->note;
  const double interior = note->GetDouble("InteriorScale");
  if (interior == 0) return;
  MapCursor().Grab();
  const SPoint start = event.Where();
  const double scale = GetScale();
  const double x0 = note->GetDouble("MapScrollX"), y0 = note->GetDouble("MapScrollY");
  SPoint last = start, mouse;
  while (TrackMouse(*this, mouse)) {
    if (mouse == last) continue;
    note->SetDouble("MapScrollX", x0 + interior * (start.h - mouse.h) / scale);
    note->SetDouble("MapScrollY", y0 + interior * (start.v - mouse.v) / scale);
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      LayoutInfo* record = FindInfoFor(child);
      if (record == nullptr || child->IsSeparator()) continue;
      record->frame.Offset(mouse.h - last.h, mouse.v - last.v);
      record->titleRect.Offset(mouse.h - last.h, mouse.v - last.v);
    }
    RedrawNow(note);
    last = mouse;
  }
}

void MapPane::AdjustTitleHeight(LayoutInfo* info, const SEvent&) {
  Node* note = info->note;
  MapCursor().Grab();
  const double scale = GetScale();
  const double height = note->GetDouble("Height");
  std::int32_t last = INT32_MIN;
  SPoint mouse;
  while (TrackMouse(*this, mouse)) {
    if (mouse.v == last) continue;
    last = mouse.v;
    const double t = note->IsAgent() ? (info->frame.Bottom() - mouse.v) / scale
                                     : (mouse.v - info->frame.Top()) / scale;
    note->SetDouble("TitleHeight", std::clamp(t, 0.0, height));
    RedrawNow(note);
  }
}

void MapPane::MarqueeSelect(const SEvent& event) {
  if (GetMenus() != nullptr && GetMenus()->DoContextualMenu(event)) return;
  // The anchor stays on its map point while the view scrolls.
  const SPoint anchor = event.Where();
  SPoint port, lastPort = event.WherePort();
  while (SMouse::IsDown(port)) {
    if (port == lastPort) continue;
    lastPort = port;
    DoAutoscroll(LocalOf(port));
    const SPoint mouse = LocalOf(port);
    ShowMarquee(SRect(std::min(anchor.h, mouse.h), std::min(anchor.v, mouse.v),
                      std::max(anchor.h, mouse.h), std::max(anchor.v, mouse.v)));
  }
  const SRect marquee = marquee_;
  ShowMarquee(SRect());
  SelectWithin(marquee, event.ShiftKey());
}

void MapPane::ShowMarquee(const SRect& marquee) {
  for (const SRect& area : {marquee_, marquee}) {
    SRect around = area;
    around.Inflate(1, 1);
    if (!area.IsEmpty()) Invalidate(around);
  }
  marquee_ = marquee;
}

void MapPane::DrawMarquee(DC* dc) const {
  if (marquee_.IsEmpty() || dc == nullptr) return;
  dc->Save();
  dc->SetRGBStrokeColor(0, 0, 0, 0.7);
  dc->Dash(3);
  dc->StrokeRect(FRect{marquee_.Left() + 0.5, marquee_.Top() + 0.5, double(marquee_.Width() - 1),
                       double(marquee_.Height() - 1)});
  dc->Restore();
}

void MapPane::SelectWithin(const SRect& rect, bool extend) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  if (!extend) Select(nullptr, false, false);
  bool first = !extend;
  for (const auto& [note, info] : layoutMap_) {
    Node* candidate = const_cast<Node*>(note);
    if (candidate->IsHidden() || !info->visible || info->inside || candidate->IsLocked() ||
        !info->frame.Overlaps(rect)) {
      continue;
    }
    candidate->Select(!first);
    first = false;
    candidate->Changed(kChangeSelection);
  }
  ViewHasChanged();
}

bool MapPane::DoAutoscroll(const SPoint& local) {
  const SRect frame = LocalFrame();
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
  ScrollPinnedImageBy(dh, dv, true);
  return true;
}

void MapPane::TimelineDrag(const SEvent& event, LayoutInfo* info, const NodeVector& notes) {
  Node* note = info->note;
  Hypertext* model = GetHypertext();
  const std::string start =
      layoutMap_.timeline.startAttribute.empty() ? "StartDate" : layoutMap_.timeline.startAttribute;
  const Attribute* startDate = note->GetAttribute(start);
  if (model == nullptr || startDate == nullptr || !startDate->IsEditable()) return;
  info->bandHandle = -1;
  layoutMap_.timeline.spare = note;
  const std::int32_t grab = event.Where().h - info->frame.Left();
  const TimelineMoveAction::Descriptor before(note);
  SPoint mouse;
  // The views hear the steps' changes once the drag ends; meanwhile the
  // pane lays out after each step itself, so that the record's bar, whose
  // length the end keeps (not the title's width), is the last layout's.
  const StChanges batch(model);
  while (info != nullptr && TrackMouse(*this, mouse)) {
    const double x = mouse.h - grab;
    layoutPolicy_->TrackStartDate(*info, layoutMap_, x);
    layoutPolicy_->TrackEndDate(*info, layoutMap_, x + info->width);
    layoutPolicy_->TrackBand(*info, layoutMap_, mouse.v);
    Layout(false);
    Refresh();
    info = FindInfoFor(note);
  }
  if (info != nullptr) info->bandHandle = 0;
  layoutMap_.timeline.spare = nullptr;
  const TimelineMoveAction::Descriptor after(note);
  PostAction(std::make_unique<TimelineMoveAction>(notes, note, before, after));
}
