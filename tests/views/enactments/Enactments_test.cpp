#include <gtest/gtest.h>

#include <QColor>

#include <vector>

#include "support/FakeClock.h"
#include "views/ViewsTest.h"
#include "views/enactments/FadeEnactments.h"
#include "views/enactments/FakeEnactedPane.h"
#include "views/enactments/GoInsideEnactment.h"
#include "views/enactments/GoUpEnactment.h"
#include "views/enactments/ScaleEnactment.h"
#include "views/enactments/ScrollEnactment.h"
#include "views/enactments/SlideEnactment.h"
#include "views/enactments/URLEnactment.h"

namespace {

using views_test::FakeEnactedPane;
using views_test::PaneState;

// A view whose map pane is the fake.
class StagedView : public RecordingView {
 public:
  StagedView(std::vector<std::string>& log, LCommander* super, FakeEnactedPane& pane)
      : RecordingView("staged", log, super), pane_(pane) {}
  ViewMapPane* GetMapPane() const override { return &pane_; }

 private:
  FakeEnactedPane& pane_;
};

class EnactmentTest : public ViewsTest {
 protected:
  EnactmentTest() {
    view = new StagedView(log, document.get(), pane);
    view->ForHypertext(model);
    view->SetParent(projects);
  }

  // A fresh pane state for the next case.
  void Reset() {
    pane.shown = PaneState();
    pane.frames.clear();
    pane.showTicks = 0;
    pane.drawTicks = 0;
  }

  FakeClockScope clockScope{STime()};
  FakeClock& clock = clockScope.Clock();
  FakeEnactedPane pane{clock};
  StagedView* view;
};

TEST_F(EnactmentTest, ZoomEasesToTheTargetAndEndsAsAnInstantChangeWould) {
  struct Case {
    bool visible;
    bool canAnimate;
    std::uint32_t showTicks;  // how long showing a frame takes
    std::size_t frames;
  };
  const std::vector<Case> cases = {
      {true, true, 0, 10},
      {false, true, 0, 1},  // a hidden pane jumps at once
      {true, false, 0, 1},  // so does a pane too slow to animate
      {true, true, 20, 3},  // 20 ticks a frame: step 5, frames 1, 6 and the last
  };
  PaneState instant;
  instant.scale = 72;
  instant.scroll = SPoint(200, 80);
  for (const Case& c : cases) {
    Reset();
    pane.visible = c.visible;
    pane.canAnimateScale = c.canAnimate;
    pane.showTicks = c.showTicks;
    pane.shown.scale = 36;
    pane.shown.scroll = SPoint(100, 40);
    pane.endedScales = 0;
    ScaleEnactment(view, 72, 36).Run();
    EXPECT_EQ(pane.frames.size(), c.frames) << c.visible << c.canAnimate << c.showTicks;
    EXPECT_EQ(pane.shown, instant);
    EXPECT_EQ(pane.endedScales, 1);
  }
  // The scale eases in: (i/N)² of the way at frame i.
  Reset();
  pane.shown.scale = 36;
  ScaleEnactment(view, 72, 36).Run();
  ASSERT_EQ(pane.frames.size(), 10u);
  EXPECT_DOUBLE_EQ(pane.frames[0].scale, 36 + 36 * 0.01);
  EXPECT_DOUBLE_EQ(pane.frames[4].scale, 36 + 36 * 0.25);
}

TEST_F(EnactmentTest, ZoomWithoutAViewPlaysOnTheStageItIsGiven) {
  FakeEnactedPane stage(clock);
  stage.shown.scroll = SPoint(30, 60);
  ScaleEnactment zoom(nullptr, 12, 36);
  zoom.Run();  // no stage yet: nothing happens
  EXPECT_EQ(stage.endedScales, 0);
  zoom.SetStage(&stage);
  zoom.Run();
  EXPECT_EQ(stage.shown.scale, 12);
  EXPECT_EQ(stage.shown.scroll, SPoint(10, 20));
  EXPECT_EQ(stage.endedScales, 1);
  // A start scale of 0 would divide the scroll position by zero.
  ScaleEnactment broken(nullptr, 12, 0);
  broken.SetStage(&stage);
  broken.Run();
  EXPECT_EQ(stage.endedScales, 1);
}

TEST_F(EnactmentTest, SmoothScrollTakesTwoToSixtyStepsAndEndsAtTheTarget) {
  struct Case {
    SPoint target;
    SPoint offset;
    std::uint32_t showTicks;
    std::size_t frames;
    SPoint end;
  };
  const std::vector<Case> cases = {
      {SPoint(20, 0), SPoint(), 0, 2, SPoint(20, 0)},       // under 36 pixels: still 2
      {SPoint(0, 360), SPoint(), 0, 20, SPoint(0, 360)},    // one step per 18 pixels
      {SPoint(2000, 0), SPoint(), 0, 60, SPoint(2000, 0)},  // at most 60
      {SPoint(400, 300), SPoint(40, 30), 0, 25, SPoint(360, 270)},
      // 3 ticks a frame: steps of 5 from the second frame on, and the last.
      {SPoint(0, 360), SPoint(), 3, 5, SPoint(0, 360)},
  };
  for (const Case& c : cases) {
    Reset();
    pane.showTicks = c.showTicks;
    ScrollEnactment scroll(view, c.target, SPoint(), c.offset);
    scroll.Run();
    EXPECT_EQ(pane.frames.size(), c.frames) << c.target.h << "," << c.target.v;
    EXPECT_EQ(pane.shown.scroll, c.end);
  }
  Reset();
  ScrollEnactment(view, SPoint(0, 90), SPoint(0, 0), SPoint()).Run();
  std::vector<int> steps;
  for (const PaneState& frame : pane.frames) steps.push_back(frame.scroll.v);
  EXPECT_EQ(steps, (std::vector<int>{18, 36, 54, 72, 90}));
}

TEST_F(EnactmentTest, SlideShiftsTheNotesFartherEachFrameAndLeavesThemToTheLayout) {
  struct Case {
    int distance;
    std::vector<int> shifts;
  };
  const std::vector<Case> cases = {
      {15, {2, 5, 8, 11, 15}},
      {-15, {-2, -5, -8, -11, -15}},
      {30, {4, 10, 16, 22, 30}},
  };
  for (const Case& c : cases) {
    Reset();
    pane.enactingFrames = 0;
    SlideEnactment(view, {alpha, task}, c.distance).Run();
    std::vector<int> alphaShifts;
    for (const PaneState& frame : pane.frames) {
      alphaShifts.push_back(frame.shifts.at(alpha));
      EXPECT_EQ(frame.shifts.at(task), frame.shifts.at(alpha));
    }
    EXPECT_EQ(alphaShifts, c.shifts) << c.distance;
    EXPECT_EQ(pane.enactingFrames, 5);
    EXPECT_EQ(pane.shown.shifts, (std::map<const Node*, int>{{alpha, 0}, {task, 0}}));
  }
}

TEST_F(EnactmentTest, FadesStepEvenlyEveryTwoTicksToTheirTarget) {
  Reset();
  const uint64_t before = clock.DelayedTicks();
  HoverEnactment(view, true).Run();
  std::vector<double> hover;
  for (const PaneState& frame : pane.frames) hover.push_back(frame.hover);
  EXPECT_EQ(hover, (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0}));
  // Drawing takes no time here, so each frame waits out its two ticks.
  EXPECT_EQ(clock.DelayedTicks() - before, 10u);

  HoverEnactment(view, false).Run();
  EXPECT_EQ(pane.shown.hover, 0);

  Reset();
  pane.shown.neighborhood = 0.3;
  NeighborhoodEnactment(view, 0.9).Run();
  ASSERT_EQ(pane.frames.size(), 5u);
  EXPECT_DOUBLE_EQ(pane.frames[0].neighborhood, 0.42);
  EXPECT_EQ(pane.shown.neighborhood, 0.9);

  // A pane that shows no neighbourhoods has none to fade.
  Reset();
  pane.neighborhoods = false;
  NeighborhoodEnactment(view, 1).Run();
  EXPECT_TRUE(pane.frames.empty());
  EXPECT_EQ(pane.shown.neighborhood, 0);
}

TEST_F(EnactmentTest, GoingInsideGrowsTheNotesImageAndSkipsFramesWhenSlow) {
  struct Case {
    SRect note;
    bool offscreenFails;
    std::uint32_t showTicks;
    std::size_t frames;
  };
  const std::vector<Case> cases = {
      {SRect(90, 45, 110, 55), false, 0, 10},
      {SRect(90, 45, 110, 55), false, 5, 6},  // slow drawing: frames 1, 2, 4, 6, 8, 10
      {SRect(), false, 0, 0},                 // no rectangle: nothing drawn
      {SRect(90, 45, 110, 55), true, 0, 0},   // no image: nothing drawn
  };
  for (const Case& c : cases) {
    Reset();
    pane.noteRects[alpha] = c.note;
    pane.offscreenFails = c.offscreenFails;
    pane.showTicks = c.showTicks;
    pane.image.fill(Qt::white);
    GoInsideEnactment inside(view, alpha);
    inside.Run();
    EXPECT_EQ(pane.frames.size(), c.frames) << c.showTicks;
    EXPECT_TRUE(pane.lastOffscreen.expired());
    if (c.frames == 0) {
      EXPECT_EQ(pane.Pixel(100, 50), QColor(Qt::white).rgb());
      continue;
    }
    // The last frame is the note grown by 2·32 across and 32 down, clipped to
    // the pane: red reaches the pane's edges at the side, and 13 pixels down.
    EXPECT_EQ(inside.FrameRect(10), SRect(26, 13, 174, 87));
    EXPECT_EQ(pane.Pixel(27, 14), QColor(Qt::red).rgb());
    EXPECT_EQ(pane.Pixel(173, 86), QColor(Qt::red).rgb());
    EXPECT_EQ(pane.Pixel(20, 50), QColor(Qt::white).rgb());
    EXPECT_EQ(pane.Pixel(100, 5), QColor(Qt::white).rgb());
  }
}

TEST_F(EnactmentTest, GoingUpFramesTheMapCloserToItsCentreEachFrame) {
  pane.keepShots = true;
  const uint64_t before = clock.DelayedTicks();
  GoUpEnactment up(view);
  up.Run();
  EXPECT_EQ(pane.frames.size(), 10u);
  EXPECT_EQ(pane.drawn, 10);
  EXPECT_EQ(pane.refreshesDropped, 1);
  // Frame i is in by i²/201 of the pane each way: just short of the centre at 10.
  EXPECT_EQ(up.FrameRect(1), SRect(1, 0, 199, 100));
  EXPECT_EQ(up.FrameRect(5), SRect(25, 12, 175, 88));
  EXPECT_EQ(up.FrameRect(9), SRect(81, 40, 119, 60));
  const QImage& fifth = pane.shots.at(4);
  EXPECT_NEAR(qRed(fifth.pixel(25, 50)), 0x90, 1);
  EXPECT_NEAR(qRed(fifth.pixel(100, 12)), 0x90, 1);
  EXPECT_EQ(fifth.pixel(40, 50), QColor(Qt::white).rgb());
  EXPECT_EQ(fifth.pixel(10, 50), QColor(Qt::white).rgb());
  // Nothing waits between frames.
  EXPECT_EQ(clock.DelayedTicks(), before);

  // A view of the root cannot go up.
  Reset();
  pane.drawn = 0;
  view->SetParent(root);
  GoUpEnactment(view).Run();
  EXPECT_TRUE(pane.frames.empty());
  EXPECT_EQ(pane.drawn, 0);
}

TEST_F(EnactmentTest, AnAddressShrinksOntoItsPointAndThePaneComesBack) {
  URLEnactment url(view, SPoint(100, 50), "https://example.org");
  url.Run();
  EXPECT_EQ(pane.frames.size(), 20u);  // the text, then the pane back, each frame
  EXPECT_TRUE(pane.lastOffscreen.expired());
  EXPECT_EQ(pane.refreshed, 1);
  struct Case {
    int frame;
    SRect rect;
    PColor color;
  };
  const std::vector<Case> cases = {
      {0, SRect(100 - 325, 50 - 65, 100 + 325, 50 + 65), PColor::Gray(12)},
      {5, SRect(100 - 200, 50 - 40, 100 + 200, 50 + 40), PColor::Gray(9)},
      {10, SRect(100 - 75, 50 - 15, 100 + 75, 50 + 15), PColor::Gray(6)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(url.GetRect(c.frame), c.rect) << c.frame;
    EXPECT_EQ(url.GetColor(c.frame), c.color) << c.frame;
  }
  // What stays is the pane's copy with its teal frame, the text erased.
  EXPECT_EQ(pane.Pixel(100, 50), QColor(Qt::blue).rgb());
  bool teal = false;
  for (int x = 8; x <= 12; ++x) teal = teal || qGreen(pane.Pixel(x, 50)) > 0x30;
  EXPECT_TRUE(teal);

  // Without its copy of the pane the address does not fly, and the pane is
  // left as it was.
  Reset();
  pane.refreshed = 0;
  pane.offscreenFails = true;
  pane.image.fill(Qt::white);
  URLEnactment(view, SPoint(100, 50), "https://example.org").Run();
  EXPECT_TRUE(pane.frames.empty());
  EXPECT_EQ(pane.refreshed, 0);
  EXPECT_EQ(pane.Pixel(100, 50), QColor(Qt::white).rgb());
}

}  // namespace
