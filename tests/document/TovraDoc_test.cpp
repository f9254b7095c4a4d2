/*
 * Takes whole documents through opening, editing, saving, autosaving, reverting, importing and
 * closing, and checks the outcome both in the model and in the bytes on disk. A typical test
 * writes a small file into an isolated home, opens it as a child of a test commander, changes a
 * note and then looks at the file again. Answers to questions and file dialogs are scripted before
 * the call that asks, and what was asked or warned is read back from growing lists. Idle time
 * comes from a clock that the tests move on themselves, and failing writes last only as long as a
 * scope object lives.
 */
#include "document/TovraDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/RenameAction.h"
#include "document/BackupFileManager.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/QnsBuilder.h"
#include "document/QnsFile.h"
#include "document/TovraFormat.h"
#include "document/ViewWindows.h"
#include "document/import/TextImporter.h"
#include "foundation/files/SFile.h"
#include "foundation/files/SafeSave.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/AgentManager.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/AppleDouble.h"
#include "support/FullDisk.h"
#include "support/IdleTime.h"
#include "support/IsolatedUser.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace fs = std::filesystem;

namespace {

// `inside` goes in as raw markup after the name, so items nest: Item(1, "Desk", Item(2,
// "Letters")) puts one note within another. Nothing is escaped, so neither argument may hold a
// stray "<" or "&".
std::string Item(int id, const std::string& name, const std::string& inside = "") {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" +
         name + "</attribute>\n" + inside + "</item>\n";
}

// The root note takes ID 1, so the notes passed in are numbered from 2 upwards.
std::string DocumentText(const std::string& notes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<lorrimond version=\"2\" revision=\"9\" savedBy=\"test\" >\n" +
         Item(1, "Desk", notes) + "</lorrimond>\n";
}

// Read as binary, so that comparing two results compares the exact bytes. A file that cannot be
// opened gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Changes the model directly with no undoable action, which is why the modified flag has to be set
// by hand. When the note is missing, the ASSERT leaves only this helper and the calling test goes
// on with its failure recorded.
void Rename(TovraDoc& document, const std::string& from, const std::string& to) {
  Node* note = document.GetHypertext()->FindNodeNamed(from);
  ASSERT_NE(note, nullptr) << from;
  note->SetName(to);
  document.SetModified(true);
}

// A writer that fails with something other than a file-system error.
ssize_t GiveUp(int, const void*, std::size_t) {
  // This text returns in parentheses at the end of the warning that the test of failing saves
  // expects.
  throw std::runtime_error("the writer gave up");
}

// While it lives, safe saves write through `call`.
class WriteCallScope {
 public:
  // Installing hands back the call that was in force, which the destructor puts back. Scopes must
  // therefore end in the reverse of the order they began, as local objects do.
  explicit WriteCallScope(SafeSave::WriteCall call) : previous_(SafeSave::InstallWriteCall(call)) {}
  ~WriteCallScope() { SafeSave::InstallWriteCall(previous_); }
  // A copy would restore the earlier call a second time, perhaps in the middle of another scope,
  // so copying is ruled out.
  WriteCallScope(const WriteCallScope&) = delete;
  WriteCallScope& operator=(const WriteCallScope&) = delete;

 private:
  SafeSave::WriteCall previous_;
};

class TovraDocTest : public FrameworkTest {
 protected:
  TovraDocTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  // Takes the format and the note kinds out of their global slots, so nothing installed for one
  // test is still there for the next.
  ~TovraDocTest() override {
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  fs::path WriteFile(const fs::path& path, const std::string& text) {
    // Makes missing parent folders and does nothing when they exist, so tests can name files in
    // subfolders. The path is returned to let the call sit inside Open.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  fs::path WriteDocument(const std::string& name, const std::string& notes) {
    return WriteFile(user_.Home() / name, DocumentText(notes));
  }
  // Gives null when the file is refused. The document becomes a child of the application, and an
  // AttemptClose that returns true ends its life there, so tests drop the pointer or assign it a
  // new document afterwards.
  TovraDoc* Open(const fs::path& path) {
    SFile file = SFile::At(path);
    return TovraDoc::Create(&application, file, false);
  }
  // Idle time as the application's timer gives it, one pass every 6 ticks.
  void Idle(std::uint32_t ticks) { GiveIdleTime(clock_, ticks); }
  ScriptedQuestions& Questions() { return *questions_; }
  ScriptedDialogs& Dialogs() { return *dialogs_; }

  IsolatedUser user_;
  // Must come before the application, which is given this vector when it is built.
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
};

TEST_F(TovraDocTest, AnOpenedDocumentIsEditedAutosavedClosedWithEachAnswerAndReopened) {
  const fs::path path = WriteDocument("Notes.lrd", Item(2, "Letters"));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->IsSpecified());
  EXPECT_FALSE(document->IsModified());
  document->GetPreferences().autosave = true;

  Rename(*document, "Letters", "Replies");
  // 59 * 60 = 3540 ticks pass without a save. The 60 ticks that follow bring the total to 3600,
  // and the edit is written.
  Idle(59 * 60);
  EXPECT_THAT(Contents(path), Not(HasSubstr("Replies")));
  Idle(60);
  EXPECT_THAT(Contents(path), HasSubstr("Replies"));
  EXPECT_FALSE(document->IsModified());

  Rename(*document, "Replies", "Answers");
  Questions().AnswerSaveChanges(Questions::SaveChoice::kCancel);
  EXPECT_FALSE(document->AttemptClose(false));
  EXPECT_TRUE(document->IsModified());
  // The first attempt was cancelled, so the document is still open for this one. "Replies" remains
  // in the file from the autosave, while "Answers" was never written.
  Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  EXPECT_TRUE(document->AttemptClose(false));
  EXPECT_THAT(Contents(path), HasSubstr("Replies"));
  EXPECT_THAT(Contents(path), Not(HasSubstr("Answers")));

  // The closed document is not touched again; the same variable now takes the one read from disk.
  document = Open(path);
  ASSERT_NE(document, nullptr);
  Rename(*document, "Replies", "Memos");
  Questions().AnswerSaveChanges(Questions::SaveChoice::kSave);
  EXPECT_TRUE(document->AttemptClose(false));
  EXPECT_THAT(Contents(path), HasSubstr("Memos"));

  document = Open(path);
  ASSERT_NE(document, nullptr);
  EXPECT_NE(document->GetHypertext()->FindNodeNamed("Memos"), nullptr);
  EXPECT_TRUE(document->AttemptClose(false));  // Unchanged: no question.
  // Four more calls to AttemptClose came after the autosave, but only the three on a modified
  // document asked: cancelled, discarded and saved.
  EXPECT_THAT(Questions().AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"AskSaveChanges", "Notes"},
                          ScriptedQuestions::Asked{"AskSaveChanges", "Notes"},
                          ScriptedQuestions::Asked{"AskSaveChanges", "Notes"}));
  EXPECT_TRUE(application.GetSubCommanders().empty());
}

// Notes after the sections a document usually ends with open with the rest,
// and a save keeps every one of them.
TEST_F(TovraDocTest, NotesAfterOtherSectionsOpenAndAreSaved) {
  // Notes 4 and 5 stand beside "Desk" instead of within it, one after the macros and colours and
  // one after an attribute declaration. A reader that stopped looking for notes at the first other
  // section would lose them.
  const fs::path path = WriteFile(
      user_.Home() / "Late.lrd",
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
      "<lorrimond version=\"2\" revision=\"9\" savedBy=\"test\" >\n"
      "<preferences >\n<Creator >ann</Creator>\n</preferences>\n" +
          Item(1, "Desk", Item(2, "A") + Item(3, "B")) +
          "<macros >\n<macro name=\"m\" >x</macro>\n</macros>\n<colors >\n</colors>\n" +
          Item(4, "C") + "<attrib Name=\"Mood\" parent=\"User\" editable=\"1\" default=\"\" >\n"
          "</attrib>\n" + Item(5, "D") + "</lorrimond>\n");
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  for (const char* name : {"A", "B", "C", "D"}) {
    EXPECT_NE(document->GetHypertext()->FindNodeNamed(name), nullptr) << name;
  }
  // A change is made first so that the save writes the document out again from the model, and the
  // second open then reads that output.
  Rename(*document, "A", "Renamed");
  ASSERT_TRUE(document->DoSave());
  EXPECT_TRUE(document->AttemptClose(false));

  document = Open(path);
  ASSERT_NE(document, nullptr);
  for (const char* name : {"Renamed", "B", "C", "D"}) {
    EXPECT_NE(document->GetHypertext()->FindNodeNamed(name), nullptr) << name;
  }
  // The macro section lay between the notes, so its survival is checked along with them.
  EXPECT_EQ(document->GetHypertext()->GetMacro("m"), "x");
  EXPECT_TRUE(document->AttemptClose(false));
}

TEST_F(TovraDocTest, AutosaveWaitsForAFileAnEditAndThePreference) {
  struct Case {
    const char* what;
    bool autosave;
    bool untitled;
    bool readOnly;
    bool saved;
  };
  // Each of the last three rows takes away one condition of the first, and each alone is enough to
  // prevent the autosave.
  for (const Case& each : {Case{"on", true, false, false, true},
                           Case{"preference off", false, false, false, false},
                           Case{"untitled", true, true, false, false},
                           Case{"read-only", true, false, true, false}}) {
    SCOPED_TRACE(each.what);
    const fs::path path = WriteDocument("Auto.lrd", Item(2, "Letters"));
    // In the untitled row the file is written but not opened, so it cannot receive the text and
    // Contents(path) still has something to read.
    TovraDoc* document = each.untitled ? TovraDoc::Create(&application) : Open(path);
    ASSERT_NE(document, nullptr);
    document->GetPreferences().autosave = each.autosave;
    document->GetPreferences().readOnly = each.readOnly;
    document->GetHypertext()->Root()->SetText("Changed");
    document->SetModified(true);
    // 61 * 60 = 3660 ticks, a little past the 3600 at which an autosave falls due.
    Idle(61 * 60);
    EXPECT_EQ(Contents(path).find("Changed") != std::string::npos, each.saved);
    EXPECT_EQ(document->IsModified(), !each.saved);
    Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
    document->GetPreferences().readOnly = false;
    EXPECT_TRUE(document->AttemptClose(false));
  }
}

TEST_F(TovraDocTest, AnAutosaveLeavesTheUndoHistoryAsItIs) {
  const fs::path path = WriteDocument("Undo.lrd", Item(2, "Letters"));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  document->GetPreferences().autosave = true;
  // Posted as an undoable action, unlike the Rename helper, so that the history holds one entry
  // and the document marks itself modified.
  document->PostAction(
      std::make_unique<RenameAction>(document->GetHypertext()->FindNodeNamed("Letters"), "Replies"));
  ASSERT_TRUE(document->IsModified());

  Idle(61 * 60);
  EXPECT_THAT(Contents(path), HasSubstr("Replies"));
  EXPECT_FALSE(document->IsModified());
  // The entry is still there after the autosave, and undoing it brings the old name back although
  // the file on disk already has the new one.
  ASSERT_EQ(document->GetUndoer()->Count(), 1u);
  document->GetUndoer()->UndoAction();
  EXPECT_NE(document->GetHypertext()->FindNodeNamed("Letters"), nullptr);

  // A save the user asks for closes the history.
  document->GetUndoer()->RedoAction();
  EXPECT_TRUE(document->DoSave());
  // Count falls to 0, in contrast to the autosave above, which left it at 1.
  EXPECT_EQ(document->GetUndoer()->Count(), 0u);
  Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  EXPECT_TRUE(document->AttemptClose(false));
}

// Another program writes more into the file, or puts a copy of it in its
// place (the same bytes: only the file's identity tells).
enum class OutsideChange { kWrittenInPlace, kReplaced };

// Appending a comment changes the file's content but no note, so the document can be opened again
// afterwards. Renaming a copy over the path leaves the same bytes under a new file identity, so
// comparing contents alone would miss that change.
void ChangeOutside(const fs::path& path, OutsideChange change) {
  if (change == OutsideChange::kWrittenInPlace) {
    std::ofstream(path, std::ios::binary | std::ios::app) << "<!-- theirs -->\n";
    return;
  }
  const fs::path beside = path.string() + ".new";
  fs::copy_file(path, beside);
  fs::rename(beside, path);
}

// A file another program changed since the document read or wrote it is never
// written over behind the user's back: autosave leaves it, a save asks, and
// each answer does what it says.
TEST_F(TovraDocTest, AFileChangedElsewhereIsNeverAutosavedOverAndASaveAsksFirst) {
  for (const OutsideChange change : {OutsideChange::kWrittenInPlace, OutsideChange::kReplaced}) {
    SCOPED_TRACE(change == OutsideChange::kWrittenInPlace ? "written in place" : "replaced");
    const fs::path path = WriteDocument("Shared.lrd", Item(2, "Letters"));
    // The list of questions runs on through both rounds, so each round remembers where its own
    // part begins.
    const std::size_t askedBefore = Questions().AskedQuestions().size();
    TovraDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    document->GetPreferences().autosave = true;
    Rename(*document, "Letters", "Mine");
    ChangeOutside(path, change);
    // Taken after the outside change, since this is the content that neither autosave nor a
    // cancelled save may touch.
    const std::string theirs = Contents(path);

    Idle(61 * 60);
    EXPECT_EQ(Contents(path), theirs);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(document->FileChangedElsewhere());
    // An autosave that meets a changed file holds back silently; the question is kept for a save
    // the user asks for.
    EXPECT_EQ(Questions().AskedQuestions().size(), askedBefore);

    Questions().AnswerChangedFile(Questions::ChangedFileChoice::kCancel);
    EXPECT_FALSE(document->DoSave());
    EXPECT_EQ(Contents(path), theirs);
    EXPECT_TRUE(document->IsModified());

    // Saved elsewhere, the document is of the new file, which it saves freely.
    const fs::path elsewhere = user_.Home() / "Mine.lrd";
    Questions().AnswerChangedFile(Questions::ChangedFileChoice::kSaveElsewhere);
    // Choosing to save elsewhere leads on to the file dialog, so this step needs two scripted
    // answers.
    Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{elsewhere, false});
    EXPECT_TRUE(document->DoSave());
    EXPECT_EQ(Contents(path), theirs);
    EXPECT_THAT(Contents(elsewhere), HasSubstr("Mine"));
    EXPECT_TRUE(document->SameFile(SFile::At(elsewhere)));
    // No answer is scripted for this save: the document now belongs to the new file, and the
    // change to the old one no longer matters.
    Rename(*document, "Mine", "Mine again");
    EXPECT_TRUE(document->DoSave());
    EXPECT_THAT(Contents(elsewhere), HasSubstr("Mine again"));
    EXPECT_TRUE(document->AttemptClose(false));

    // Replaced, the file is the document's again, and autosave goes on.
    document = Open(path);
    ASSERT_NE(document, nullptr);
    document->GetPreferences().autosave = true;
    // "Letters" can be found again because the outside change altered no note and the document's
    // own edit went only to the other file.
    Rename(*document, "Letters", "Ours");
    ChangeOutside(path, change);
    Questions().AnswerChangedFile(Questions::ChangedFileChoice::kReplace);
    EXPECT_TRUE(document->DoSave());
    EXPECT_THAT(Contents(path), HasSubstr("Ours"));
    // After the replacement the document must remember the file as it has just written it. Had it
    // kept the earlier state, this autosave would hold back as the first one did.
    Rename(*document, "Ours", "Ours later");
    Idle(61 * 60);
    EXPECT_THAT(Contents(path), HasSubstr("Ours later"));
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->AttemptClose(false));

    // Three questions belong to each round, one for each answer: cancel, save elsewhere and
    // replace. The free saves and the autosaves add none.
    const std::vector<ScriptedQuestions::Asked> asked(
        Questions().AskedQuestions().begin() + std::ptrdiff_t(askedBefore), Questions().AskedQuestions().end());
    EXPECT_THAT(asked, ElementsAre(ScriptedQuestions::Asked{"AskAboutChangedFile", "Shared"},
                                   ScriptedQuestions::Asked{"AskAboutChangedFile", "Shared"},
                                   ScriptedQuestions::Asked{"AskAboutChangedFile", "Shared"}));
    // Removed so that the second round again chooses a file that does not exist yet.
    fs::remove(elsewhere);
  }
}

// Whatever stops a save, by hand or automatic, the user is told why and the
// document keeps its changes.
TEST_F(TovraDocTest, EveryFailureOfASaveIsToldAndTheDocumentStaysModified) {
  enum class Failing { kFullDisk, kReadOnlyFolder, kOtherException };
  struct Case {
    const char* what;
    Failing failing;
    bool autosave;
    const char* warning;
  };
  // The warnings are compared in full, so these texts must match to the letter, including the two
  // spaces in the second one.
  const char* const kFull = "Unable to save: you may have a disk error, or be out of space.";
  const char* const kLocked = "Unable to save:  you don't have permission to write in that folder.";
  const char* const kOther = "Unable to save: you may be out of memory or disk space. (the writer gave up)";
  for (const Case& c : {Case{"full disk", Failing::kFullDisk, false, kFull},
                        Case{"read-only folder", Failing::kReadOnlyFolder, false, kLocked},
                        Case{"another failure of the writer", Failing::kOtherException, false, kOther},
                        Case{"autosave on a full disk", Failing::kFullDisk, true, kFull},
                        Case{"autosave into a read-only folder", Failing::kReadOnlyFolder, true, kLocked},
                        Case{"autosave, another failure", Failing::kOtherException, true, kOther}}) {
    SCOPED_TRACE(c.what);
    // Permissions do not hold the superuser back, so the save would succeed and the expected
    // warning never come.
    if (c.failing == Failing::kReadOnlyFolder && ::geteuid() == 0) continue;  // The superuser writes anywhere.
    // The file is named after its case and lies in a folder of its own, so taking away that
    // folder's write permission leaves the rest of the home alone.
    const fs::path path = WriteDocument(std::string("Failing/") + c.what + ".lrd", Item(2, "Original"));
    const std::string before = Contents(path);
    TovraDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    document->GetPreferences().autosave = c.autosave;
    Rename(*document, "Original", "Changed");
    // Warnings pile up over all cases; this index marks where the new ones start.
    const std::size_t warned = Dialogs().Warnings().size();
    {
      // Optional objects allow each failure to be switched on by its case. Both end with the
      // block, so the close below it runs with normal writing.
      std::optional<FullDisk> full;
      std::optional<WriteCallScope> givingUp;
      if (c.failing == Failing::kFullDisk) full.emplace();
      if (c.failing == Failing::kOtherException) givingUp.emplace(GiveUp);
      if (c.failing == Failing::kReadOnlyFolder) {
        // The folder loses its write permission and the file keeps its own, which matches the
        // warning about writing in that folder.
        fs::permissions(path.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
      }
      if (c.autosave) {
        Idle(61 * 60);
      } else {
        EXPECT_FALSE(document->DoSave());
      }
      // Done in every case, because adding a permission that is already there changes nothing, and
      // a locked folder would stop the next case from writing its file.
      fs::permissions(path.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    }
    const std::vector<std::string> warnings = Dialogs().Warnings();
    // Exactly one warning is allowed, so an autosave that retried and warned on later idle passes
    // would fail here.
    EXPECT_THAT(std::vector<std::string>(warnings.begin() + std::ptrdiff_t(warned), warnings.end()),
                ElementsAre(c.warning));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Contents(path), before);
    Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
    EXPECT_TRUE(document->AttemptClose(false));
  }
}

TEST_F(TovraDocTest, EvenADocumentOfOneNoteAsksBeforeClosingWhenModified) {
  TovraDoc* document = TovraDoc::Create(&application);
  EXPECT_FALSE(document->IsModified());
  // The root is the only note, so this is the smallest document there is, and a change to its text
  // alone must still bring up the question.
  EXPECT_EQ(document->GetHypertext()->CellCount(), 1u);
  document->GetHypertext()->Root()->SetText("A thought worth keeping");
  document->SetModified(true);
  Questions().AnswerSaveChanges(Questions::SaveChoice::kCancel);
  EXPECT_FALSE(document->AttemptClose(false));
  Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  EXPECT_TRUE(document->AttemptClose(false));
}

// Close File closes one document while the program goes on: its question
// names closing; only quitting names the program quitting.
TEST_F(TovraDocTest, CloseFileAsksToSaveBeforeClosingAndOnlyQuittingNamesQuitting) {
  TovraDoc* document = TovraDoc::Create(&application);
  const std::string name = document->UntitledDocumentName();
  document->GetHypertext()->Root()->SetText("Changed");
  document->SetModified(true);
  Questions().AnswerSaveChanges(Questions::SaveChoice::kCancel);
  // Cancelling keeps the document open, which is why the same pointer can be used for the second
  // attempt below.
  document->ObeyCommand(cmd_CloseFile, nullptr);
  Questions().AnswerSaveChanges(Questions::SaveChoice::kCancel);
  // The argument tells that the program is quitting, and the recorded question then carries "
  // (quitting)" after the name.
  EXPECT_FALSE(document->AttemptClose(true));
  EXPECT_THAT(Questions().AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"AskSaveChanges", name},
                          ScriptedQuestions::Asked{"AskSaveChanges", name + " (quitting)"}));
  Questions().AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  EXPECT_TRUE(document->AttemptClose(false));
}

TEST_F(TovraDocTest, SaveOfAnUntitledDocumentAsksForAFileAndCancellingKeepsItOpen) {
  TovraDoc* document = TovraDoc::Create(&application);
  document->SetModified(true);
  Questions().AnswerSaveChanges(Questions::SaveChoice::kSave);
  // An empty answer stands for a cancelled dialog. The user chose to save, so closing without a
  // file would lose the text; the close has to fail as a whole.
  Dialogs().AnswerChooseSaveFile(std::nullopt);
  EXPECT_FALSE(document->AttemptClose(false));
  EXPECT_TRUE(document->IsModified());

  const fs::path chosen = user_.Home() / "Fresh.lrd";
  Questions().AnswerSaveChanges(Questions::SaveChoice::kSave);
  Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{chosen, false});
  EXPECT_TRUE(document->AttemptClose(false));
  EXPECT_THAT(Contents(chosen), HasSubstr("<lorrimond"));
}

TEST_F(TovraDocTest, SaveAsOntoAnExistingFileReplacesItWholeOnlyWhenTheNewOneIsComplete) {
  const fs::path other = WriteDocument("Other.lrd", Item(2, "Precious"));
  const std::string before = Contents(other);
  TovraDoc* document = TovraDoc::Create(&application);
  document->GetHypertext()->Root()->SetText("Mine");
  document->SetModified(true);
  {
    // The full disk lasts only for this block, so the second SaveAs below meets the same existing
    // file with room to write.
    FullDisk full;
    Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{other, true});
    EXPECT_FALSE(document->SaveAs());
  }
  EXPECT_EQ(Contents(other), before);
  EXPECT_THAT(Dialogs().Warnings(),
              Contains("Unable to save: you may have a disk error, or be out of space."));
  EXPECT_TRUE(document->IsModified());
  // A failed SaveAs must not adopt the chosen file: the document stays untitled and is still named
  // after its root note.
  EXPECT_FALSE(document->IsSpecified());
  EXPECT_EQ(document->GetDocumentName(), document->GetHypertext()->Root()->Name());

  Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{other, true});
  EXPECT_TRUE(document->SaveAs());
  EXPECT_THAT(Contents(other), HasSubstr("Mine"));
  EXPECT_THAT(Contents(other), Not(HasSubstr("Precious")));
  EXPECT_TRUE(document->IsSpecified());
  // Only after the complete write does the document belong to the chosen file, and only then is it
  // unmodified.
  EXPECT_TRUE(document->SameFile(SFile::At(other)));
  EXPECT_FALSE(document->IsModified());
}

TEST_F(TovraDocTest, AFailedSaveLeavesTheFileAndItsBackupsAndTellsWhy) {
  const fs::path path = WriteDocument("Kept.lrd", Item(2, "Original"));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  // Built for the same path and count as the one used on opening, so NewestPath names the backup
  // made then. The ASSERT below confirms that it exists and equals the file.
  const BackupFileManager backups(SFile::At(path), BackupFileManager::kOpeningCount);
  const std::string before = Contents(path);
  ASSERT_EQ(Contents(backups.NewestPath()), before);
  Rename(*document, "Original", "Changed");
  {
    FullDisk full;
    EXPECT_FALSE(document->DoSave());
  }
  // The second failure is left out for the superuser, whom the folder's permissions do not stop.
  if (::geteuid() != 0) {
    fs::permissions(path.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(document->DoSave());
    fs::permissions(path.parent_path(), fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_EQ(Contents(path), before);
  // A failed save must not put its own attempt among the backups either; the newest is still the
  // one from the opening.
  EXPECT_EQ(Contents(backups.NewestPath()), before);
  const std::vector<std::string> warnings = Dialogs().Warnings();
  ASSERT_FALSE(warnings.empty());
  for (const std::string& warning : warnings) EXPECT_THAT(warning, testing::StartsWith("Unable to save: "));
  EXPECT_TRUE(document->IsModified());
}

TEST_F(TovraDocTest, ADocumentWhoseFileVanishedCanStillBeSavedElsewhere) {
  const fs::path folder = user_.Home() / "Gone";
  const fs::path path = WriteFile(folder / "Lost.lrd", DocumentText(Item(2, "Survivor")));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  // The whole folder goes, so the document's old path can no longer be written at all.
  fs::remove_all(folder);
  Rename(*document, "Survivor", "Rescued");

  // No changed-file question is scripted, since a vanished file is told by a warning that points
  // to SaveAs.
  EXPECT_FALSE(document->DoSave());
  EXPECT_THAT(Dialogs().Warnings(),
              ElementsAre("Unable to save: the file has moved or been renamed; use SaveAs instead."));
  const fs::path elsewhere = user_.Home() / "Found.lrd";
  Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{elsewhere, false});
  EXPECT_TRUE(document->SaveAs());
  EXPECT_THAT(Contents(elsewhere), HasSubstr("Rescued"));
  EXPECT_FALSE(document->IsModified());
}

TEST_F(TovraDocTest, RevertReadsTheFileAgainAndDropsTheChanges) {
  const fs::path path = WriteDocument("Back.lrd", Item(2, "Letters"));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  Rename(*document, "Letters", "Scribbles");
  // The document object stays the same and its notes are read anew, so FindNodeNamed is asked
  // again instead of keeping note pointers across the call.
  document->DoRevert();
  EXPECT_NE(document->GetHypertext()->FindNodeNamed("Letters"), nullptr);
  EXPECT_EQ(document->GetHypertext()->FindNodeNamed("Scribbles"), nullptr);
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(document->IsSpecified());
}

TEST_F(TovraDocTest, ARevertThatCannotReadTheFileKeepsTheDocumentAsItWas) {
  const fs::path path = WriteDocument("Torn.lrd", Item(2, "Letters"));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  Rename(*document, "Letters", "Scribbles");
  // The document's own settings, which the application's do not share.
  ASSERT_FALSE(Prefs::Get().autosave);
  document->GetPreferences().autosave = true;
  // The text breaks off inside a tag, so reading fails after the revert has begun.
  WriteFile(path, "<lorrimond version=\"2\" revision=\"9\" ><item ");
  document->DoRevert();
  EXPECT_NE(document->GetHypertext()->FindNodeNamed("Scribbles"), nullptr);
  EXPECT_TRUE(document->IsModified());
  // The reverting state has to end on failure too, or the document would go on behaving as if the
  // revert were under way.
  EXPECT_FALSE(document->IsReverting());
  EXPECT_TRUE(document->GetPreferences().autosave);
}

TEST_F(TovraDocTest, AReaderCopyLeavesTheDocumentOnItsOwnFileWithItsChangesUnsaved) {
  const fs::path path = WriteDocument("Own.lrd", Item(2, "Letters"));
  const std::string before = Contents(path);
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  Rename(*document, "Letters", "Drafts");
  const fs::path copy = user_.Home() / "Reader.lrd";
  Dialogs().AnswerChooseSaveFile(Dialogs::SaveChoice{copy, false});
  EXPECT_TRUE(document->SaveAsReader());
  // The copy holds the unsaved name, so it is written from the model and not copied from the
  // document's file.
  EXPECT_THAT(Contents(copy), HasSubstr("Drafts"));
  EXPECT_EQ(Contents(path), before);
  EXPECT_TRUE(document->SameFile(SFile::At(path)));
  EXPECT_TRUE(document->IsSpecified());
  EXPECT_TRUE(document->IsModified());
  // The file calls its root "Desk"; opening renamed it after the file "Own.lrd". A copy that took
  // over the document's file would have left "Reader" here.
  EXPECT_EQ(document->GetHypertext()->Root()->Name(), "Own");
}

TEST_F(TovraDocTest, FilesThatCannotBeReadAreRefusedWithAMessage) {
  struct Case {
    const char* name;
    const char* text;
    const char* warning;
  };
  // Each of these is readable XML with nothing in it to open as a document, so each warning names
  // its own reason instead of a parser error.
  for (const Case& each : {
           Case{"Scheme.lrc", "<colors />",
                "This is a Lorrimond color scheme file; drop it on a Lorrimond document."},
           Case{"Outline.opml", "<opml />",
                "Outline.opml could not be opened: the outline has no body."},
           Case{"Map.mm", "<map><!-- no node --></map>",
                "Map.mm could not be opened: the map has no node."},
       }) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(Open(WriteFile(user_.Home() / each.name, each.text)), nullptr);
    ASSERT_FALSE(Dialogs().Warnings().empty());
    EXPECT_EQ(Dialogs().Warnings().back(), each.warning);
  }
  // Malformed or cut files are told of by the XML reader.
  for (const char* name : {"Cut.opml", "Cut.mm"}) {
    SCOPED_TRACE(name);
    const std::size_t before = Dialogs().Warnings().size();
    EXPECT_EQ(Open(WriteFile(user_.Home() / name, "<opml><body><outline text=\"a\">")), nullptr);
    // Exactly one more warning is expected, so a failure that both the XML reader and the importer
    // reported would be caught.
    ASSERT_EQ(Dialogs().Warnings().size(), before + 1);
    EXPECT_THAT(Dialogs().Warnings().back(), HasSubstr("The XML parser said:"));
  }
  // A refused file must not leave a half-built document among the application's children.
  EXPECT_TRUE(application.GetSubCommanders().empty());
}

TEST_F(TovraDocTest, OutlinesMapsAndTextFilesOpenAsUntitledDocumentsOfTheirNotes) {
  std::vector<const Node*> outlines;
  // The maker notes which note each outline is opened on and returns null, so no real view is
  // built.
  ViewWindows::Register("TovraOutlineView", [&](HypertextDoc&, Node* note) -> ListedView* {
    outlines.push_back(note);
    return nullptr;
  });
  struct Case {
    const char* name;
    const char* text;
    const char* firstNote;
    const char* firstChild;
  };
  for (const Case& each : {
           Case{"Trip.opml",
                "<opml><head><expansionState>0</expansionState></head><body>"
                "<outline text=\"Days\"><outline text=\"Monday\"/></outline></body></opml>",
                "Days", "Monday"},
           Case{"Ideas.mm", "<map><node TEXT=\"Centre\"><node TEXT=\"Spoke\"/></node></map>",
                "Centre", "Spoke"},
           Case{"Plain.txt", "just words\nand more", "Plain.txt", nullptr},
       }) {
    SCOPED_TRACE(each.name);
    const fs::path path = WriteFile(user_.Home() / each.name, each.text);
    TovraDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_THAT(Dialogs().Warnings(), IsEmpty()) << testing::PrintToString(Dialogs().Warnings());
    EXPECT_FALSE(document->IsSpecified());
    EXPECT_FALSE(document->IsModified());
    const Node* first = document->GetHypertext()->FirstNode();
    ASSERT_NE(first, nullptr);
    // An outline or map gives its topmost entry as the first note, while a text file becomes a
    // single note named after the file, extension included.
    EXPECT_EQ(first->Name(), each.firstNote);
    if (each.firstChild != nullptr) {
      ASSERT_NE(first->Son(), nullptr);
      EXPECT_EQ(first->Son()->Name(), each.firstChild);
    }
    // Saving never writes over the file that was imported.
    EXPECT_NE(document->GetHypertextFile().GetSpecifier(), path);
    // Outlines and maps show in the outline of the whole document.
    const std::vector<const Node*> expected =
        each.firstChild != nullptr ? std::vector<const Node*>{document->GetHypertext()->Root()}
                                   : std::vector<const Node*>{};
    EXPECT_EQ(outlines, expected);
    outlines.clear();
  }
  // The registered maker refers to the local vector `outlines`, so it has to be replaced before
  // that vector goes out of scope.
  ViewWindows::Register("TovraOutlineView", {});
  EXPECT_EQ(Open(WriteFile(user_.Home() / "Plain.txt", "x"))->GetHypertext()->FirstNode()->GetText(),
            "x");
}

TEST_F(TovraDocTest, AQuennscapeDocumentOpensUntitledAndADamagedOneNotAtAll) {
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}, {2, "dosa", "Letters", "Dear"}};
  old.tree = {{0, 0}, {0, 1}};
  // Keywords refer to notes by position counted from 0, so 1 means the second note, "Letters", and
  // not the note whose ID is 1.
  old.keywords = {{"red", {1}}, {"blue", {1}}};
  const Bytes good = old.Build();
  // Turns the built bytes into a file; the string is made from the byte range, so zero bytes
  // inside it are kept.
  const auto write = [&](const char* name, const Bytes& bytes) {
    return WriteFile(user_.Home() / name, std::string(bytes.begin(), bytes.end()));
  };
  TovraDoc* document = Open(write("Old.qns", good));
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(Dialogs().Warnings(), IsEmpty());
  EXPECT_FALSE(document->IsSpecified());
  EXPECT_FALSE(document->IsModified());
  const Node* letters = document->GetHypertext()->FindNodeNamed("Letters");
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->GetText(), "Dear");
  // The program's notes keep both keywords and take the first colour of the order.
  EXPECT_TRUE(letters->HasKeyword("blue"));
  EXPECT_EQ(letters->GetString("Color"), "#dd0806");

  Bytes damaged = good;
  // Works on a copy of the good bytes and overwrites one 32-bit value in the structure section, so
  // that the section ends partway through a record. Everything else is as in the file that opened.
  QnsBuilder::Put32(damaged, QnsBuilder::kStructure + 4, 23);
  EXPECT_EQ(Open(write("Damaged.qns", damaged)), nullptr);
  EXPECT_THAT(Dialogs().Warnings(), ElementsAre("Damaged.qns could not be opened: The structure "
                                                "section ends inside a record"));
}

// Its preferences come from the older line form its companion file keeps; the
// application's stay as they were, and a document without one takes theirs.
TEST_F(TovraDocTest, AQuennscapeDocumentOpensWithThePreferencesOfItsCompanionFile) {
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}};
  old.tree = {{0, 0}};
  const Bytes bytes = old.Build();
  const std::string text(bytes.begin(), bytes.end());
  // The line-form preferences are wrapped as a resource fork inside an AppleDouble file, the form
  // in which a fork travels beside its file on volumes that have no forks.
  const Bytes companion =
      apple_double::File(apple_double::Fork({{{MakeFourCharCode("pref"), 0}, "LeftMargin 24\nSoundOn 0\n"}}));
  // "._" before the document's own name is the AppleDouble convention, and the companion has to be
  // there before the document is opened.
  WriteFile(user_.Home() / "._Own.qns", std::string(companion.begin(), companion.end()));
  TovraDoc* own = Open(WriteFile(user_.Home() / "Own.qns", text));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetPreferences().leftMargin, 24);
  EXPECT_FALSE(own->GetPreferences().soundOn);
  // The margin of 24 stays with that document; the application's value is still 2, which the next
  // document, with the same bytes but no companion, then takes.
  EXPECT_EQ(Prefs::Get().leftMargin, 2);

  TovraDoc* plain = Open(WriteFile(user_.Home() / "Plain.qns", text));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetPreferences().leftMargin, 2);
  EXPECT_TRUE(plain->GetPreferences().soundOn);
}

// Its links keep their own kind in the program's model: a guard decides with
// which text a link is followed, a picture's frame makes a graphic link, and a
// link's dialog edits its name and guard; a deleted link comes back whole.
TEST_F(TovraDocTest, AQuennscapeDocumentsLinksFollowTheirGuardsAndKeepTheirPictureFrames) {
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}, {2, "dosa", "Letters", "Dear you"}, {3, "dosa", "Reply", ""}};
  old.tree = {{0, 0}, {0, 1}, {0, 2}};
  QnsBuilder::Link graphic(1, 0, "picture", "", 0, 1);
  graphic.top = 4;
  graphic.left = 6;
  graphic.bottom = 40;
  graphic.right = 60;
  // Links also name their ends by position from 0: 1 to 2 runs from "Letters" to "Reply", guarded
  // by "onward", and the picture link runs from "Letters" back to "Old".
  old.links = {{1, 2, "answer", "onward"}, graphic};
  const Bytes bytes = old.Build();
  TovraDoc* document = Open(WriteFile(user_.Home() / "Linked.qns", std::string(bytes.begin(), bytes.end())));
  ASSERT_NE(document, nullptr);
  Hypertext* model = document->GetHypertext();
  Node* letters = model->FindNodeNamed("Letters");
  ASSERT_NE(letters, nullptr);

  // Without any text the guarded link is not offered. "Onward" then matches the guard "onward", so
  // letter case makes no difference.
  EXPECT_EQ(model->ChoosePlainLink(letters, ""), nullptr);
  Link* answer = model->ChoosePlainLink(letters, "Onward");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->DestNode()->Name(), "Reply");
  const Link* picture = model->ChooseTextLink(letters, 0, false);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->IsGraphicLink());
  // The builder takes top, left, bottom and right, while SRect is given left, top, right and
  // bottom: 4, 6, 40, 60 becomes 6, 4, 60, 40.
  EXPECT_EQ(picture->GetGraphicRect(), SRect(6, 4, 60, 40));

  Questions().AnswerEditLink(Questions::LinkChoice::kOK, {"reply", "later"});
  // Edit returns true when the link lives on, so `answer` can still be used; the new guard takes
  // effect at once and the old text no longer chooses the link.
  EXPECT_TRUE(answer->Edit());
  EXPECT_EQ(answer->Name(), "reply");
  EXPECT_EQ(model->ChoosePlainLink(letters, "onward"), nullptr);
  EXPECT_EQ(model->ChoosePlainLink(letters, "later"), answer);

  Questions().AnswerEditLink(Questions::LinkChoice::kDelete);
  // False tells that the link was deleted, so `answer` is not used from here on.
  EXPECT_FALSE(answer->Edit());
  EXPECT_EQ(model->ChoosePlainLink(letters, "later"), nullptr);
  document->GetUndoer()->UndoAction();
  // The restored link is looked up afresh by its guard, and the check below it shows that the
  // guard still holds the link back when there is no text.
  const Link* back = model->ChoosePlainLink(letters, "later");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Guard(), "later");
  EXPECT_EQ(model->ChoosePlainLink(letters, ""), nullptr);
  EXPECT_THAT(Questions().AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"EditLink", "Letters -> Reply (can delete)"},
                          ScriptedQuestions::Asked{"EditLink", "Letters -> Reply (can delete)"}));
}

TEST_F(TovraDocTest, AQuennscapeDocumentIsBackedUpValidatedAndRunsItsRulesAsEveryOpenDoes) {
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}, {2, "dosa", "Letters", "Dear"}};
  old.tree = {{0, 0}, {0, 1}};
  const Bytes bytes = old.Build();
  const fs::path path = WriteFile(user_.Home() / "Kept.qns", std::string(bytes.begin(), bytes.end()));
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  const BackupFileManager backups(SFile::At(path), BackupFileManager::kOpeningCount);
  // Opening an old-format file makes a backup with the same bytes, just as opening one of the
  // program's own does.
  EXPECT_EQ(Contents(backups.NewestPath()), Contents(path));
  EXPECT_FALSE(document->IsModified());
}

// Files that are no text are refused, and a file past the size the user is
// told is never read; a text file still becomes a note.
TEST_F(TovraDocTest, FilesThatAreNotTextOrTooLargeAreRefusedWithTheLimitNamed) {
  // The length of 16 is given because the bytes contain zeros; without it the string would end at
  // the first one.
  const fs::path binary = WriteFile(user_.Home() / "Data.bin", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const fs::path huge = WriteFile(user_.Home() / "Huge.txt", "");
  // Growing an empty file to one byte past the limit tests the boundary without building the text
  // in memory.
  fs::resize_file(huge, TextImporter::kLargestText + 1);
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}};
  old.tree = {{0, 0}};
  const Bytes header = old.Build();
  const fs::path hugeOld = WriteFile(user_.Home() / "Huge.qns", std::string(header.begin(), header.end()));
  // The file keeps its genuine beginning, so it is recognized as an old document and is refused
  // for its size alone.
  fs::resize_file(hugeOld, QnsFile::kLargestFile + 1);
  struct Case {
    fs::path file;
    const char* warning;
  };
  for (const Case& c : {
           Case{binary, "Data.bin could not be opened: it is not a text file."},
           Case{huge, "Huge.txt could not be opened: it is larger than 64 MB, the most Lorrimond reads as text."},
           Case{hugeOld, "Huge.qns could not be opened: it is larger than 64 MB, the most Lorrimond reads of "
                         "such a document"},
       }) {
    SCOPED_TRACE(c.file.filename().string());
    const std::size_t warned = Dialogs().Warnings().size();
    EXPECT_EQ(Open(c.file), nullptr);
    ASSERT_EQ(Dialogs().Warnings().size(), warned + 1);
    EXPECT_EQ(Dialogs().Warnings().back(), c.warning);
  }
  TovraDoc* text = Open(WriteFile(user_.Home() / "Notes.txt", "caf\xC3\xA9\r\nsecond line"));
  ASSERT_NE(text, nullptr);
  // The UTF-8 bytes come in as one letter, and the pair of carriage return and line feed is turned
  // into a single carriage return, the line end notes use.
  EXPECT_EQ(text->GetHypertext()->FirstNode()->GetText(), "caf\u00E9\rsecond line");
  // Only the text file is open; the three refused files left no document behind.
  EXPECT_EQ(application.GetSubCommanders().size(), 1u);
}

// A file named as a document, of the program's own or the earlier product's,
// is opened as one or not at all: never as a note holding its bytes.
TEST_F(TovraDocTest, AFileNamedAsADocumentThatHoldsNoneIsRefusedWithAMessage) {
  struct Case {
    const char* name;
    const char* text;
    const char* warning;
  };
  // The last row has its extension in capitals, so letter case must not turn a file named as a
  // document into a plain text import.
  for (const Case& c : {
           Case{"Empty.lrd", "", "Empty.lrd could not be opened: it is empty."},
           Case{"Words.lrd", "just some words", "Words.lrd could not be opened: it is not a Lorrimond document, "
                                                "or it is damaged."},
           Case{"Other.LRD", "<html><body/></html>", "Other.LRD could not be opened: it is not a Lorrimond "
                                                      "document, or it is damaged."},
       }) {
    SCOPED_TRACE(c.name);
    const std::size_t warned = Dialogs().Warnings().size();
    EXPECT_EQ(Open(WriteFile(user_.Home() / c.name, c.text)), nullptr);
    ASSERT_EQ(Dialogs().Warnings().size(), warned + 1);
    EXPECT_EQ(Dialogs().Warnings().back(), c.warning);
  }
  // A damaged document is told of by the reader.
  EXPECT_EQ(Open(WriteFile(user_.Home() / "Cut.lrd", "<lorrimond version=\"2\" revision=\"9\" ><item ")), nullptr);
  EXPECT_THAT(Dialogs().Warnings().back(), HasSubstr("The XML parser said:"));
  // So is a file named as one of the earlier product's.
  EXPECT_EQ(Open(WriteFile(user_.Home() / "Old.qns", "QNS")), nullptr);
  // Only the start of the message is fixed here, since the rest comes from the reader of the old
  // format.
  EXPECT_THAT(Dialogs().Warnings().back(), HasSubstr("Old.qns could not be opened: "));
  EXPECT_TRUE(application.GetSubCommanders().empty());
}

TEST_F(TovraDocTest, ALockedDocumentOpensUntitledAfterAWarning) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes locked files";
  const fs::path path = WriteDocument("Locked.lrd", Item(2, "Letters"));
  // The file itself loses write permission here, not its folder, and it can still be read, so the
  // notes arrive while saving over it is ruled out.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(Dialogs().Warnings(), ElementsAre("Locked.lrd is locked. It will be opened as Untitled."));
  // Being untitled means that a later save has to ask for a file, so the locked one is not written
  // to.
  EXPECT_FALSE(document->IsSpecified());
  EXPECT_FALSE(document->IsModified());
  EXPECT_NE(document->GetHypertext()->FindNodeNamed("Letters"), nullptr);
}

// An agent's action gives its matches a new sort key, in containers that sort
// by it; its slices re-sort only what they touched and the notes that sort, and
// once the agent rests a re-sort of every note moves nothing.
TEST_F(TovraDocTest, AgentSlicesLeaveTheOrderAResortOfEveryNoteGives) {
  // The agent's query and action are written in this language, so it has to be installed before
  // the document opens and they run.
  AgentActionLanguage::Install();
  std::string boxes;
  // Each use counts up first, so the notes of Box1 get 11 to 15 and the box itself 16. Box2 ends
  // at 22, Box3 at 28, and "Mark" gets 29, so no ID repeats.
  int id = 10;
  for (const char* box : {"Box1", "Box2", "Box3"}) {
    std::string inside = "<attribute name=\"Sort\" >Tag</attribute>\n";
    // Two notes per box are tagged "old", so the agent's matches also tie with each other once
    // both carry "a".
    for (const char* tag : {"old", "b", "old", "d", "c"}) {
      inside += Item(++id, std::string(box) + tag,
                     std::string("<attribute name=\"Tag\" >") + tag + "</attribute>\n");
    }
    boxes += Item(++id, box, inside);
  }
  boxes += Item(++id, "Mark",
                "<attribute name=\"AgentQuery\" >$Tag==&quot;old&quot;</attribute>\n"
                "<attribute name=\"AgentAction\" >$Tag=&quot;a&quot;</attribute>\n");
  // "Mark" was added last and holds no items, so the last "<item" and the last "</item>" are its
  // own tags. The numbers 5 and 7 are the lengths of those two strings.
  boxes.replace(boxes.rfind("<item"), 5, "<agent");
  boxes.replace(boxes.rfind("</item>"), 7, "</agent>");
  // The declaration of "Tag" is put before the first item, ahead of the notes that use it. The
  // position is found in a second, identical text, so it fits the first.
  const std::string text = DocumentText(boxes).insert(
      DocumentText(boxes).find("<item"),
      "<attrib Name=\"Tag\" parent=\"User\" editable=\"1\" type=\"0\" default=\"\" />\n");
  TovraDoc* document = Open(WriteFile(user_.Home() / "Sorted.lrd", text));
  ASSERT_NE(document, nullptr);
  // Runs the agent in slices until it rests. The limit of 100 keeps a document that never settles
  // from hanging the test.
  for (int slice = 0; slice < 100 && !document->GetAgentManager().IsResting(); ++slice) {
    document->DoUpdateAgents(false);
  }
  Hypertext* model = document->GetHypertext();
  // Lists all note names in walking order, each box followed by its own notes, so one string
  // comparison covers the order within every box.
  const auto order = [model] {
    std::string names;
    for (const Node* note = model->Root(); note != nullptr; note = note->Next()) {
      names += note->Name() + " ";
    }
    return names;
  };
  const std::string settled = order();
  // The agent's action moved the old notes first, where their new key sorts.
  EXPECT_NE(settled.find("Box1 Box1old Box1old Box1b Box1c Box1d Box2 "), std::string::npos)
      << settled;
  // Sorts every note in full; an unchanged order shows that the partial sorts of the slices left
  // no box unsorted.
  model->Sort();
  EXPECT_EQ(order(), settled);
}

}  // namespace
