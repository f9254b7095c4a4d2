// The choosers (through the Dialogs seam) and launching (through the platform)
// of SFile.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/files/SFileImpl.h"
#include "platform/PlatformFactoryQt.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace fs = std::filesystem;

namespace {
// Scripted dialogs that also note where the folder chooser starts.
class DialogsWithStart : public ScriptedDialogs {
 public:
  std::optional<fs::path> ChooseFolder(const fs::path& start, const std::string& message,
                                       const std::string& button) override {
    // Start and button are noted here, joined by a bar, before the scripted answer is given.
    starts.push_back(start.string() + "|" + button);
    return ScriptedDialogs::ChooseFolder(start, message, button);
  }
  std::vector<std::string> starts;
};

// Stands in for the desktop: it notes the file and reports success without opening anything. The
// vector belongs to the test and must outlive this object, which holds only a reference.
class OpenedFiles : public SFileImpl {
 public:
  explicit OpenedFiles(std::vector<fs::path>& opened) : opened_(opened) {}
  bool Open(const fs::path& file) override {
    opened_.push_back(file);
    return true;
  }

 private:
  std::vector<fs::path>& opened_;
};

// Replaces only the file part of the Qt platform. Each object it makes writes to the same vector,
// so the record does not depend on how many are made.
class RecordingPlatform : public PlatformFactoryQt {
 public:
  explicit RecordingPlatform(std::vector<fs::path>& opened) : opened_(opened) {}
  std::unique_ptr<SFileImpl> MakeSFileImpl() override {
    return std::make_unique<OpenedFiles>(opened_);
  }

 private:
  std::vector<fs::path>& opened_;
};
}  // namespace

class SFileChooserTest : public testing::Test {
 protected:
  ScopedInstall<DialogsWithStart> dialogs_;
  IsolatedUser user_;
};

TEST_F(SFileChooserTest, ACancelledChooserLeavesTheReference) {
  SFile file = SFile::At(user_.Root().Write("docs/a.txt", "a"));
  // An empty answer stands for a cancelled dialog; two are queued because two choosers follow.
  dialogs_->AnswerChooseFiles({});
  dialogs_->AnswerChooseFiles({});
  EXPECT_FALSE(file.ChooseTextFile("Pick a text"));
  EXPECT_FALSE(file.Choose());
  EXPECT_EQ(file.UnixPath(), (user_.Root() / "docs/a.txt").string());
  // Choose without arguments still shows a dialog, with an empty message.
  const std::vector<ScriptedDialogs::Shown> shown = {{"ChooseFiles", "Pick a text"},
                                                     {"ChooseFiles", ""}};
  EXPECT_EQ(dialogs_->ShownDialogs(), shown);
}

TEST_F(SFileChooserTest, AChosenFileBecomesTheReference) {
  const fs::path chosen = user_.Root().Write("b.txt", "b");
  dialogs_->AnswerChooseFiles({chosen});
  SFile file;
  EXPECT_TRUE(file.ChooseTextFile());
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(file.UnixPath(), chosen.string());
}

TEST_F(SFileChooserTest, TheFolderChooserStartsAtAnExistingFolder) {
  fs::create_directories(user_.Root() / "start");
  dialogs_->AnswerChooseFolder(user_.Root() / "start");
  dialogs_->AnswerChooseFolder(std::nullopt);
  SFile folder = SFile::At(user_.Root() / "start");
  EXPECT_TRUE(folder.ChooseFolder("Export to", "Export"));
  EXPECT_TRUE(folder.IsDirectory());
  SFile missing = SFile::At(user_.Root() / "missing");
  // A folder that does not exist is not offered as the start: an empty path is passed, and with
  // the empty button text the note is just "|". Cancelling leaves the reference at the missing
  // folder.
  EXPECT_FALSE(missing.ChooseFolder("", ""));
  EXPECT_EQ(missing.UnixPath(), (user_.Root() / "missing").string());
  const std::vector<std::string> starts = {(user_.Root() / "start").string() + "|Export", "|"};
  EXPECT_EQ(dialogs_->starts, starts);
}

TEST_F(SFileChooserTest, LaunchOpensDocumentsButNeverRunsPrograms) {
  std::vector<fs::path> opened;
  // Declared after the vector, so the platform goes first at the end of the test and its reference
  // stays valid.
  ScopedInstall<RecordingPlatform, Platform> platform(std::make_unique<RecordingPlatform>(opened));
  const fs::path page = user_.Root().Write("page.html", "<html>");
  const fs::path program = user_.Root().Write("run.sh", "#!/bin/sh\n");
  // The execute bit is what marks this file as a program.
  fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
  // Without an execute bit, this one is refused for its ending, which counts in any case, as
  // APP.Desktop shows.
  const fs::path entry = user_.Root().Write("app.desktop", "[Desktop Entry]\nExec=x\n");
  const fs::path shouting = user_.Root().Write("APP.Desktop", "[Desktop Entry]\nExec=x\n");
  const fs::path disguised = user_.Root() / "notes.html";
  // The name looks like a page, but the link leads to app.desktop, so the target decides and not
  // the name.
  fs::create_symlink(entry, disguised);
  EXPECT_TRUE(SFile::At(page).Launch());
  for (const fs::path& refused : {program, entry, shouting, disguised}) {
    EXPECT_FALSE(SFile::At(refused).Launch()) << refused;
  }
  EXPECT_FALSE(SFile::At(user_.Root() / "missing.html").Launch());
  EXPECT_TRUE(SFile::At(user_.Root() / "home").Launch());
  PlatformFactoryQt::InstallPlatform();
  // The refused files must not have reached Open at all; a false from Launch alone would not prove
  // that. Folders may be opened.
  EXPECT_EQ(opened, (std::vector<fs::path>{page, user_.Root() / "home"}));
}
