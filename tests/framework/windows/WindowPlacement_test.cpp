/*
 * Runs a table of cases through WindowPlacement::Place, which takes a window's bounds, the screen,
 * rectangles to keep clear and the corners of open windows, and returns where the window goes.
 * Expected places use kClearance and kStep, so they follow those constants.
 */
#include "framework/windows/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A new window from a resource at (40, 60), 500 x 400, on a screen whose
// usable area is 1280 x 900, with the toolbar along the top from 40 to 80.
TEST(WindowPlacementTest, NewWindowsOpenBelowTheToolbarAndStepPastOpenWindows) {
  const SRect resource(40, 60, 540, 460);
  const SRect screen(0, 0, 1280, 900);
  const SRect toolbar(40, 40, 900, 80);
  // The toolbar ends at 80 and kClearance must stay free beneath it. A top of 90 is therefore
  // still too close and moves here, while a top already here stays.
  constexpr std::int32_t below = 80 + WindowPlacement::kClearance;
  constexpr std::int32_t step = WindowPlacement::kStep;
  struct Case {
    const char* what;
    SRect bounds;
    std::vector<SRect> keepClear;
    std::vector<SPoint> open;
    SRect placed;
  };
  // A corner counts as taken without an exact match: (45, 63) is only 5 and 3 away from (40, 60)
  // and causes a step. In the last case the window has 100 left beneath it, so it returns to its
  // first place although that is occupied.
  const Case cases[] = {
      {"alone", resource, {}, {}, resource},
      {"under the toolbar", resource, {toolbar}, {}, SRect(40, below, 540, below + 400)},
      {"beside the toolbar", SRect(1000, 60, 1200, 300), {toolbar}, {}, SRect(1000, 60, 1200, 300)},
      {"its title bar over the toolbar", SRect(40, 90, 540, 490), {toolbar}, {}, SRect(40, below, 540, below + 400)},
      {"its title bar clear of the toolbar", SRect(40, below, 540, below + 400), {toolbar}, {},
       SRect(40, below, 540, below + 400)},
      {"over an open window", resource, {toolbar}, {SPoint(40, below)},
       SRect(40 + step, below + step, 540 + step, below + step + 400)},
      {"over two open windows, one a step down", resource, {toolbar},
       {SPoint(40, below), SPoint(40 + step, below + step)},
       SRect(40 + 2 * step, below + 2 * step, 540 + 2 * step, below + 2 * step + 400)},
      {"near an open window's corner", resource, {}, {SPoint(45, 63)},
       SRect(40 + step, 60 + step, 540 + step, 460 + step)},
      {"a step away from an open window", resource, {}, {SPoint(40 + step, 60 + step)}, resource},
      {"reaching below the screen, shortened", SRect(40, 600, 540, 1000), {}, {}, SRect(40, 600, 540, 900)},
      {"stepped off the screen, back at the first place", SRect(40, 600, 540, 800), {},
       {SPoint(40, 600), SPoint(40 + step, 600 + step), SPoint(40 + 2 * step, 600 + 2 * step),
        SPoint(40 + 3 * step, 600 + 3 * step), SPoint(40 + 4 * step, 600 + 4 * step)},
       SRect(40, 600, 540, 800)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlacement::Place(c.bounds, screen, c.keepClear, c.open), c.placed) << c.what;
  }
}

}  // namespace
