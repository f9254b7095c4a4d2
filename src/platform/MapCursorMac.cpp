/*
 * Turns a cursor number into a Qt shape and sets it on the window under the mouse.
 */
#include "platform/MapCursorMac.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

// Opposite handles share a cursor, since they pull along the same line: 3 and 7 rise to the right,
// 1 and 5 fall. Numbers without a case, 0 and 4 among them, get the horizontal one.
MapCursorMac::CursorID MapCursorMac::ResizeCursor(int handle) {
  switch (handle) {
    case 3:
    case 7:
      return kResizeRising;
    case 2:
    case 6:
      return kResizeUpDown;
    case 1:
    case 5:
      return kResizeFalling;
    default:
      return kResizeLeftRight;
  }
}

Qt::CursorShape MapCursorMac::ShapeFor(int cursorID) {
  switch (cursorID) {
    case kCrosshair:
      return Qt::CrossCursor;
    case kGrabbyHand:
    case kGrabbyHandWithMenu:
      return Qt::OpenHandCursor;
    case kGrab:
      return Qt::ClosedHandCursor;
    case kAddChild:
    case kAddAfter:
    case kAddBefore:
      return Qt::DragMoveCursor;
    case kCreate:
      return Qt::DragCopyCursor;
    case kPoof:
      return Qt::ForbiddenCursor;
    case kAddURL:
      return Qt::DragLinkCursor;
    case kResizeLeftRight:
      return Qt::SizeHorCursor;
    case kResizeRising:
      return Qt::SizeBDiagCursor;
    case kResizeUpDown:
      return Qt::SizeVerCursor;
    case kResizeFalling:
      return Qt::SizeFDiagCursor;
    default:
      return Qt::ArrowCursor;
  }
}

void MapCursorMac::Show(int cursorID) {
  if (QGuiApplication::instance() == nullptr) return;
  // Null when the mouse is over none of the application's windows; the cursor then stays as it
  // was.
  if (QWindow* window = QGuiApplication::topLevelAt(QCursor::pos())) {
    window->setCursor(QCursor(ShapeFor(cursorID)));
  }
}
