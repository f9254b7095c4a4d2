// Saves that never finish, killed while writing or failing: the new files
// they leave behind go at the document's next open or save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FullDisk.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

namespace {

std::string Item(int id, const std::string& name, const std::string& text) {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
         "</attribute>\n<attribute name=\"Text\" >" + text + "</attribute>\n</item>\n";
}

// A document of `notes` notes, each with a paragraph of text.
std::string DocumentText(int notes) {
  std::string items;
  for (int i = 0; i < notes; ++i) {
    items += Item(10 + i, "Note " + std::to_string(i), std::string(400, char('a' + i % 26)));
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<lorrimond version=\"2\" revision=\"9\" savedBy=\"test\" >\n"
         "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Desk</attribute>\n" +
         items + "</item>\n</lorrimond>\n";
}

// The names in the folder that are a save's new files of the document.
std::set<std::string> Leftovers(const fs::path& document) {
  std::set<std::string> names;
  const std::string prefix = "." + document.filename().string() + ".";
  for (const auto& entry : fs::directory_iterator(document.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.insert(name);
  }
  return names;
}

// Makes a file as a killed save would leave it: named as the saver names its
// new files, half written, an hour old.
void LeaveBehind(const fs::path& file) {
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond";
  const timespec earlier[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  utimensat(AT_FDCWD, file.c_str(), earlier, 0);
}

class SaveKilledTest : public FrameworkTest {
 protected:
  SaveKilledTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  ~SaveKilledTest() override {
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  fs::path WriteDocument(const std::string& name, int notes) {
    const fs::path path = user_.Home() / name;
    std::ofstream(path, std::ios::binary) << DocumentText(notes);
    return path;
  }
  TovraDoc* Open(const fs::path& path) {
    SFile file = SFile::At(path);
    return TovraDoc::Create(&application, file, false);
  }

  IsolatedUser user_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
};

// Only the document's own: named as its saves name their new files. Another
// document's, a name that merely looks alike and a file a running save holds
// are kept.
TEST_F(SaveKilledTest, OpeningADocumentRemovesTheNewFilesItsKilledSavesLeft) {
  const fs::path path = WriteDocument("Notes.lrd", 3);
  const fs::path folder = path.parent_path();
  for (const char* name : {".Notes.lrd.Ab3xYz", ".Notes.lrd.000000", ".Other.lrd.Ab3xYz", ".Notes.lrd.Ab3xY",
                           ".Notes.lrd~"}) {
    LeaveBehind(folder / name);
  }
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Leftovers(path), std::set<std::string>{".Notes.lrd.Ab3xY"});
  EXPECT_TRUE(fs::exists(folder / ".Notes.lrd~"));
  EXPECT_TRUE(fs::exists(folder / ".Other.lrd.Ab3xYz"));
  EXPECT_TRUE(document->AttemptClose(false));
}

// A save that fails (a full disk) still clears what killed saves left.
TEST_F(SaveKilledTest, ASaveThatFailsRemovesTheNewFilesKilledSavesLeft) {
  const fs::path path = WriteDocument("Notes.lrd", 3);
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  LeaveBehind(path.parent_path() / ".Notes.lrd.Qw12er");
  document->GetHypertext()->FindNodeNamed("Note 1")->SetName("Renamed");
  document->SetModified(true);
  {
    FullDisk full;
    EXPECT_FALSE(document->DoSave());
  }
  EXPECT_TRUE(Leftovers(path).empty());
  document->SetModified(false);
  EXPECT_TRUE(document->AttemptClose(false));
}

}  // namespace
