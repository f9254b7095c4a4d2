// The fixture of the tests that tell how reading grows with a document's
// size: a document read several times, timed in this thread's processor
// seconds, which other work on a busy machine does not add to.
#pragma once

#include <algorithm>
#include <ctime>
#include <string>

#include "document/FormatTest.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace format_test {

class ReadingTimeTest : public FormatTest {
 protected:
  // The best of three reads of the text.
  double SecondsToRead(const std::string& text) {
    double best = 0;
    for (int run = 0; run < 3; ++run) {
      ReadDocument document(Preferences());
      const double start = ThreadSeconds();
      EXPECT_TRUE(document.Read(text));
      const double seconds = ThreadSeconds() - start;
      best = run == 0 ? seconds : std::min(best, seconds);
    }
    return best;
  }

  ScopedInstall<ScriptedDialogs> dialogs;

 private:
  static double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
  }
};

}  // namespace format_test
