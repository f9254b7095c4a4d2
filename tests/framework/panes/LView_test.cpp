/*
 * Checks the geometry and the tree of views: frames in each coordinate system, scrolling, edges
 * bound to the super view, lookup by id or by point, and lifetime. Local coordinates are those of
 * a view's image, port coordinates those of the window, global ones those of the screen, and the
 * scroll position links the first two. Many checks compare a pane's own answer with its Qt widget,
 * because the two must move, hide and disable together. Some tests use a fixture with one scrolled
 * view, the others build their own tree in a fresh window.
 */
#include "framework/panes/LView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWidget>

#include "framework/PaneTest.h"
#include "framework/RecordingPane.h"

using testing::ElementsAre;

namespace {

// Adds width and height by hand because QRect's right() and bottom() lie one pixel inside, while
// SRect edges are exclusive. The result is relative to the parent widget, not to the window.
SRect Geometry(const LPane* pane) {
  const QRect r = pane->GetWidget()->geometry();
  return SRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

SRect PortFrame(const LPane* pane) {
  SRect frame;
  pane->CalcPortFrameRect(frame);
  return frame;
}

SRect LocalFrame(const LPane* pane) {
  SRect frame;
  pane->CalcLocalFrameRect(frame);
  return frame;
}

// A window at (100, 80) holding a view (image 1000 x 800, scrolled to
// (50, 40)) that holds a pane on its image.
class ViewGeometryTest : public PaneTest {
 protected:
  // The view's frame is 200 x 200 and smaller than its image, which leaves room to scroll by 800
  // and 600.
  ViewGeometryTest() {
    window = MakeWindow(SRect(100, 80, 500, 380));
    SViewInfo image;
    image.imageWidth = 1000;
    image.imageHeight = 800;
    image.scrollPosition = SPoint(50, 40);
    view = new LView(Info(1, SRect(20, 30, 220, 230), window), image);
    pane = new LPane(Info(2, SRect(100, 100, 150, 140), view));
  }

  LWindow* window;
  LView* view;
  LPane* pane;
};

// From image to port, add the view's corner and take off its scroll position: the pane's left is
// 100 + 20 - 50 = 70 and its top 100 + 30 - 40 = 90. Its widget sits inside the view's widget, so
// there the corner drops out: (50, 60).
TEST_F(ViewGeometryTest, FramesInEachCoordinateSystem) {
  EXPECT_EQ(PortFrame(view), SRect(20, 30, 220, 230));
  EXPECT_EQ(LocalFrame(view), SRect(50, 40, 250, 240));  // the view's own image
  EXPECT_EQ(PortFrame(pane), SRect(70, 90, 120, 130));
  EXPECT_EQ(LocalFrame(pane), SRect(100, 100, 150, 140));  // its view's image
  EXPECT_EQ(Geometry(view), SRect(20, 30, 220, 230));
  EXPECT_EQ(Geometry(pane), SRect(50, 60, 100, 100));

  // Goes out to the screen and back: (100, 100) in the image, (70, 90) in the port, (170, 170)
  // with the window's corner (100, 80) added. The way back must end at the starting point.
  SPoint point(100, 100);
  pane->LocalToPortPoint(point);
  EXPECT_EQ(point, SPoint(70, 90));
  pane->PortToGlobalPoint(point);
  EXPECT_EQ(point, SPoint(170, 170));
  pane->GlobalToPortPoint(point);
  pane->PortToLocalPoint(point);
  EXPECT_EQ(point, SPoint(100, 100));
  // The image's point (0, 0) on the screen, which scrolling moves outside the frame: 100 + 20 - 50
  // and 80 + 30 - 40.
  EXPECT_EQ(pane->LocalOriginOnScreen(), SPoint(70, 70));
}

// The pane covers 70 to 120 by 90 to 130 in the port. Left and top belong to it, right and bottom
// do not, so two panes that touch never share a point.
TEST_F(ViewGeometryTest, FramesAreHalfOpen) {
  EXPECT_TRUE(pane->PointIsInFrame(70, 90));
  EXPECT_TRUE(pane->PointIsInFrame(119, 129));
  EXPECT_FALSE(pane->PointIsInFrame(120, 100));
  EXPECT_FALSE(pane->PointIsInFrame(100, 130));
}

TEST_F(ViewGeometryTest, ScrollingMovesTheSubPanesWithTheImage) {
  // The position grows by (10, 20) and the panes move the other way, from (70, 90) to (60, 70).
  // Their local frames stay, since they are fixed to the image.
  view->ScrollImageBy(10, 20, false);
  EXPECT_EQ(view->GetScrollPosition(), SPoint(60, 60));
  EXPECT_EQ(PortFrame(pane), SRect(60, 70, 110, 110));
  EXPECT_EQ(Geometry(pane), SRect(40, 40, 90, 80));
  EXPECT_EQ(LocalFrame(pane), SRect(100, 100, 150, 140));

  view->ScrollImageTo(0, 0, false);
  EXPECT_EQ(PortFrame(pane), SRect(120, 130, 170, 170));
}

TEST_F(ViewGeometryTest, PinnedScrollingStaysWithinTheImage) {
  struct Case {
    SPoint from;
    SPoint by;
    bool scrolls;
    SPoint to;
  };
  // The frame is 200 x 200: the image scrolls from (0, 0) to (800, 600).
  const Case cases[] = {
      {{0, 0}, {-10, -10}, false, {0, 0}},  {{0, 0}, {900, 0}, true, {800, 0}},
      {{0, 0}, {0, 700}, true, {0, 600}},   {{800, 600}, {5, 5}, false, {800, 600}},
      {{50, 40}, {-60, 10}, true, {0, 50}}, {{50, 40}, {30, -20}, true, {80, 20}},
  };
  // ScrollImageTo does not pin, so it can set any starting position. Each axis is then pinned by
  // itself: from (50, 40) by (-60, 10), the first stops at 0 and the second reaches 50. The result
  // is true when the position changed at all, even by less than was asked.
  for (const Case& c : cases) {
    view->ScrollImageTo(c.from.h, c.from.v, false);
    EXPECT_EQ(view->ScrollPinnedImageBy(c.by.h, c.by.v, false), c.scrolls);
    EXPECT_EQ(view->GetScrollPosition(), c.to) << c.by.h << "," << c.by.v;
  }
}

// Image minus frame is negative here, 150 - 200 and 100 - 200, and the upper limit must count as
// 0, or the image would be pushed to a negative position.
TEST_F(ViewGeometryTest, AnImageSmallerThanItsFrameDoesNotScroll) {
  view->ResizeImageTo(150, 100, false);
  view->ScrollImageTo(0, 0, false);
  EXPECT_FALSE(view->ScrollPinnedImageBy(20, 20, false));
  EXPECT_EQ(view->GetScrollPosition(), SPoint(0, 0));
}

TEST_F(ViewGeometryTest, ReconcilingScrollsBackWhatAGrownFrameWouldShowBeyondTheImage) {
  SViewInfo image;
  image.imageWidth = 300;
  image.imageHeight = 300;
  image.scrollPosition = SPoint(100, 100);
  image.reconcileOverhang = true;
  auto* reconciling = new LView(Info(3, SRect(0, 0, 200, 200), window), image);
  // The frame becomes 250 x 260 over an image of 300 x 300, so the furthest position is (50, 40)
  // and the old (100, 100) is pulled back to it.
  reconciling->ResizeFrameBy(50, 60, false);
  EXPECT_EQ(reconciling->GetScrollPosition(), SPoint(50, 40));
  // Without reconciling the position stays.
  view->ScrollImageTo(900, 700, false);
  view->ResizeFrameBy(50, 50, false);
  EXPECT_EQ(view->GetScrollPosition(), SPoint(900, 700));
}

// The bindings are left, top, right, bottom. An edge bound alone carries the pane along: right
// only moves 10 to 110 and keeps the width of 50. Two opposite edges stretch it, from 50 to 150
// wide. With neither bound, the pane stays where it was, as if bound at left and top.
TEST_F(PaneTest, BoundEdgesFollowTheirSuperViewsFrame) {
  struct Case {
    SBooleanRect bindings;
    SRect after;
  };
  // The window grows by 100 x 50.
  const Case cases[] = {
      {{false, false, false, false}, SRect(10, 10, 60, 40)},
      {{true, true, false, false}, SRect(10, 10, 60, 40)},
      {{false, false, true, false}, SRect(110, 10, 160, 40)},
      {{true, false, true, false}, SRect(10, 10, 160, 40)},
      {{false, false, false, true}, SRect(10, 60, 60, 90)},
      {{true, true, true, true}, SRect(10, 10, 160, 90)},
  };
  for (const Case& c : cases) {
    // Each case needs a new window, since the last one has already grown to 400 x 250.
    LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
    LPane* pane = new LPane(Info(1, SRect(10, 10, 60, 40), window, c.bindings));
    window->ResizeWindowTo(400, 250);
    EXPECT_EQ(pane->GetFrame(), c.after);
    EXPECT_EQ(Geometry(pane), c.after);
  }
}

// The search starts with the view itself and goes down, never up to its super view. With an id
// used twice the pane deeper in an earlier branch wins over the window's own later one.
TEST_F(PaneTest, PanesAreFoundByIdAtAnyDepth) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  auto* outer = new LView(Info(10, SRect(0, 0, 200, 200), window));
  auto* inner = new LView(Info(20, SRect(10, 10, 150, 150), outer));
  auto* deep = new LPane(Info(30, SRect(5, 5, 50, 50), inner));
  auto* twin = new LPane(Info(30, SRect(5, 5, 50, 50), window));
  auto* unnamed = new LPane(Info(kNoPaneID, SRect(0, 0, 10, 10), window));

  EXPECT_EQ(window->FindPaneByID(10), outer);
  EXPECT_EQ(window->FindPaneByID(20), inner);
  EXPECT_EQ(window->FindPaneByID(30), deep);  // depth first, in order of making
  EXPECT_EQ(inner->FindPaneByID(20), inner);
  EXPECT_EQ(inner->FindPaneByID(10), nullptr);
  EXPECT_EQ(window->FindPaneByID(99), nullptr);
  // A pane with this id does exist in the window, but the id means unnamed and must not match it.
  EXPECT_EQ(window->FindPaneByID(kNoPaneID), nullptr);
  (void)twin;
  (void)unnamed;
}

// Panes made later lie above earlier ones, so (60, 60), which is inside both, hits the upper one.
// Only direct sub panes are answered: (20, 20) gives the lower view and not the pane inside it.
TEST_F(PaneTest, TheUppermostVisibleSubPaneIsHit) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  window->Show();
  auto* lower = new LView(Info(1, SRect(0, 0, 100, 100), window));
  auto* upper = new LPane(Info(2, SRect(50, 50, 150, 150), window));
  new LPane(Info(3, SRect(10, 10, 40, 40), lower));

  EXPECT_EQ(window->FindSubPaneHitBy(60, 60), upper);
  EXPECT_EQ(window->FindSubPaneHitBy(20, 20), lower);
  EXPECT_EQ(window->FindSubPaneHitBy(250, 20), nullptr);
  upper->Hide();
  EXPECT_FALSE(upper->IsVisible());
  EXPECT_EQ(window->FindSubPaneHitBy(60, 60), lower);
}

// The pane itself is never hidden or disabled here; its answers change only through the window and
// the view, so it comes back as soon as they do.
TEST_F(PaneTest, VisibilityAndEnablingComeFromTheSuperViewsToo) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  auto* view = new LView(Info(1, SRect(0, 0, 100, 100), window));
  auto* pane = new LPane(Info(2, SRect(0, 0, 10, 10), view));
  EXPECT_FALSE(pane->IsVisible());  // the window is hidden
  window->Show();
  EXPECT_TRUE(pane->IsVisible());
  EXPECT_TRUE(pane->GetWidget()->isVisible());
  view->Hide();
  EXPECT_FALSE(pane->IsVisible());
  EXPECT_FALSE(pane->GetWidget()->isVisible());
  view->Show();
  view->Disable();
  EXPECT_FALSE(pane->IsEnabled());
  EXPECT_FALSE(pane->GetWidget()->isEnabled());
  view->Enable();
  EXPECT_TRUE(pane->IsEnabled());
}

// A view can count on its sub panes being finished when its own turn comes; among themselves they
// finish in the order they were made.
TEST_F(PaneTest, ViewsFinishTheirSubPanesBeforeThemselves) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  auto* outer = new RecordingPane(Info(1, SRect(0, 0, 200, 200), window), "outer", log);
  new RecordingPane(Info(2, SRect(0, 0, 50, 50), outer), "first", log);
  new RecordingPane(Info(3, SRect(50, 0, 100, 50), outer), "second", log);
  window->FinishCreate();
  EXPECT_THAT(log, ElementsAre("first finished", "second finished", "outer finished"));
}

TEST_F(PaneTest, AViewDeletesItsSubPanesAndAPaneLeavesItsView) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  auto* view = new LView(Info(1, SRect(0, 0, 200, 200), window));
  auto* kept = new LPane(Info(2, SRect(0, 0, 10, 10), view));
  auto* other = new LView(Info(3, SRect(0, 0, 10, 10), window));
  // Takes the pane off the old view's list as well as adding it to the new one; otherwise deleting
  // the old view would delete it too.
  kept->PutInside(other);
  new LPane(Info(4, SRect(0, 0, 10, 10), view));
  EXPECT_EQ(view->GetSubPanes().size(), 1u);
  delete view;
  EXPECT_EQ(window->FindPaneByID(4), nullptr);
  EXPECT_EQ(window->FindPaneByID(2), kept);
  EXPECT_EQ(kept->GetSuperView(), other);
  // A deleted pane must take itself off its view's list, or the view would delete it a second
  // time.
  delete kept;
  EXPECT_TRUE(other->GetSubPanes().empty());
}

}  // namespace
