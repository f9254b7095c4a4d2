/*
 * Checks that a contextual menu tracker pops up a menu, answers the chosen item with its menu and
 * command, and tells a press that turns into a drag from one that stays put. The first fixture
 * scripts the mouse and plays the user inside the pop-up: ThenChoose queues the choice, then Track
 * runs the pop-up that receives it, so the order of these two calls matters. The second fixture
 * sends real window events with time stamps of their own, to show that a move counts by when it
 * was made. Both drag checks depend on the test clock, which the tests set or advance by hand.
 */
#include "prefs/desktop/ContextualMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "foundation/seams/SNoMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/MenuResource.h"
#include "framework/PaneTest.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/SMouseDownEvent.h"
#include "platform/Port.h"
#include "prefs/desktop/ContextualMenuMac.h"
#include "prefs/desktop/TextTraits.h"
#include "support/FailureCode.h"
#include "support/ScriptedMouse.h"
#include "support/StampedMouse.h"

namespace {

constexpr ResIDT kMenuID = 3410;
constexpr CommandT kCopy = 3411;
constexpr ResIDT kTraits = 3412;
const SPoint kPress(100, 50);

class ContextualMenuTest : public PaneTest {
 protected:
  // The mouse is scripted as held down at kPress, because an unforced Track shows the menu only
  // while the button is down. Only the first item has a command, so the other two exercise the
  // synthetic ones.
  ContextualMenuTest() {
    MenuResource::Register(kMenuID, {"Context", {{"Copy", kCopy}, {"Other"}, {"Third"}}});
    menu_ = SMacMenu::FromResource(kMenuID);
    mouse_.Script({{kPress, true}});
  }

  // Plays the user in the next pop-up: notes its font size, moves down to the
  // item and chooses it (0: closes the menu without a choice).
  void ThenChoose(int item) {
    // The zero timer fires once an event loop runs, which is the loop of the pop-up inside Track.
    // Queue it before calling Track, and only for a Track that does pop up: otherwise it fires in
    // some later loop and fails there for want of a pop-up.
    QTimer::singleShot(0, [this, item] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      shownPixelSize_ = popup->font().pixelSize();
      if (item == 0) {
        popup->close();
        return;
      }
      // Items count from 1 and actions from 0, so item 3 is actions()[2]. Return then triggers the
      // active action, just as a key press by the user would.
      popup->setActiveAction(popup->actions()[item - 1]);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(popup, &press);
    });
  }

  // A press at kPress on tick 0.
  static SMouseDownEvent Press(std::uint16_t modifiers = 0) {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = modifiers;
    event.whereLocal = kPress;
    return event;
  }

  ScriptedMouseScope mouseScope_;
  // Refers into mouseScope_, which therefore has to be declared first.
  ScriptedMouse& mouse_ = mouseScope_.Mouse();
  std::unique_ptr<SMenu> menu_;
  // Stays at -1 until a pop-up was really seen, so a test can't pass on a size that nobody noted.
  int shownPixelSize_ = -1;
};

TEST_F(ContextualMenuTest, TrackAnswersTheChosenItemAndItsCommand) {
  ContextualMenu tracker(menu_.get());
  ThenChoose(1);
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, false), 1);
  EXPECT_EQ(tracker.ChosenMenu(), kMenuID);
  EXPECT_EQ(tracker.ChosenCommand(1), kCopy);
  EXPECT_TRUE(tracker.IsStaticCommand(tracker.ChosenCommand(1)));

  // An item without a command stands for its menu and place.
  ThenChoose(2);
  // "Other" was registered without a command, so the answer is made up from menu 3410 and place 2,
  // and IsStaticCommand must tell it from a real command such as kCopy.
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, false), 2);
  EXPECT_EQ(tracker.ChosenCommand(2), LCommander::SyntheticCommandForMenuItem(kMenuID, 2));
  EXPECT_FALSE(tracker.IsStaticCommand(tracker.ChosenCommand(2)));
  // Item 0 is the answer for no choice, and maps to no command rather than to a synthetic one.
  EXPECT_EQ(tracker.ChosenCommand(0), cmd_Nothing);
}

TEST_F(ContextualMenuTest, ClosingTheMenuChoosesNothing) {
  ContextualMenu tracker(menu_.get());
  ThenChoose(0);
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, false), 0);
  EXPECT_EQ(tracker.ChosenMenu(), 0);
}

TEST_F(ContextualMenuTest, TheMenuShowsInTheTextTraitsFontForThePopUpOnly) {
  TextTraits traits;
  traits.style.font = "DejaVu Sans";
  traits.style.size = 19;
  TextTraits::Register(kTraits, traits);
  QMenu* qmenu = dynamic_cast<SMacMenu&>(*menu_).GetHandle();
  // The font is compared again after Track, since the traits may change the menu only while it is
  // up. A menu that kept 19 pixels would show that size wherever else it is used.
  const QFont before = qmenu->font();

  ContextualMenu tracker(menu_.get());
  ThenChoose(3);
  EXPECT_EQ(tracker.Track(SPoint(10, 10), kTraits, false), 3);
  EXPECT_EQ(shownPixelSize_, 19);
  EXPECT_EQ(qmenu->font(), before);
}

TEST_F(ContextualMenuTest, AfterTheReleaseOnlyAForcedTrackPopsUp) {
  // The button is already up at the first look, so the unforced Track answers 0 without a pop-up;
  // that is why no choice is queued for it. The forced one ignores the button and does need a
  // ThenChoose.
  mouse_.Script({{kPress, false}});
  ContextualMenu tracker(menu_.get());
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, false), 0);
  ThenChoose(1);
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, true), 1);
}

TEST_F(ContextualMenuTest, WithoutAMenuNothingPopsUp) {
  ContextualMenu tracker(nullptr);
  // Forced, so that the missing menu is the reason for the 0 and not the state of the mouse.
  EXPECT_EQ(tracker.Track(SPoint(10, 10), -1, true), 0);
  EXPECT_EQ(tracker.ChosenCommand(1), cmd_Nothing);
}

TEST_F(ContextualMenuTest, AMenuWithoutAPlatformMenuIsAFailure) {
  // A menu object that exists but has no platform menu behind it raises kNilPointer, unlike a null
  // menu, which quietly answers 0.
  SNoMenu none;
  ContextualMenu tracker(&none);
  EXPECT_EQ(CodeOf([&] { tracker.Track(SPoint(10, 10), -1, true); }), kNilPointer);
}

TEST_F(ContextualMenuTest, TrackersShareOnePlatformHalf) {
  auto first = ContextualMenuMac::Shared();
  EXPECT_EQ(ContextualMenuMac::Shared(), first);
  // With no tracker alive, first is the only owner. The weak pointer expiring after the reset
  // shows that Shared itself doesn't keep the object alive.
  std::weak_ptr<ContextualMenuMac> gone = first;
  first.reset();
  EXPECT_TRUE(gone.expired());
}

struct MoveCase {
  const char* name;
  SPoint to;
  bool moved;
};

// The still zone around the press at (100, 50) is half open: x from 96 up to but not including
// 104, y from 46 up to but not including 54. So 4 left (96) is still inside, while 4 right (104)
// is already a drag; up and down behave the same way.
TEST_F(ContextualMenuTest, APressBecomesADragWhenTheMouseLeavesFourPixelsAround) {
  const MoveCase cases[] = {
      {"5 right", {105, 50}, true}, {"5 left", {95, 50}, true},    {"5 down", {100, 55}, true},
      {"5 up", {100, 45}, true},    {"3 right", {103, 50}, false}, {"3 up", {100, 47}, false},
      {"4 right", {104, 50}, true}, {"4 down", {100, 54}, true},   {"4 left", {96, 50}, false},
      {"4 up", {100, 46}, false},
  };
  for (const MoveCase& c : cases) {
    // Each case starts again at tick 0, the time of the press, so ticks spent in earlier cases
    // don't use up its limit of 20.
    clock_.SetTicks(0);
    mouse_.Script({{kPress, true}, {kPress, true}, {c.to, true}});
    EXPECT_EQ(ContextualMenu::CheckMouseMoved(Press(), 20), c.moved) << c.name;
  }
}

TEST_F(ContextualMenuTest, AMouseHeldStillIsNoDragOnceTheTimeIsUp) {
  clock_.SetTicks(0);
  EXPECT_FALSE(ContextualMenu::CheckMouseMoved(Press(), 20));
  // The wait ends only when more than the limit has passed, hence 21 ticks for a limit of 20.
  // DelayedTicks keeps adding up across SetTicks, so the second call's 61 (2 x 30 + 1) comes on
  // top of these 21.
  EXPECT_EQ(clock_.DelayedTicks(), 21u);
  // No limit given: twice the double-click time (30 ticks).
  clock_.SetTicks(0);
  EXPECT_FALSE(ContextualMenu::CheckMouseMoved(Press(), 0));
  EXPECT_EQ(clock_.DelayedTicks(), 21u + 61u);
}

TEST_F(ContextualMenuTest, AMoveAfterTheTimeIsUpIsNoDrag) {
  clock_.SetTicks(0);
  // Thirty still steps outlast the limit of 20 ticks, so the step 20 pixels away comes too late to
  // be seen.
  std::vector<ScriptedMouse::Step> steps(30, {kPress, true});
  steps.push_back({SPoint(120, 50), true});
  mouse_.Script(steps);
  EXPECT_FALSE(ContextualMenu::CheckMouseMoved(Press(), 20));
}

TEST_F(ContextualMenuTest, AReleaseOrAControlPressIsNoDrag) {
  mouse_.Script({{kPress, true}, {kPress, false}});
  EXPECT_FALSE(ContextualMenu::CheckMouseMoved(Press(), 20));

  // The mouse is already 30 pixels away, which would be a drag without the Control key.
  mouse_.Script({{SPoint(130, 50), true}});
  EXPECT_FALSE(ContextualMenu::CheckMouseMoved(Press(EventRecord::kControlKey), 20));
  // Looks keeps counting across Script: both looks belong to the first call, which saw the button
  // down and then up.
  EXPECT_EQ(mouse_.Looks(), 2u) << "a Control-press does not look at the mouse";
}

// The platform's mouse, on a window of the offscreen platform: presses,
// moves and releases that carry the desktop's times, the program busy (its
// clock past the limit since it took the press) until they reach it.
class ContextualMenuHeldPressTest : public PaneTest {
 protected:
  static constexpr int kLimit = 20;
  const QPoint kAt{10, 10};

  // An event holds the delay in milliseconds before it is sent, its type, its offset from the
  // press, and the milliseconds after the press at which it claims to have been made. {100,
  // MouseMove, away, 40} thus arrives late but was made early.
  struct Case {
    const char* name;
    std::vector<StampedMouse::Event> events;
    bool drag;
  };

  ContextualMenuHeldPressTest() {
    const QPoint origin = mouse_.Window().mapToGlobal(QPoint(0, 0));
    // The port's origin is the window's place on the screen, so that global mouse points turn into
    // the same window coordinates that Press puts in whereLocal.
    port_ = std::make_unique<StPort>(nullptr, SPoint(origin.x(), origin.y()));
  }

  // The event at the window's point, made that long after the press.
  void Send(QEvent::Type type, QPoint at, ulong madeMs) {
    mouse_.Send(type, mouse_.Window().mapToGlobal(at), madeMs);
  }

  // The press as the program takes it, stamped by its clock, which then runs
  // past the limit before the press is followed.
  SMouseDownEvent Press() {
    SMouseDownEvent press;
    press.record = mouse_.Press(mouse_.Window().mapToGlobal(kAt));
    press.whereLocal = SPoint(kAt.x(), kAt.y());
    clock_.AdvanceTicks(kLimit + 10);
    return press;
  }

  StampedMouse mouse_;
  std::unique_ptr<StPort> port_;
};

// With ticks of a sixtieth of a second, the limit of 20 is about 333 ms: moves made 40 or 60 ms
// after the press are in time, one made at 600 ms is not. Order counts too, as a release made at
// 50 ms ends the press before a move at 60 ms.
TEST_F(ContextualMenuHeldPressTest, APressIsJudgedByWhenThePersonMovedNotWhenTheProgramLooked) {
  const QPoint away(10, 0);
  const Case cases[] = {
      {"moved in time, taken late", {{100, QEvent::MouseMove, away, 40}}, true},
      {"moved in time and released, taken late together",
       {{100, QEvent::MouseMove, away, 40}, {100, QEvent::MouseButtonRelease, away, 80}},
       true},
      {"a small move in time, then a move in time taken late",
       {{0, QEvent::MouseMove, QPoint(2, 0), 20}, {100, QEvent::MouseMove, away, 60}},
       true},
      {"moved after the time is up, taken at once", {{0, QEvent::MouseMove, away, 600}}, false},
      {"a quick click: released before the move", {{0, QEvent::MouseButtonRelease, {}, 50}, {0, QEvent::MouseMove, away, 60}}, false},
      {"held still: nothing comes", {}, false},
  };
  for (const Case& c : cases) {
    const SMouseDownEvent press = Press();
    mouse_.SendLater(c.events);
    EXPECT_EQ(ContextualMenu::CheckMouseMoved(press, kLimit), c.drag) << c.name;
    // Lets events due after 100 ms arrive even if the check has already returned, then releases
    // the button, so that nothing of this case leaks into the next press.
    QTest::qWait(150);
    Send(QEvent::MouseButtonRelease, kAt, 1000);
  }
}

}  // namespace
