/*
 * Saves a parsed document over an existing file, then checks what is left on disk and what the
 * user is told. The fixture puts a file with known text in a temporary folder and parses kPlans
 * into a model; the saving tests wrap that model in a writer and pass it to DocumentSaver with a
 * target file. Results are read from the file's text and mode, the names in the folder, the
 * warnings and the placard titles.
 */
#include "document/DocumentSaver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/FormatTest.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "support/Contents.h"
#include "support/FullDisk.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Every call of umask in this program is counted; the kernel does the work.
// Setting the umask, even for a moment, changes it for every thread.
static int umaskCalls = 0;
// A definition in the program itself is linked ahead of the C library's, so calls by name land
// here, while a direct syscall does the same work uncounted.
extern "C" mode_t umask(mode_t mask) noexcept {
  ++umaskCalls;
  return mode_t(syscall(SYS_umask, mask));
}

namespace format_test {
namespace {

const char* const kPlans = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="a" >
<attribute name="Name" >Plans</attribute>
<item ID="2" Creator="a" >
<attribute name="Name" >Saved note</attribute>
</item>
</item>
</lorrimond>
)";

class SaverTest : public FormatTest {
 protected:
  // path_ is built from folder_, so folder_ must stay declared first. The unnamed stream closes at
  // the end of its statement, which puts the text in the file before a save begins.
  SaverTest() : path_(folder_.Path() / "Plans.lrd") {
    std::ofstream(path_) << "the previous document";
  }

  TemporaryFolder folder_;
  std::filesystem::path path_;
  ReadDocument document_{kPlans, Preferences()};
  ScopedInstall<ScriptedDialogs> dialogs_;
};

TEST_F(SaverTest, SavingReplacesTheOldFileWithTheWholeDocument) {
  SFile file = SFile::At(path_);
  TovraWriter writer(document_.model, &document_.sections);
  DocumentSaver::Save(writer, file);
  EXPECT_EQ(Contents(path_), document_.Written());
  EXPECT_THAT(Names(folder_.Path()), ElementsAre("Plans.lrd"));
  EXPECT_THAT(dialogs_->Warnings(), IsEmpty());
  EXPECT_EQ(placards.titles, std::vector<std::string>{"Saving Plans.lrd"});
}

TEST_F(SaverTest, SavingKeepsTheOldFilesModeOrTakesTheUmaskWithoutSettingIt) {
  // Set by syscall so that the test's own change is not counted. A mask of 027 turns 0666 into
  // 0640, the mode expected of New.lrd.
  const mode_t before = mode_t(syscall(SYS_umask, 027));
  umaskCalls = 0;
  chmod(path_.c_str(), 0604);
  SFile old = SFile::At(path_);
  TovraWriter writer(document_.model);
  DocumentSaver::Save(writer, old);
  SFile fresh = SFile::At(folder_.Path() / "New.lrd");
  DocumentSaver::Save(writer, fresh);
  // The mask goes back before the checks, because a failed ASSERT returns at once and would leave
  // it changed for later tests.
  syscall(SYS_umask, before);

  EXPECT_EQ(umaskCalls, 0);
  struct stat status {};
  ASSERT_EQ(stat(path_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  ASSERT_EQ(stat((folder_.Path() / "New.lrd").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(SaverTest, ASaveThatFailsMidwayLeavesThePreviousFileAndSaysWhy) {
  SFile file = SFile::At(path_);
  TovraWriter writer(document_.model);
  {
    FullDisk full;
    EXPECT_THROW(DocumentSaver::Save(writer, file), Failure);
  }
  EXPECT_EQ(Contents(path_), "the previous document");
  EXPECT_THAT(Names(folder_.Path()), ElementsAre("Plans.lrd"));
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("Unable to save: you may have a disk error, or be out of space."));
}

TEST_F(SaverTest, EachFailureHasItsWarning) {
  struct Case {
    Failure failure;
    const char* warning;
  };
  // EMLINK gets the general text with its error number, 31 on Linux; a failure that is not an OS
  // error gets the same text without a number.
  const Case cases[] = {
      {Failure::OSError(EACCES),
       "Unable to save:  you don't have permission to write in that "
       "folder."},
      {Failure::OSError(EIO), "Unable to save:  a disk error occurred."},
      {Failure::OSError(ENOENT),
       "Unable to save: the file has moved or been renamed; use SaveAs "
       "instead."},
      {Failure::OSError(EMLINK), "Unable to save: you may be out of memory or disk space. (31)"},
      {Failure::Code(kAssertionFailed), "Unable to save: you may be out of memory or disk space."},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentSaver::WarningFor(c.failure), c.warning);
}

}  // namespace
}  // namespace format_test
