/*
 * Keeps a pane's frame, flags and place in the tree in step with the QWidget that shows it.
 * Geometry changes alter frame_ and then go through PlaceWidget, which takes off the super view's
 * scroll position. Conversions climb the super views to the port and, through the window, to the
 * screen. Painting and mouse events come in from the widget, get a focused port and pass the
 * attachments before DrawSelf or ClickSelf. The pane being painted and the last press are shared
 * by all panes, so the destructor has to clear a press that names it.
 */
#include "framework/panes/LPane.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWidget>
#include <cstdlib>
#include <iostream>

#include "framework/commanders/Commands.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/panes/LHintMouseTracker.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"
#include "framework/panes/PaneWidget.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

// The pane Qt is painting now and its painter.
struct Painting {
  const LPane* pane = nullptr;
  QPainter* painter = nullptr;
};

Painting& CurrentPainting() {
  static Painting painting;
  return painting;
}

// Sets the current painting for one scope and puts the earlier one back at its end, also when
// drawing throws, so a pane drawn from inside another's drawing leaves the outer one current
// again.
class StPainting {
 public:
  StPainting(const LPane* pane, QPainter* painter) : previous_(CurrentPainting()) {
    CurrentPainting() = {pane, painter};
  }
  StPainting(const StPainting&) = delete;
  StPainting& operator=(const StPainting&) = delete;
  ~StPainting() { CurrentPainting() = previous_; }

 private:
  Painting previous_;
};

// The last press, for counting quick clicks.
struct LastClick {
  const LPane* pane = nullptr;
  std::uint32_t when = 0;
  SPoint where;
  int count = 0;
};

LastClick& TheLastClick() {
  static LastClick last;
  return last;
}

QRect ToQRect(const SRect& rect) {
  // QRect takes a size rather than a far corner; a frame whose edges have crossed becomes empty
  // instead of negative.
  return QRect(rect.Left(), rect.Top(), std::max(0, rect.Width()), std::max(0, rect.Height()));
}

}  // namespace

LPane::LPane(const SPaneInfo& info) : LPane(info, nullptr) {}

LPane::LPane(const SPaneInfo& info, QWidget* widget)
    : paneID_(info.paneID),
      frame_(info.frame),
      bindings_(info.bindings),
      widget_(widget != nullptr ? widget : new PaneWidget(this)),
      visible_(info.visible),
      enabled_(info.enabled) {
  widget_->setEnabled(enabled_);
  if (info.superView != nullptr) {
    superView_ = info.superView;
    superView_->AddSubPane(this);
    widget_->setParent(superView_->GetWidget());
    active_ = superView_->IsActive();
  }
  PlaceWidget();
  // Qt hides a widget when its parent changes, so it is shown after the move. Without a super view
  // it stays hidden, since a parentless widget would open as a window of its own.
  if (superView_ != nullptr) widget_->setVisible(visible_);
}

LPane::~LPane() {
  // The click record and the tracker hold bare pointers to panes. Clearing them here also keeps a
  // new pane at the same address from continuing this one's click count.
  if (TheLastClick().pane == this) TheLastClick() = LastClick();
  LHintMouseTracker::PaneGone(this);
  if (superView_ != nullptr) superView_->RemoveSubPane(this);
  // The widget may be the sender of the signal or the receiver of the event
  // that led here: it stops talking to the pane now and goes once Qt is done.
  if (auto* paneWidget = dynamic_cast<PaneWidget*>(widget_)) paneWidget->ForgetPane();
  QObject::disconnect(widget_, nullptr, nullptr, nullptr);
  widget_->hide();
  widget_->deleteLater();
}

void LPane::PutInside(LView* superView) {
  if (superView == superView_) return;
  if (superView_ != nullptr) superView_->RemoveSubPane(this);
  superView_ = superView;
  if (superView_ != nullptr) {
    superView_->AddSubPane(this);
    widget_->setParent(superView_->GetWidget());
    // The pane takes over the active state of its new view; Activate and Deactivate do nothing
    // when the state already matches.
    if (superView_->IsActive()) {
      Activate();
    } else {
      Deactivate();
    }
  } else {
    widget_->setParent(nullptr);
  }
  PlaceWidget();
  // Changing the parent hid the widget, so the visible flag is applied again.
  ShowWidget(visible_);
  AdaptToNewSurroundings();
}

LWindow* LPane::GetContainingWindow() const {
  const LPane* pane = this;
  while (pane->superView_ != nullptr) pane = pane->superView_;
  // The root of the tree need not be a window; the cast then gives null, and callers must expect
  // that.
  return dynamic_cast<LWindow*>(const_cast<LPane*>(pane));
}

LPane* LPane::FindPaneByID(PaneIDT paneID) {
  return paneID != kNoPaneID && paneID == paneID_ ? this : nullptr;
}

void LPane::FinishCreate() {
  FinishCreateSelf();
}

// frame_ is in the super view's coordinates, so the super view converts the corners. Without one,
// the frame is taken as port coordinates already.
bool LPane::CalcPortFrameRect(SRect& frame) const {
  SPoint topLeft = frame_.TopLeft();
  SPoint bottomRight = frame_.BotRight();
  if (superView_ != nullptr) {
    superView_->LocalToPortPoint(topLeft);
    superView_->LocalToPortPoint(bottomRight);
  }
  frame = SRect(topLeft, bottomRight);
  return true;
}

// Goes through the port and back. For a plain pane the two conversions cancel out and give frame_
// again; a class that overrides PortToLocalPoint gets the frame in its own coordinates.
bool LPane::CalcLocalFrameRect(SRect& frame) const {
  SRect port;
  CalcPortFrameRect(port);
  SPoint topLeft = port.TopLeft();
  SPoint bottomRight = port.BotRight();
  PortToLocalPoint(topLeft);
  PortToLocalPoint(bottomRight);
  frame = SRect(topLeft, bottomRight);
  return true;
}

void LPane::ResizeFrameTo(std::int32_t width, std::int32_t height, bool refresh) {
  // Going through the virtual ResizeFrameBy lets an override of that one method see both kinds of
  // resizing.
  ResizeFrameBy(width - frame_.Width(), height - frame_.Height(), refresh);
}

void LPane::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  if (dWidth == 0 && dHeight == 0) return;
  // Refreshed before and after the change, so that both the area left and the area newly covered
  // are drawn again.
  if (refresh) Refresh();
  frame_.SetRight(frame_.Right() + dWidth);
  frame_.SetBottom(frame_.Bottom() + dHeight);
  PlaceWidget();
  if (refresh) Refresh();
}

void LPane::MoveBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  if (dh == 0 && dv == 0) return;
  if (refresh) Refresh();
  frame_.Offset(dh, dv);
  PlaceWidget();
  if (refresh) Refresh();
}

void LPane::PlaceInSuperImageAt(std::int32_t h, std::int32_t v, bool refresh) {
  MoveBy(h - frame_.Left(), v - frame_.Top(), refresh);
}

// If the super view grows 20 wider, a pane bound left and right grows by 20, one bound only at the
// right moves by 20, and one not bound at the right stays as it is. Top and bottom work the same
// way with the height.
void LPane::AdaptToSuperFrameSize(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  std::int32_t dh = 0;
  std::int32_t dv = 0;
  std::int32_t dw = 0;
  std::int32_t dhgt = 0;
  if (bindings_.right) {
    if (bindings_.left) {
      dw = dWidth;
    } else {
      dh = dWidth;
    }
  }
  if (bindings_.bottom) {
    if (bindings_.top) {
      dhgt = dHeight;
    } else {
      dv = dHeight;
    }
  }
  MoveBy(dh, dv, refresh);
  ResizeFrameBy(dw, dhgt, refresh);
}

void LPane::LocalToPortPoint(SPoint& point) const {
  if (superView_ != nullptr) superView_->LocalToPortPoint(point);
}

void LPane::PortToLocalPoint(SPoint& point) const {
  if (superView_ != nullptr) superView_->PortToLocalPoint(point);
}

void LPane::PortToGlobalPoint(SPoint& point) const {
  // Without a window the point is left unchanged, here and in GlobalToPortPoint.
  if (const LWindow* window = GetContainingWindow()) point = point + window->PortOriginOnScreen();
}

void LPane::GlobalToPortPoint(SPoint& point) const {
  if (const LWindow* window = GetContainingWindow()) point = point - window->PortOriginOnScreen();
}

bool LPane::PointIsInFrame(std::int32_t h, std::int32_t v) const {
  SRect frame;
  CalcPortFrameRect(frame);
  return frame.PtInRect(SPoint(h, v));
}

void LPane::Show() {
  visible_ = true;
  ShowWidget(true);
  // ShowSelf runs only if the pane can really be seen; inside a hidden view just the flag and the
  // widget change.
  if (IsVisible()) ShowSelf();
}

void LPane::Hide() {
  // Asked before the flag is cleared, because afterwards IsVisible would answer false and HideSelf
  // would never run.
  const bool wasVisible = IsVisible();
  visible_ = false;
  ShowWidget(false);
  if (wasVisible) HideSelf();
}

bool LPane::IsVisible() const {
  return visible_ && superView_ != nullptr && superView_->IsVisible();
}

void LPane::ShowWidget(bool show) {
  if (superView_ != nullptr) widget_->setVisible(show);
}

void LPane::Enable() {
  enabled_ = true;
  widget_->setEnabled(true);
  EnableSelf();
}

void LPane::Disable() {
  enabled_ = false;
  widget_->setEnabled(false);
  DisableSelf();
}

bool LPane::IsEnabled() const {
  return enabled_ && (superView_ == nullptr || superView_->IsEnabled());
}

void LPane::Activate() {
  // A repeated call stops here, so ActivateSelf runs once for each change of state.
  if (active_) return;
  active_ = true;
  ActivateSelf();
}

void LPane::Deactivate() {
  if (!active_) return;
  active_ = false;
  DeactivateSelf();
}

void LPane::Draw(QPainter& painter) {
  Draw(painter, QRect());
}

void LPane::Draw(QPainter& painter, const QRect& asked) {
  try {
    SRect frame;
    CalcLocalFrameRect(frame);
    asked_ = frame;
    if (!asked.isEmpty()) {
      // QRect's right and bottom are the last pixels inside, while SRect's edges lie outside,
      // hence the 1. A request at (10, 5) of 20 by 10 has right 29 and gives (10, 5, 30, 15); with
      // the frame's top left at (100, 50) it becomes (110, 55, 130, 65).
      SRect part(asked.left(), asked.top(), asked.right() + 1, asked.bottom() + 1);
      part.Offset(frame.Left(), frame.Top());
      asked_ = part.Intersect(frame);
    }
    // The widget's own origin is its top left corner; the shift makes the frame's local top left
    // land there.
    painter.translate(-frame.Left(), -frame.Top());
    StPainting painting(this, &painter);
    QuartzDC dc(&painter);
    dc.SetYOffset(DrawingYOffset());
    // The port refers to dc, so it is declared after it and goes first. The colours are set on the
    // current port and must follow this line.
    StPort port(&dc, LocalOriginOnScreen());
    ApplyForeAndBackColors();
    if (ExecuteAttachments(msg_DrawOrPrint, &frame)) DrawSelf();
  } catch (...) {
    // Drawing runs again with every paint: a modal warning here would only
    // come back, so the failure goes to the error stream.
    std::cerr << "Lorrimond: " << DescribeException(std::current_exception()) << '\n';
  }
}

void LPane::ApplyForeAndBackColors() const {
  Port::Current().foreground = PColor::Black();
  Port::Current().background = PColor::White();
}

bool LPane::FocusDraw() {
  return IsVisible() && GetContainingWindow() != nullptr;
}

void LPane::Refresh() {
  SRect frame;
  CalcPortFrameRect(frame);
  RefreshPort(frame);
}

void LPane::RefreshRect(const SRect& localRect) {
  SPoint topLeft = localRect.TopLeft();
  SPoint bottomRight = localRect.BotRight();
  LocalToPortPoint(topLeft);
  LocalToPortPoint(bottomRight);
  SRect frame;
  CalcPortFrameRect(frame);
  // Clipped to the frame, so a rectangle reaching outside the pane refreshes only the part within
  // it.
  RefreshPort(SRect(topLeft, bottomRight).Intersect(frame));
}

void LPane::RefreshPort(const SRect& portRect) {
  if (portRect.IsEmpty()) return;
  SRect frame;
  CalcPortFrameRect(frame);
  SRect inWidget = portRect;
  // Qt wants widget coordinates, so the frame's port position is taken off. The window's port
  // buffer is told in port coordinates.
  inWidget.Offset(-frame.Left(), -frame.Top());
  widget_->update(ToQRect(inWidget));
  if (LWindow* window = GetContainingWindow()) window->ForgetPortBuffer(portRect);
}

void LPane::UpdatePort() {
  if (LWindow* window = GetContainingWindow()) window->UpdatePort();
}

void LPane::Click(SMouseDownEvent& event) {
  // The local point is worked out before the attachments run, so they see it in this pane's
  // coordinates too. If they answer false, ClickSelf is skipped.
  event.whereLocal = event.wherePort;
  PortToLocalPoint(event.whereLocal);
  if (!ExecuteAttachments(msg_Click, &event)) return;
  StPort port(nullptr, LocalOriginOnScreen());
  ClickSelf(event);
}

const LPane* LPane::PaneBeingDrawn() {
  return CurrentPainting().pane;
}

QPainter* LPane::PainterBeingDrawnWith() {
  return CurrentPainting().painter;
}

SPoint LPane::LocalOriginOnScreen() const {
  SPoint origin;
  LocalToPortPoint(origin);
  PortToGlobalPoint(origin);
  return origin;
}

double LPane::DrawingYOffset() const {
  if (const LWindow* window = GetContainingWindow()) return window->GetFrame().Height();
  return frame_.Height() + 16;
}

void LPane::MousePressed(const QMouseEvent& qtEvent) {
  SMouseDownEvent event;
  event.record = EventRecord::FromMouseEvent(qtEvent);
  SRect local;
  CalcLocalFrameRect(local);
  const QPoint inWidget = qtEvent.position().toPoint();
  // The position in the widget plus the frame's local top left is a local point, which is then
  // converted to the port. Click works out whereLocal anew from wherePort.
  SPoint port(inWidget.x() + local.Left(), inWidget.y() + local.Top());
  LocalToPortPoint(port);
  event.wherePort = port;
  event.whereLocal = port;
  event.clickCount = CountClick(event.record);
  Click(event);
}

void LPane::MouseMoved(const QMouseEvent& qtEvent) {
  EventRecord event = EventRecord::FromMouseEvent(qtEvent);
  // A move is passed on as a null event, carrying only the position and state of the mouse.
  event.what = EventRecord::kNullEvent;
  SPoint port = event.where;
  GlobalToPortPoint(port);
  StPort focus(nullptr, LocalOriginOnScreen());
  AdjustMouseSelf(port, event);
}

// Counts a press as a repeat if it is on the same pane and near the previous press in time and
// place. The interval is turned from milliseconds into ticks, 60 a second: 500 ms gives 30. The
// unsigned difference stays right when the tick counter wraps. Each press replaces the record, so
// a third quick one is measured from the second and returns 3.
int LPane::CountClick(const EventRecord& event) {
  LastClick& last = TheLastClick();
  const QStyleHints* hints = QGuiApplication::styleHints();
  const std::uint32_t limit = std::uint32_t(hints->mouseDoubleClickInterval()) * 60 / 1000;
  const int distance = hints->mouseDoubleClickDistance();
  const bool again = last.pane == this && std::uint32_t(event.desktopWhen - last.when) <= limit &&
                     std::abs(event.where.h - last.where.h) <= distance &&
                     std::abs(event.where.v - last.where.v) <= distance;
  last = LastClick{this, event.desktopWhen, event.where, again ? last.count + 1 : 1};
  return last.count;
}

void LPane::PlaceWidget() {
  SRect frame = frame_;
  if (superView_ != nullptr) {
    // Scrolling never changes frame_, only where the widget sits: a left edge of 100 with the view
    // scrolled by 30 puts the widget at 70.
    const SPoint scroll = superView_->GetScrollPosition();
    frame.Offset(-scroll.h, -scroll.v);
  }
  widget_->setGeometry(ToQRect(frame));
}
