/*
 * Checks the progress window that a StPlacard guard keeps on the screen for as long as it lives:
 * its texts, its bar, how often it draws and what its end restores. Drawing is limited by time, so
 * the tests move a clock of their own by exact numbers of ticks and count paint events. The last
 * test swaps the placard's resource for incomplete ones and has to put the standard one back.
 */
#include "framework/windows/StPlacard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "foundation/core/Failure.h"
#include "framework/windows/CPlacard.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LStaticText.h"
#include "framework/PaneTest.h"
#include "framework/windows/StandardWindows.h"
#include "framework/windows/UDesktop.h"
#include "platform/Port.h"

namespace {

// Counts the times a widget is drawn.
class PaintCounter : public QObject {
 public:
  // The counter sees events only from here on, so whatever was drawn before is not counted. Qt
  // drops the filter by itself when the counter is destroyed.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget, which then draws as usual; true would swallow the
    // paint.
    return false;
  }
};

// The cast is there because the lookup is not offered on a const placard; nothing is changed
// through it. The pane has to exist and be a static text, as the result is used unchecked.
std::string Text(const CPlacard* placard, PaneIDT pane) {
  return dynamic_cast<LStaticText*>(const_cast<CPlacard*>(placard)->FindPaneByID(pane))->GetText();
}

using PlacardTest = PaneTest;

TEST_F(PlacardTest, APlacardShowsWhileItsGuardLivesAndAdvances) {
  const std::size_t windows = UDesktop::GetWindows().size();
  {
    StPlacard placard("Saving...");
    const CPlacard* window = placard.GetPlacard();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(Text(window, CPlacard::kTitlePane), "Saving...");
    LProgressBar* bar = window->GetProgressBar();
    EXPECT_EQ(bar->GetValue(), 0);

    placard.SetRange(0, 6);
    EXPECT_EQ(bar->GetMinValue(), 0);
    EXPECT_EQ(bar->GetMaxValue(), 6);
    for (int step = 0; step < 6; ++step) placard.Bump(1);
    EXPECT_EQ(bar->GetValue(), 6);
    placard.Bump(1);  // the bar stops at its maximum
    EXPECT_EQ(bar->GetValue(), 6);
    placard.SetValue(3);
    EXPECT_EQ(bar->GetValue(), 3);

    placard.Subtitle("notes.xml");
    EXPECT_EQ(Text(window, CPlacard::kSubtitlePane), "notes.xml");
    placard.ChangeTitle("Saving backup...");
    EXPECT_EQ(Text(window, CPlacard::kTitlePane), "Saving backup...");
    placard.SetTitle("Loading...");
    EXPECT_EQ(Text(window, CPlacard::kTitlePane), "Loading...");
    // SetTitle starts the placard over: the bar stood at 3 and is back at 0.
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(UDesktop::GetWindows().size(), windows + 1);
  }
  EXPECT_EQ(UDesktop::GetWindows().size(), windows);
}

TEST_F(PlacardTest, AHiddenPlacardWaitsForItsTitle) {
  StPlacard placard;
  EXPECT_FALSE(placard.GetPlacard()->IsVisible());
  placard.SetTitle("Importing...");
  EXPECT_TRUE(placard.GetPlacard()->IsVisible());
}

TEST_F(PlacardTest, BumpingDrawsAtMostOnceATick) {
  StPlacard placard("Resolving aliases...");
  placard.SetRange(0, 1000);
  // Attached once the placard is up, so that its first drawing stays out of the count.
  PaintCounter counter(placard.GetPlacard()->GetProgressBar()->GetWidget());
  clock_.AdvanceTicks(100);
  // The clock stands still during these 100 bumps, so the first one draws and the other 99 only
  // add to the value.
  for (int i = 0; i < 100; ++i) placard.Bump(1);
  EXPECT_EQ(counter.paints, 1);
  clock_.AdvanceTicks(15);
  placard.Bump(1);
  EXPECT_EQ(counter.paints, 1);
  // 15 ticks after the last drawing were too few; this one makes 16, and the next bump draws. No
  // step is lost by not drawing: 100 + 1 + 1 gives the 102 below.
  clock_.AdvanceTicks(1);
  placard.Bump(1);
  EXPECT_EQ(counter.paints, 2);
  EXPECT_EQ(placard.GetPlacard()->GetProgressBar()->GetValue(), 102);
}

TEST_F(PlacardTest, TextsRedrawTheWholePlacardOnlyAfterAQuarterSecond) {
  StPlacard placard("Exporting...");
  CPlacard* window = placard.GetPlacard();
  // Sets the count of ticks to zero, so that the steps below are measured from a known moment.
  window->NoteRedraw();
  clock_.AdvanceTicks(15);
  placard.Subtitle("one");
  // Still 15, so the new subtitle did not redraw the placard. One tick later the same call does,
  // and the count returns to 0.
  EXPECT_EQ(window->TicksSinceRedraw(), 15u);
  clock_.AdvanceTicks(1);
  placard.Subtitle("two");
  EXPECT_EQ(window->TicksSinceRedraw(), 0u);
  clock_.AdvanceTicks(16);
  placard.ChangeTitle("Exporting again...");
  EXPECT_EQ(window->TicksSinceRedraw(), 0u);
}

TEST_F(PlacardTest, TheIndeterminateBarMovesWhenGivenTime) {
  StPlacard placard("Fetching...");
  LProgressBar* bar = placard.GetPlacard()->GetProgressBar();
  placard.SetIndeterminate(true);
  EXPECT_TRUE(bar->IsIndeterminate());
  EXPECT_TRUE(bar->IsIdling());
  // Stopping the idling leaves Tick as the one thing that moves the bar, so the single paint
  // counted below is its doing.
  placard.Stop();
  EXPECT_FALSE(bar->IsIdling());
  PaintCounter counter(bar->GetWidget());
  placard.Tick();
  EXPECT_EQ(counter.paints, 1);
  placard.Start();
  EXPECT_TRUE(bar->IsIdling());
}

TEST_F(PlacardTest, ThePortGetsItsColoursBack) {
  StPort port(nullptr);
  Port::Current().foreground = PColor(0x1111, 0x2222, 0x3333);
  {
    StPlacard placard("Working...");
    // The change is made while the guard lives, and the guard's end has to undo it. The three
    // unequal components make the restored colour easy to tell from white or a default.
    Port::Current().foreground = PColor::White();
  }
  EXPECT_EQ(Port::Current().foreground, PColor(0x1111, 0x2222, 0x3333));
}

TEST_F(PlacardTest, APlacardWithoutItsBarOrTitleIsANilFailure) {
  WindowResource broken = PlacardWindowResource();
  // The title is there and the progress bar is missing, so making the placard has to fail with a
  // nil failure and take its window away again.
  broken.build = [](LView& window, LCommander*) {
    new LStaticText(PaneTest::Info(CPlacard::kTitlePane, SRect(0, 0, 100, 20), &window), "");
  };
  WindowResource::Register(kPlacardWindowID, broken);
  const std::size_t windows = UDesktop::GetWindows().size();
  try {
    StPlacard placard("Saving...");
    ADD_FAILURE() << "a placard without a progress bar was made";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  EXPECT_EQ(UDesktop::GetWindows().size(), windows);
  // The registry is shared with the tests that run later; without this they would build placards
  // from the broken resource.
  WindowResource::Register(kPlacardWindowID, PlacardWindowResource());

  // Without a subtitle pane the subtitle is left alone.
  WindowResource plain = PlacardWindowResource();
  // Copied before plain.build is replaced, as the new builder calls the old one. The lambda holds
  // its own copy and does not refer back to `plain`, where it would find itself.
  const PaneBuilder full = plain.build;
  plain.build = [full](LView& window, LCommander* commander) {
    full(window, commander);
    // Deleting the pane also takes it out of the window, which is why the lookup below gives null.
    delete window.FindPaneByID(CPlacard::kSubtitlePane);
  };
  WindowResource::Register(kPlacardWindowID, plain);
  {
    StPlacard placard("Saving...");
    placard.Subtitle("ignored");
    EXPECT_EQ(placard.GetPlacard()->FindPaneByID(CPlacard::kSubtitlePane), nullptr);
  }
  WindowResource::Register(kPlacardWindowID, PlacardWindowResource());
}

}  // namespace
