#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/files/SFile.h"
#include "model/notes/History.h"
#include "model/records/ResourceFork.h"
#include "support/AppleDouble.h"
#include "support/Contents.h"
#include "support/NoteWorld.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// A received folder whose "._" companion is a link to a file elsewhere: saving
// the reading history never writes through it, whether the link leads to a
// companion, to another file of the user's or to no file yet.
TEST(HistoryCompanionLinksTest, SavingTheHistoryNeverWritesThroughALinkedCompanion) {
  const Bytes companion = apple_double::File(apple_double::Fork({{{MakeFourCharCode("pref"), 0}, "x"}}));
  struct Case {
    const char* what;
    std::string outside;  // empty: the link leads to no file
  } const cases[] = {
      {"a companion elsewhere", std::string(companion.begin(), companion.end())},
      {"another file", "my diary"},
      {"no file yet", ""},
  };
  for (const Case& c : cases) {
    NoteWorld world;
    History& history = world.model.GetHistory();
    history.Remember(&world.Make("a"));
    TemporaryFolder received;
    TemporaryFolder elsewhere;
    const SFile file = SFile::At(received.Write("notes.lrd", "<lorrimond/>"));
    const fs::path target = elsewhere / "target";
    if (!c.outside.empty()) elsewhere.Write("target", c.outside);
    fs::create_symlink(target, ResourceFork::CompanionOf(file.GetSpecifier()));

    EXPECT_FALSE(history.ToFile(file)) << c.what;
    EXPECT_TRUE(fs::is_symlink(ResourceFork::CompanionOf(file.GetSpecifier()))) << c.what;
    if (c.outside.empty()) {
      EXPECT_FALSE(fs::exists(target)) << c.what;
    } else {
      EXPECT_EQ(Contents(target), c.outside) << c.what;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()),
              c.outside.empty() ? 0 : 1)
        << c.what;
  }
}

}  // namespace
