/*
 * Feeds made-up text lengths and tick counts to the rule that decides whether a text is
 * spell-checked at once or after a pause. Changed answers whether to check now, and Pending tells
 * whether a check is still owed. No clock is read, so the cases are exact.
 */
#include "views/text/SpellCheckTiming.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SpellCheckTimingTest, LongTextsWaitForAPause) {
  struct Change {
    std::int32_t length;
    std::uint32_t at;
    bool checkNow;
    bool pending;
  };
  const struct {
    const char* what;
    std::vector<Change> changes;
  } cases[] = {
      {"short text: every key", {{500, 100, true, false}, {501, 101, true, false}, {502, 102, true, false}}},
      {"1023 is still short", {{1023, 100, true, false}, {1023, 101, true, false}}},
      {"long text typed fast",
       {{2000, 100, true, false}, {2001, 110, false, true}, {2002, 139, false, true}}},
      {"long text after a pause", {{2000, 100, true, false}, {2001, 130, true, false}}},
      // The pause is counted from the last change, not the last check.
      {"pauses between fast keys",
       {{2000, 100, true, false}, {2001, 120, false, true}, {2002, 140, false, true},
        {2003, 170, true, false}}},
      {"ticks wrap", {{2000, 0xFFFFFFF0u, true, false}, {2001, 5, false, true}, {2002, 40, true, false}}},
      {"a text that shrinks", {{2000, 100, true, false}, {800, 101, true, false}}},
  };
  // Long texts wait until 30 ticks have passed since the last change: 29 is too few, 30 is enough.
  // At 140 the last check was 40 ago but the last change only 20, so it waits. Across the wrap,
  // 0xFFFFFFF0 to 5 is 21 ticks.
  for (const auto& c : cases) {
    SpellCheckTiming timing;
    for (const Change& change : c.changes) {
      EXPECT_EQ(timing.Changed(change.length, change.at), change.checkNow) << c.what << " at " << change.at;
      EXPECT_EQ(timing.Pending(), change.pending) << c.what << " at " << change.at;
    }
  }
}

TEST(SpellCheckTimingTest, ACheckClearsThePendingOne) {
  SpellCheckTiming timing;
  timing.Changed(5000, 10);
  // One tick after the last change is too soon for 5000 units, so a check is now owed for Checked
  // to clear.
  ASSERT_FALSE(timing.Changed(5000, 11));
  timing.Checked();
  EXPECT_FALSE(timing.Pending());
}

}  // namespace
