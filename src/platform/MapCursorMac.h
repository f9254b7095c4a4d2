// The map's cursors over Qt. Each cursor keeps its number from the application's
// cursor set; Qt's own shapes stand in for the pictures, and the chosen cursor is
// set on the window under the mouse, as the pane adjusts it on every move.
#pragma once

#include <Qt>

#include "foundation/drawing/MapCursorImpl.h"

class MapCursorMac : public MapCursorImpl {
 public:
  // The numbers of the map's cursors; 0 is the plain arrow.
  enum CursorID {
    kArrow = 0,
    kCrosshair = 2,
    kGrabbyHand = 9000,
    kGrab = 9001,
    kAddChild = 9002,
    kAddAfter = 9003,
    kAddBefore = 9004,
    kCreate = 9005,
    kGrabbyHandWithMenu = 9007,
    kPoof = 9008,
    kAddURL = 9009,
    kResizeLeftRight = 9100,
    kResizeRising = 9101,
    kResizeUpDown = 9102,
    kResizeFalling = 9103,
  };

  void GrabbyHandWithMenu() override { Show(kGrabbyHandWithMenu); }
  void GrabbyHand() override { Show(kGrabbyHand); }
  void Grab() override { Show(kGrab); }
  void Arrow() override { Show(kArrow); }
  // Qt has no arrow with a menu badge: the plain arrow.
  void ArrowWithMenu() override { Show(kArrow); }
  void Resize(int handle) override { Show(ResizeCursor(handle)); }
  void Create() override { Show(kCreate); }
  void Cross() override { Show(kCrosshair); }
  void AddBefore() override { Show(kAddBefore); }
  void AddAfter() override { Show(kAddAfter); }
  void AddChild() override { Show(kAddChild); }
  void Poof() override { Show(kPoof); }
  void AddURL() override { Show(kAddURL); }

  static CursorID ResizeCursor(int handle);
  // The Qt shape standing in for a cursor; the arrow for numbers it does not know.
  static Qt::CursorShape ShapeFor(int cursorID);

 private:
  static void Show(int cursorID);
};
