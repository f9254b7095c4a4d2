// The fixture of the tests that tell how reading grows with a document's
// size: a document read, and the work a counter of the program's counted
// while it was read, which is the same on any machine, busy or fast.
#pragma once

#include <cstdint>
#include <string>

#include "document/FormatTest.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace format_test {

class ReadingWorkTest : public FormatTest {
 protected:
  // How far `count` (a process-wide counter) went up while the text was read.
  template <typename Count>
  std::uint64_t WorkToRead(const std::string& text, Count count) {
    ReadDocument document(Preferences());
    const std::uint64_t before = count();
    EXPECT_TRUE(document.Read(text));
    return count() - before;
  }

  ScopedInstall<ScriptedDialogs> dialogs;
};

}  // namespace format_test
