// Where a new window opens. Windows made from the same resource would open one
// exactly over the other, and over the toolbar that floats along the top of
// the screen: a new window is moved below the windows it must keep clear of
// (those named with KeepClear, while shown), then stepped down and
// right past every open window whose top left it would hide, so that each
// earlier window's title still shows. A window that would leave the usable
// area at the foot is made shorter; when even that fails the steps start over
// at the first place.
#pragma once

#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class LWindow;

class WindowPlacement {
 public:
  // The step from one window to the next, across and down.
  static constexpr std::int32_t kStep = 22;
  // The room left below a window kept clear, for the new window's title bar.
  static constexpr std::int32_t kClearance = 28;
  // A window is made no shorter than this to stay within the usable area.
  static constexpr std::int32_t kShortest = 200;

  // The content bounds for a new window whose resource gives `bounds`: clear
  // of the rectangles to keep clear, off the top left corners of the open
  // windows' contents, within `available` as far as stepping goes.
  static SRect Place(SRect bounds, const SRect& available, const std::vector<SRect>& keepClear,
                     const std::vector<SPoint>& openCorners);

  // Moves (and if need be shortens) the window, not yet shown, to its place
  // among the program's other windows on its screen.
  static void PlaceNew(LWindow& window);
  // Moves a window put at a place of its own (a dialog or a palette about to
  // show, the map a tutorial places) below the windows kept clear that it
  // would cover.
  static void MoveClear(LWindow& window);
  // Names a window that new windows open clear of while it shows (the
  // toolbar), or takes the name back before the window goes.
  static void KeepClear(const LWindow* window, bool keep);
};
