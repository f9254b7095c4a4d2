// The text pane's drags of its selection and its drops of text.
#include <QApplication>
#include <QDropEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMouse.h"
#include "framework/commanders/EntryPoint.h"
#include "views/drag/DragReference.h"
#include "views/drag/DropEventFilter.h"
#include "views/text/TextDragTask.h"
#include "views/text/WTextView.h"

// Makes the text pane both a source and a target of text drags. TakeDrops puts an event filter on
// the widget; its Over turns moves into enter, inside and leave calls on the pane, and its Drop
// ends in DoDragReceive, which hands over the data and brings view and document up to date.
// BeginDrag streams the selection into a drag task and records the pane in sDragSource while the
// drag runs, which DropMoves reads to choose between move and copy. TakesDrags gates both
// directions.
WTextView* WTextView::sDragSource = nullptr;

namespace {

// The width of the drop highlight's band, in pixels.
constexpr int kDropHiliteWidth = 3;

// The text pane's answers to a drag over its widget.
class TextDropFilter : public DropEventFilter {
 public:
  TextDropFilter(WTextView* pane, QObject* parent) : DropEventFilter(parent), pane_(pane) {}

 protected:
  bool Over(const DragReference& drag) override {
    // Worked out again on each move, since the command key may change in mid-drag.
    moves_ = pane_->DropMoves(drag);
    return Track(drag);
  }
  bool Drop(const DragReference& drag) override {
    moves_ = pane_->DropMoves(drag);
    // Cleared before the text is received, so a Leave after the drop returns early and sends no
    // kLeave.
    inside_ = false;
    return pane_->DoDragReceive(drag);
  }
  void Accept(QDropEvent& drop) override {
    drop.setDropAction(moves_ ? Qt::MoveAction : Qt::CopyAction);
    // Plain accept() keeps the action set above; acceptProposedAction() would put the proposed one
    // in its place.
    drop.accept();
  }
  void Leave() override {
    // Track calls this on each refused move, so the flag limits it to one kLeave per entry.
    if (!inside_) return;
    inside_ = false;
    pane_->LeaveDropArea(DragReference());
  }

 private:
  // Three moves over the pane and one outside give enter, inside, inside, leave. The result tells
  // whether the pane would take a drop here.
  bool Track(const DragReference& drag) {
    SPoint port = drag.where;
    pane_->GlobalToPortPoint(port);
    if (!pane_->DragIsAcceptable(drag) || !pane_->PointInDropArea(port)) {
      Leave();
      return false;
    }
    if (inside_) {
      pane_->InsideDropArea(drag);
    } else {
      pane_->EnterDropArea(drag);
      inside_ = true;
    }
    pane_->HiliteDropArea(drag);
    return true;
  }

  WTextView* pane_;
  // Whether the drag is over the pane now; whether a drop moves its text.
  bool inside_ = false;
  bool moves_ = false;
};

}  // namespace

void WTextView::TakeDrops() {
  GetWidget()->setAcceptDrops(true);
  // The widget is the filter's parent, so Qt deletes the filter with it. The filter holds the pane
  // by plain pointer and does not own it.
  GetWidget()->installEventFilter(new TextDropFilter(this, GetWidget()));
}

bool WTextView::TakesDrags() {
  return GetWEHandleOrNull() != nullptr && FeatureFlag(TextFeature::kDragAndDrop, TextFeature::kTest) != 0 &&
         !ReadOnly();
}

// Blocks, polling the mouse until it has moved (true) or the button is up (false).
bool WTextView::MouseMovesBeforeRelease(const SMouseDownEvent& event) {
  // A click focuses the pane, so the mouse is read in local coordinates.
  SPoint where;
  while (SMouse::IsDown(where)) {
    if (SMouse::MovedFrom(event.whereLocal, where)) return true;
  }
  return false;
}

bool WTextView::DragFromSelection(const SMouseDownEvent& event) {
  // The wait for the mouse comes last, so a press outside the selection returns without blocking.
  if (!TakesDrags() || !IsInSelection(event.whereLocal) || !MouseMovesBeforeRelease(event)) return false;
  BeginDrag(event.whereLocal, event);
  return true;
}

void WTextView::BeginDrag(SPoint, const SMouseDownEvent& event) {
  if (!TakesDrags()) return;
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  if (start == end) return;
  std::string text, styles, soup;
  StreamRange(start, end, TextFlavor::kUTF8, text);
  StreamRange(start, end, TextFlavor::kStyles, styles);
  StreamRange(start, end, TextFlavor::kSoup, soup);
  SRect bounds;
  // The first rectangle replaces the empty one. Rectangles (10,0,50,12) and (0,12,30,24) give
  // (0,0,50,24).
  for (const SRect& rect : GetHiliteRgn(start, end)) bounds = bounds.IsEmpty() ? rect : bounds.Union(rect);
  TextDragTask task(event.record, std::move(text), std::move(styles), std::move(soup), bounds);
  // A drop back into this pane moves the text instead of copying it.
  struct Restore {
    WTextView* saved;
    // Runs even if DoDrag throws, and puts back the earlier source rather than null, so an outer
    // drag keeps its own.
    ~Restore() { sDragSource = saved; }
  } restore{sDragSource};
  sDragSource = this;
  task.DoDrag(GetWidget());
}

SPoint WTextView::DragLocalPoint(const DragReference& drag) const {
  SPoint point = drag.where;
  GlobalToPortPoint(point);
  PortToLocalPoint(point);
  return point;
}

bool WTextView::DropMoves(const DragReference& drag) const {
  // With no drag from a text pane under way the source is null, so the drop copies.
  return sDragSource == this && (drag.modifiers & EventRecord::kCommandKey) == 0;
}

bool WTextView::DragIsAcceptable(const DragReference& drag) {
  // The null test must stay ahead of the dereference at the end.
  return TakesDrags() && drag.data != nullptr && CursorInView(GetTextLength()) && CanAcceptDrag(*drag.data);
}

void WTextView::EnterDropArea(const DragReference& drag) {
  if (TakesDrags()) TrackDrag(TextDragMessage::kEnter, DragLocalPoint(drag));
}

void WTextView::InsideDropArea(const DragReference& drag) {
  if (TakesDrags()) TrackDrag(TextDragMessage::kInside, DragLocalPoint(drag));
}

void WTextView::LeaveDropArea(const DragReference& drag) {
  // Done before the TakesDrags test, so a pane that turned read-only in mid-drag still loses its
  // highlight.
  UnhiliteDropArea(drag);
  if (TakesDrags()) TrackDrag(TextDragMessage::kLeave, SPoint());
}

void WTextView::HiliteDropArea(const DragReference&) {
  if (!TakesDrags() || dropHilited_) return;
  dropHilited_ = true;
  Refresh();
}

void WTextView::UnhiliteDropArea(const DragReference&) {
  if (!dropHilited_) return;
  dropHilited_ = false;
  Refresh();
}

bool WTextView::PointInDropArea(SPoint portPoint) {
  if (!TakesDrags()) return false;
  if (scroller_ == nullptr) return PointIsInFrame(portPoint.h, portPoint.v);
  SRect frame;
  CalcPortFrameRect(frame);
  frame.Inflate(sMaxScrollDelta, sMaxScrollDelta);
  // The point counts as a 1 by 1 rectangle: if the grown frame ends at 110, h of 109 fits, but 110
  // would reach 111 and does not.
  return frame.Contains(SRect(portPoint.h, portPoint.v, portPoint.h + 1, portPoint.v + 1));
}

bool WTextView::DoDragReceive(const DragReference& drag) {
  if (!TakesDrags() || drag.data == nullptr) return false;
  FocusDraw();
  UnhiliteDropArea(drag);
  const std::int16_t result = ReceiveDrag(*drag.data, DragLocalPoint(drag), DropMoves(drag));
  // A refusal is an ordinary answer and leaves the document's status alone; other errors throw
  // before the updates below.
  if (result == TextError::kDragNotAccepted) return false;
  if (result != TextError::kNoError) throw Failure::OSError(result, "text engine");
  AdjustImageToText();
  CheckScroll();
  UserChangedText();
  SetUpdateCommandStatus(true);
  return true;
}

void WTextView::DrawDropHilite(QPainter& painter) {
  if (!dropHilited_) return;
  SRect frame;
  CalcLocalFrameRect(frame);
  painter.save();
  painter.setClipRect(QRect(frame.Left(), frame.Top(), frame.Width(), frame.Height()));
  QPen pen(QApplication::palette().color(QPalette::Highlight), kDropHiliteWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen runs along the middle of the band inside the frame.
  const double middle = kDropHiliteWidth / 2.0;
  // With a band of 3 and a frame 100 wide, the line runs from 1.5 to 98.5 and the pen covers 0 to
  // 3 and 97 to 100.
  painter.drawRect(QRectF(frame.Left() + middle, frame.Top() + middle, frame.Width() - 2 * middle,
                          frame.Height() - 2 * middle));
  painter.restore();
}
