/*
 * Drives idlers and repeaters with a clock that the tests set by hand. A pass stamps an event with
 * the clock's tick and offers it to the repeaters, then to the idlers. A periodical that gets time
 * appends its name and that tick to the fixture's log, so comparing the log checks who ran, when
 * and in what order. The later tests also ask how many ticks remain until something is due and
 * announce input between passes.
 */
#include "framework/commanders/LPeriodical.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A periodical that logs the tick of each call and may do something in it.
class LoggingPeriodical : public LPeriodical {
 public:
  LoggingPeriodical(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}

  std::function<void()> onTime;

  void SpendTime(const EventRecord& event) override {
    log_.push_back(name_ + " at " + std::to_string(event.when));
    // Runs after the entry is written, so a hook that throws still leaves its call in the log.
    if (onTime) onTime();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class PeriodicalTest : public FrameworkTest {
 protected:
  PeriodicalTest() { clock_.SetTicks(0); }

  // One pass of the application's idle timer at the clock's time.
  void Pass() {
    EventRecord event;
    event.when = clock_.Ticks();
    LPeriodical::DevoteTimeToRepeaters(event);
    LPeriodical::DevoteTimeToIdlers(event);
  }
  void PassAfter(std::uint32_t ticks) {
    clock_.AdvanceTicks(ticks);
    Pass();
  }

  std::vector<std::string> log;
};

TEST_F(PeriodicalTest, RepeatersGetTimeBeforeIdlersInEveryPass) {
  LoggingPeriodical idler("idler", log);
  LoggingPeriodical repeater("repeater", log);
  idler.StartIdling();
  repeater.StartRepeating();

  Pass();
  PassAfter(1);
  EXPECT_THAT(log, ElementsAre("repeater at 0", "idler at 0", "repeater at 1", "idler at 1"));
  EXPECT_TRUE(idler.IsIdling());
  EXPECT_FALSE(idler.IsRepeating());
}

TEST_F(PeriodicalTest, IdlerWithAnIntervalIsCalledOncePerIntervalAfterItStarts) {
  LoggingPeriodical autosave("autosave", log);
  // The passes fall at ticks 5, 6, 9, 12 and 112. The long gap before 112 spans many intervals but
  // brings a single call: missed ones are not made up.
  autosave.StartIdling(0.1);  // 6 ticks.

  PassAfter(5);
  PassAfter(1);
  PassAfter(3);
  PassAfter(3);
  PassAfter(100);
  EXPECT_THAT(log, ElementsAre("autosave at 6", "autosave at 12", "autosave at 112"));
}

TEST_F(PeriodicalTest, RepeaterWithAnIntervalCountsAcrossTheClocksWrap) {
  // 16 ticks before the count wraps to zero, so 30 ticks later the clock reads 14. The pass after
  // 29 ticks reads 13 and must stay silent.
  clock_.SetTicks(0xFFFFFFF0);
  LoggingPeriodical hover("hover", log);
  hover.StartRepeating(0.5);  // 30 ticks.

  PassAfter(29);
  PassAfter(1);
  EXPECT_THAT(log, ElementsAre("hover at 14"));
}

TEST_F(PeriodicalTest, StartingAgainRestartsTheInterval) {
  LoggingPeriodical idler("idler", log);
  idler.StartIdling(1.0);
  clock_.AdvanceTicks(50);
  // Moves the due tick from 60 to 50 + 60 = 110, so the pass at 70 calls nobody.
  idler.StartIdling(1.0);

  PassAfter(20);
  PassAfter(40);
  EXPECT_THAT(log, ElementsAre("idler at 110"));
}

TEST_F(PeriodicalTest, StoppedAndDeletedPeriodicalsGetNoMoreTime) {
  LoggingPeriodical idler("idler", log);
  idler.StartIdling();
  {
    // Destroyed at the end of the block while still repeating. Its destructor must take it off the
    // list, or the pass at tick 1 would call a dead object.
    LoggingPeriodical shortLived("short-lived", log);
    shortLived.StartRepeating();
    Pass();
  }
  idler.StopIdling();
  PassAfter(1);
  EXPECT_THAT(log, ElementsAre("short-lived at 0", "idler at 0"));
}

TEST_F(PeriodicalTest, PeriodicalsMayStopOrDeleteOthersWhileSpendingTime) {
  LoggingPeriodical first("first", log);
  auto* second = new LoggingPeriodical("second", log);
  LoggingPeriodical third("third", log);
  LoggingPeriodical late("late", log);
  first.StartIdling();
  second->StartIdling();
  third.StartIdling();
  // Changes the set of idlers while a pass is walking it: the two still waiting for their turn
  // must not be called in this same pass.
  first.onTime = [&] {
    delete second;
    third.StopIdling();
    late.StartIdling();  // From the next pass on.
    // Also keeps this hook from running in the second pass, where it would delete the same object
    // again.
    first.StopIdling();
  };

  Pass();
  PassAfter(1);
  EXPECT_THAT(log, ElementsAre("first at 0", "late at 1"));
}

TEST_F(PeriodicalTest, FailureInOnePeriodicalIsReportedAndTheOthersStillRun) {
  LoggingPeriodical failing("failing", log);
  LoggingPeriodical healthy("healthy", log);
  failing.StartIdling();
  healthy.StartIdling();
  failing.onTime = [] { throw Failure::Code(kNilPointer, "agent without a query"); };

  // The failure must not leave the pass, or it would end the test here and the second idler would
  // get no time.
  Pass();
  EXPECT_THAT(log, ElementsAre("failing at 0", "healthy at 0"));
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("The operation could not be completed: 'nilP': agent without a query"));
}

// The idle timer sleeps until the first periodical is due; one idling on input
// only is never due on the clock.
TEST_F(PeriodicalTest, TheNextPassIsDueWhenTheFirstPeriodicalIs) {
  LoggingPeriodical slow("slow", log);
  LoggingPeriodical quick("quick", log);
  LoggingPeriodical keys("keys", log);
  EXPECT_EQ(LPeriodical::TicksUntilDue(0), LPeriodical::kNothingDue);
  keys.StartIdlingOnInput();
  EXPECT_EQ(LPeriodical::TicksUntilDue(0), LPeriodical::kNothingDue);

  slow.StartIdling(1.0);
  quick.StartRepeating(0.5);
  const struct {
    std::uint32_t now;
    std::uint32_t due;
  } cases[] = {{0, 30}, {20, 10}, {30, 0}, {45, 0}};
  for (const auto& c : cases) EXPECT_EQ(LPeriodical::TicksUntilDue(c.now), c.due) << c.now;
  quick.StopRepeating();
  // Only the slow one is left on the clock: 60 - 45 = 15.
  EXPECT_EQ(LPeriodical::TicksUntilDue(45), 15u);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PeriodicalTest, InputGivesTimeOnceToTheIdlersThatWakeOnIt) {
  LoggingPeriodical keys("keys", log);
  LoggingPeriodical caret("caret", log);
  LoggingPeriodical timed("timed", log);
  keys.StartIdlingOnInput();
  caret.SetWakesOnInput(true);
  caret.StartIdling(0.5);
  timed.StartIdling(0.5);

  PassAfter(10);
  // Makes the next pass due at once, though the nearest interval ends at 30.
  LPeriodical::InputArrived();
  EXPECT_EQ(LPeriodical::TicksUntilDue(clock_.Ticks()), 0u);
  PassAfter(1);
  // The pass at 11 used up the input, so this one at 12 calls nobody.
  PassAfter(1);
  // Tick 41. The caret's call at 11 restarted its 30 ticks, so it is due exactly now; the timed
  // one was due at 30 and this is the first pass since.
  PassAfter(29);

  EXPECT_THAT(log, ElementsAre("keys at 11", "caret at 11", "caret at 41", "timed at 41"));
}

}  // namespace
