// The choosers and launching of SFile, through a scripted platform.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/SFile.h"
#include "foundation/SFileImpl.h"
#include "platform/PlatformFactoryQt.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

namespace {
// Checks what SFile asks of the platform and what it does with the answers, without showing a
// dialog or opening anything. The test owns one Script; the installed platform hands a reference
// to it to each file implementation it makes, so what they record outlives them. A test sets the
// answer first, calls SFile, then compares the questions and the opened paths. An empty answer
// stands for a cancelled chooser.
struct Script {
  std::optional<fs::path> answer;
  std::vector<std::string> asked;
  std::vector<fs::path> opened;
};

class ScriptedFiles : public SFileImpl {
 public:
  explicit ScriptedFiles(Script& script) : script_(script) {}
  std::optional<fs::path> ChooseFile(const std::string& message, const fs::path& start) override {
    // The parts are joined with bars, so an empty message or start still shows as an empty place
    // between them.
    script_.asked.push_back("file|" + message + "|" + start.string());
    return script_.answer;
  }
  std::optional<fs::path> ChooseFolder(const std::string& message, const std::string& button,
                                       const fs::path& start) override {
    script_.asked.push_back("folder|" + message + "|" + button + "|" + start.string());
    return script_.answer;
  }
  bool Open(const fs::path& file) override {
    script_.opened.push_back(file);
    // Reports success every time, so a false from Launch must come from SFile itself.
    return true;
  }

 private:
  Script& script_;
};

class ScriptedPlatform : public PlatformFactoryQt {
 public:
  explicit ScriptedPlatform(Script& script) : script_(script) {}
  std::unique_ptr<SFileImpl> MakeSFileImpl() override {
    return std::make_unique<ScriptedFiles>(script_);
  }

 private:
  Script& script_;
};
}  // namespace

class SFileChooserTest : public testing::Test {
 protected:
  SFileChooserTest() { Platform::Install(std::make_unique<ScriptedPlatform>(script_)); }
  // Replaces the scripted platform while script_ still exists, since that platform holds a
  // reference to it.
  ~SFileChooserTest() override { PlatformFactoryQt::InstallPlatform(); }

  Script script_;
  IsolatedUser user_;
};

TEST_F(SFileChooserTest, ACancelledChooserLeavesTheReference) {
  SFile file = SFile::At(user_.Root().Write("docs/a.txt", "a"));
  EXPECT_FALSE(file.ChooseTextFile("Pick a text"));
  EXPECT_FALSE(file.Choose());
  EXPECT_EQ(file.UnixPath(), (user_.Root() / "docs/a.txt").string());
  // The chooser starts in the folder of the file referred to, not at the file. The second question
  // has an empty message because Choose was given none.
  const std::vector<std::string> asked = {"file|Pick a text|" + (user_.Root() / "docs").string(),
                                          "file||" + (user_.Root() / "docs").string()};
  EXPECT_EQ(script_.asked, asked);
}

TEST_F(SFileChooserTest, AChosenFileBecomesTheReference) {
  const fs::path chosen = user_.Root().Write("b.txt", "b");
  script_.answer = chosen;
  // Starts without a path, so the path checked below can only come from the answer.
  SFile file;
  EXPECT_TRUE(file.ChooseTextFile());
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(file.UnixPath(), chosen.string());
}

TEST_F(SFileChooserTest, TheFolderChooserStartsAtAnExistingFolder) {
  fs::create_directories(user_.Root() / "start");
  script_.answer = user_.Root() / "start";
  SFile folder = SFile::At(user_.Root() / "start");
  EXPECT_TRUE(folder.ChooseFolder("Export to", "Export"));
  EXPECT_TRUE(folder.IsDirectory());
  SFile missing = SFile::At(user_.Root() / "missing");
  EXPECT_TRUE(missing.ChooseFolder("", ""));
  // The missing folder is not offered as a start: with message and button empty too, its question
  // is just "folder" and three bars.
  const std::vector<std::string> asked = {
      "folder|Export to|Export|" + (user_.Root() / "start").string(), "folder|||"};
  EXPECT_EQ(script_.asked, asked);
}

TEST_F(SFileChooserTest, LaunchOpensDocumentsButNeverRunsPrograms) {
  const fs::path page = user_.Root().Write("page.html", "<html>");
  const fs::path program = user_.Root().Write("run.sh", "#!/bin/sh\n");
  fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
  // Refused although the test gives it no execute permission, unlike run.sh: its kind is enough.
  const fs::path entry = user_.Root().Write("app.desktop", "[Desktop Entry]\nExec=x\n");
  EXPECT_TRUE(SFile::At(page).Launch());
  EXPECT_FALSE(SFile::At(program).Launch());
  EXPECT_FALSE(SFile::At(entry).Launch());
  EXPECT_FALSE(SFile::At(user_.Root() / "missing.html").Launch());
  EXPECT_TRUE(SFile::At(user_.Root() / "home").Launch());
  // The refused and missing files never reached the platform; only the page and the home folder
  // did.
  EXPECT_EQ(script_.opened, (std::vector<fs::path>{page, user_.Root() / "home"}));
}
