// Saves that never finish, killed while writing or failing: the document's
// file is always the old one or the new one whole, and the new files they
// leave behind go at the document's next open or save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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
#include "support/Contents.h"
#include "support/FullDisk.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

namespace {

std::string Item(int id, const std::string& name, const std::string& text) {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" +
         name + "</attribute>\n<attribute name=\"Text\" >" + text + "</attribute>\n</item>\n";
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

// The mark a save's new file of the document bears, before six letters or digits.
std::string SaveMark(const fs::path& document) {
  return "." + document.filename().string() + ".lorrimond-save-";
}

// The names in the folder that bear the mark of a save's new files of the document.
std::set<std::string> Leftovers(const fs::path& document) {
  std::set<std::string> names;
  const std::string prefix = SaveMark(document);
  for (const auto& entry : fs::directory_iterator(document.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.insert(name);
  }
  return names;
}

// The notes the document holds, in order.
std::vector<Node*> Notes(TovraDoc& document) {
  std::vector<Node*> notes;
  for (Node* note = document.GetHypertext()->Root()->Son(); note != nullptr;
       note = note->Brother()) {
    notes.push_back(note);
  }
  return notes;
}

// What a child that saves writes to its standard error, kept in a file: a
// sanitizer's report among Qt's warnings.
class ChildErrors {
 public:
  explicit ChildErrors(fs::path file) : file_(std::move(file)) {}
  // Empties the file; the child writes its errors to the descriptor returned.
  int Open() const { return open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }
  bool Fault() const {
    const std::string text = Text();
    return text.find("Sanitizer") != std::string::npos ||
           text.find("runtime error") != std::string::npos;
  }
  std::string Text() const { return Contents(file_); }

 private:
  fs::path file_;
};

// Stops the child with SIGKILL, unless it is telling of a fault: a sanitizer's
// report is let finish, so that its stack is not lost.
int Stop(pid_t child, const ChildErrors& errors) {
  int status = 0;
  const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (errors.Fault() && std::chrono::steady_clock::now() < patience) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return status;
}

std::string SavedName(int round, int save) {
  return "Round " + std::to_string(round) + " save " + std::to_string(save);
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

// Only the document's own: named with the mark its saves put in their new
// files. Another document's, a name that merely looks alike and a person's own
// hidden files beside the document are kept, through opening and saving.
TEST_F(SaveKilledTest, OpeningADocumentRemovesTheNewFilesItsKilledSavesLeft) {
  const fs::path path = WriteDocument("Notes.lrd", 3);
  const fs::path folder = path.parent_path();
  const std::set<std::string> killed{".Notes.lrd.lorrimond-save-Ab3xYz",
                                     ".Notes.lrd.lorrimond-save-000000"};
  const std::set<std::string> persons{".Notes.lrd.backup",
                                      ".Notes.lrd.Ab12Cd",
                                      ".Notes.lrd.000000",
                                      ".Notes.lrd~",
                                      ".Other.lrd.lorrimond-save-Ab3xYz",
                                      ".Notes.lrd.lorrimond-save-Ab3xY",
                                      ".Notes.lrd.lorrimond-save-Ab3xYzz"};
  for (const std::string& name : killed) LeaveBehind(folder / name);
  for (const std::string& name : persons) LeaveBehind(folder / name);
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  for (const std::string& name : killed) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : persons) EXPECT_TRUE(fs::exists(folder / name)) << name;

  document->GetHypertext()->FindNodeNamed("Note 1")->SetName("Renamed");
  document->SetModified(true);
  EXPECT_TRUE(document->DoSave());
  for (const std::string& name : persons) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_EQ(Contents(folder / ".Notes.lrd.backup"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond");
  EXPECT_TRUE(document->AttemptClose(false));
}

// A save that fails (a full disk) still clears what killed saves left.
TEST_F(SaveKilledTest, ASaveThatFailsRemovesTheNewFilesKilledSavesLeft) {
  const fs::path path = WriteDocument("Notes.lrd", 3);
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  LeaveBehind(path.parent_path() / ".Notes.lrd.lorrimond-save-Qw12er");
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

// A child saving the document over and over is killed at any moment, round
// after round for a few seconds; each time the parent opens the file, finds
// the old document or the new one whole and no new file of the killed save,
// and saves again. A child that ends otherwise than by the kill or by
// finishing, or that tells of any fault, fails the round.
TEST_F(SaveKilledTest, SavesKilledAtAnyMomentLeaveTheOldDocumentOrTheNewOneWhole) {
  constexpr std::size_t kNotes = 40;
  constexpr int kSavesAChild = 3;
  const fs::path path = WriteDocument("Notes.lrd", int(kNotes));
  const ChildErrors errors(user_.Home() / "child-errors.txt");
  std::mt19937 random(80);
  std::set<std::string> whole{"Note 1"};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (int round = 0; round < 3 || std::chrono::steady_clock::now() < end; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TovraDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Leftovers(path).empty());
    const std::vector<Node*> notes = Notes(*document);
    ASSERT_EQ(notes.size(), kNotes);
    ASSERT_TRUE(whole.contains(notes[1]->Name())) << notes[1]->Name();
    for (const Node* note : notes) ASSERT_EQ(note->GetText().size(), 400u);

    notes[2]->SetName("Opened in round " + std::to_string(round));
    document->SetModified(true);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(document->DoSave());
    const auto saving = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    whole = {notes[1]->Name()};
    for (int save = 0; save < kSavesAChild; ++save) whole.insert(SavedName(round, save));

    const int errorFile = errors.Open();
    ASSERT_GE(errorFile, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(errorFile, STDERR_FILENO);
      for (int save = 0; save < kSavesAChild; ++save) {
        notes[1]->SetName(SavedName(round, save));
        document->SetModified(true);
        if (!document->DoSave()) _exit(2);
      }
      _exit(0);
    }
    close(errorFile);
    // Now and then late enough that the child finishes.
    usleep(useconds_t(
        std::uniform_int_distribution<long>(0, (kSavesAChild + 1) * saving.count())(random)));
    const int status = Stop(child, errors);
    EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "status " << status << "\n"
        << errors.Text();
    EXPECT_FALSE(errors.Fault()) << errors.Text();
    ASSERT_TRUE(document->AttemptClose(false));
  }
}

}  // namespace
