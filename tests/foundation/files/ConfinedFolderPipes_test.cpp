/*
 * Checks that ConfinedFolder refuses named pipes instead of reading or writing them. Opening a
 * pipe normally blocks until the other end is opened too, so a careless open would hang; the calls
 * of the first test therefore run under a time limit. The second test opens a reader beforehand,
 * which removes the blocking and leaves the refusal alone to be checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "foundation/files/ConfinedFolder.h"
#include "support/Contents.h"
#include "support/Fifos.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kLimit(3000);

// A pipe named like a page is refused at once, by both walks, and
// the pages beside it are written.
TEST(ConfinedFolderPipesTest, APipeWhereAFileGoesIsRefusedWithoutWaiting) {
  for (const bool stepwise : {false, true}) {
    // The switch is static and outlives the test, hence the reset to false after the loop.
    ConfinedFolder::WalkStepwise(stepwise);
    TemporaryFolder site;
    const fs::path pipe = site / "page.html";
    ASSERT_TRUE(fifos::Make(pipe));
    fs::create_directories(site / "a");
    ASSERT_TRUE(fifos::Make(site / "a" / "inner.html"));
    const ConfinedFolder folder(site.Path());
    struct Case {
      const char* path;
    } const cases[] = {{"page.html"}, {":a:inner.html"}};
    for (const Case& c : cases) {
      int written = 0;
      // Starts out non-empty, so that nullopt afterwards proves that Read ran and refused.
      std::optional<std::string> read = "not read";
      EXPECT_TRUE(fifos::ReturnsWithin(
          kLimit,
          [&] {
            read = folder.Read(c.path, 100);
            written = folder.Write(c.path, "page");
          },
          {pipe, site / "a" / "inner.html"}))
          << c.path << (stepwise ? " stepwise" : "");
      EXPECT_EQ(read, std::nullopt) << c.path;
      EXPECT_EQ(written, ConfinedFolder::kNotAFile) << c.path;
      // std::filesystem knows no colon form, so ":a:inner.html" is spelled out as a/inner.html.
      EXPECT_EQ(fs::status(site / fs::path(c.path[0] == ':' ? "a/inner.html" : c.path)).type(),
                fs::file_type::fifo)
          << "the pipe stays";
    }
    EXPECT_EQ(folder.Write(":a:beside.html", "beside"), 0);
    EXPECT_EQ(Contents(site / "a" / "beside.html"), "beside");
  }
  ConfinedFolder::WalkStepwise(false);
}

// A pipe with a reader waiting opens at once: it is refused all the same, and
// nothing is written into it.
TEST(ConfinedFolderPipesTest, APipeWithAReaderIsRefusedAndNotWrittenTo) {
  TemporaryFolder site;
  const fs::path pipe = site / "page.html";
  ASSERT_TRUE(fifos::Make(pipe));
  // O_NONBLOCK lets the reading end open although nobody writes yet.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const ConfinedFolder folder(site.Path());
  EXPECT_EQ(folder.Write("page.html", "page"), ConfinedFolder::kNotAFile);
  char byte = 0;
  // Both the end of the data (0) and an error (-1) mean that no byte arrived.
  EXPECT_LE(read(reader, &byte, 1), 0) << "nothing went into the pipe";
  close(reader);
}

}  // namespace
