/*
 * Turns the application's mouse events into messages for the pane under the pointer. The event
 * filter notes the position of a move and starts idling; SpendTime later finds the pane, tells it
 * of arrival, stay or departure, and stops idling once no hint needs time. Key presses and clicks
 * go straight to the last pane told.
 */
#include "framework/panes/LHintMouseTracker.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include "framework/commanders/AttachmentMessages.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/panes/LHintAttachment.h"
#include "framework/panes/LPane.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"

LHintMouseTracker* LHintMouseTracker::sTracker = nullptr;

LHintMouseTracker::LHintMouseTracker() {
  sTracker = this;
  if (qApp != nullptr) qApp->installEventFilter(this);
}

LHintMouseTracker::~LHintMouseTracker() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
  if (sTracker == this) sTracker = nullptr;
}

void LHintMouseTracker::PaneGone(const LPane* pane) {
  // Forgets a pane that is going away, so that the next message is not sent through a dangling
  // pointer.
  if (sTracker != nullptr && sTracker->lastMoused_ == pane) sTracker->lastMoused_ = nullptr;
}

bool LHintMouseTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
      mouse_ = SPoint(std::int32_t(global.x()), std::int32_t(global.y()));
      mouseSeen_ = true;
      StartIdling();
      break;
    }
    case QEvent::KeyPress:
      Guarded([&] { Tell(lastMoused_, msg_KeyPress, nullptr); });
      break;
    case QEvent::MouseButtonPress:
      Guarded([&] { Tell(lastMoused_, msg_Click, nullptr); });
      break;
    case QEvent::ApplicationDeactivate:
      // The pointer may not move when the program goes to the background, so idling is started
      // here to let the hint hear a message and wipe itself.
      StartIdling();
      break;
    default:
      break;
  }
  // The base class answers false, so watched events go on to their receivers.
  return QObject::eventFilter(watched, event);
}

void LHintMouseTracker::SpendTime(const EventRecord&) {
  LPane* pane = mouseSeen_ ? PaneAt(mouse_) : nullptr;
  SPoint port = mouse_;
  if (pane != nullptr) pane->GlobalToPortPoint(port);
  if (pane != lastMoused_) {
    // The old pane hears first, so its hint is gone before the new pane starts waiting.
    Tell(lastMoused_, msg_MouseLeft, nullptr);
    Tell(pane, msg_MouseEntered, &port);
    lastMoused_ = pane;
  } else {
    Tell(pane, msg_MouseWithin, &port);
  }
  // Once idling stops, the next mouse move starts it again.
  if (!LHintAttachment::WantsTime()) StopIdling();
}

void LHintMouseTracker::Tell(LPane* pane, MessageT message, void* ioParam) const {
  if (pane != nullptr) pane->ExecuteAttachments(message, ioParam);
}

LPane* LHintMouseTracker::PaneAt(SPoint global) const {
  QWidget* top = QApplication::topLevelAt(global.h, global.v);
  if (top == nullptr) return nullptr;
  for (LWindow* window : UDesktop::GetWindows()) {
    if (window->GetMacWindow() != top || !window->IsVisible()) continue;
    SPoint port = global;
    window->GlobalToPortPoint(port);
    // A point on the window's widget but outside its frame belongs to no pane.
    if (!window->PointIsInFrame(port.h, port.v)) return nullptr;
    return deepSearch_ ? DeepestAt(*window, port) : window;
  }
  return nullptr;
}

// The deepest visible pane at the port point, going into a pane only when
// it lies inside the one it is found in.
LPane* LHintMouseTracker::DeepestAt(LWindow& window, SPoint port) {
  LPane* candidate = &window;
  // Goes from the last subpane to the first and does not stop at a hit: a later find replaces the
  // candidate only if it lies within it.
  for (auto sub = window.GetSubPanes().rbegin(); sub != window.GetSubPanes().rend(); ++sub) {
    LPane* pane = *sub;
    SRect frame;
    SRect inside;
    pane->CalcPortFrameRect(frame);
    // Taken anew each time round, because the candidate may have changed.
    candidate->CalcPortFrameRect(inside);
    if (!pane->IsVisible() || !pane->PointIsInFrame(port.h, port.v)) continue;
    const auto within = [&](std::int32_t h, std::int32_t v) {
      return h >= inside.Left() && h < inside.Right() && v >= inside.Top() && v < inside.Bottom();
    };
    // Right and bottom lie just outside a frame, so the last pixel is tested: for a frame from 10
    // to 20 that is 19.
    if (!within(frame.Left(), frame.Top()) || !within(frame.Right() - 1, frame.Bottom() - 1)) continue;
    LPane* deepest = pane;
    // Goes down one level at a time until the pane is no view or none of its subpanes is hit.
    while (auto* view = dynamic_cast<LView*>(deepest)) {
      LPane* hit = view->FindSubPaneHitBy(port.h, port.v);
      if (hit == nullptr) break;
      deepest = hit;
    }
    candidate = deepest;
  }
  return candidate;
}
