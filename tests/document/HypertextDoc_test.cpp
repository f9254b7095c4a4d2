/*
 * Exercises a hypertext document through its public calls: its names, undo stack, preferences,
 * reading and writing, reading history, and the questions asked before an opened file may run
 * something or point at a folder. The fixture gives each test a fresh user folder and global
 * preferences, plus one log into which actions and the recording format write, so a test can
 * compare the whole order of events at once. Opening or saving a file needs a format installed
 * first, and scripted answers have to be queued before the call that asks. Answers about a file
 * are kept in the global preferences under its path, so they outlive the document that asked.
 */
#include "document/HypertextDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/DocumentFormat.h"
#include "document/QuestionsWithWorkMeanwhile.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/LoggedAction.h"
#include "framework/TestCommander.h"
#include "framework/commanders/Commands.h"
#include "framework/controls/LControl.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "model/agents/AgentManager.h"
#include "model/document/Hypertext.h"
#include "model/notes/CNode.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/PreferenceDialogs.h"
#include "prefs/preferences/Prefs.h"
#include "support/FailureCode.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// A format that reads and writes nothing, and says so.
class RecordingFormat : public DocumentFormat {
 public:
  // Keeps a reference to the log, so the log has to outlive the installed format.
  explicit RecordingFormat(std::vector<std::string>& log) : log_(log) {}
  bool succeeds = true;
  // Leaves the document untouched: a document opened through this format still has the model and
  // preferences it was constructed with. The log entry holds the bare file name, as in "read
  // Plans.qns", not the folder.
  bool Read(HypertextDoc& document, SFile& file) override {
    log_.push_back("read " + file.Name());
    return succeeds;
  }
  bool Write(HypertextDoc& document, SFile& file) override {
    log_.push_back("write " + file.Name());
    return succeeds;
  }

 private:
  std::vector<std::string>& log_;
};

// An action that notes, as it goes, whether its document still has its model.
class WatchingAction : public LAction {
 public:
  WatchingAction(HypertextDoc& document, std::vector<std::string>& log)
      : LAction(1000, 1), document_(document), log_(log) {}
  // Asks the document for its model at the moment the action dies, so the log line tells which of
  // the two went first. The document has to be still reachable then, which holds while the action
  // sits on that document's own undo stack.
  ~WatchingAction() override {
    log_.push_back(document_.GetHypertext() != nullptr ? "gone with the model"
                                                       : "gone after the model");
  }

 protected:
  // Redoing and undoing do nothing, so posting this action only puts it on the stack, and its
  // destructor is the one thing that logs.
  void RedoSelf() override {}
  void UndoSelf() override {}

 private:
  HypertextDoc& document_;
  std::vector<std::string>& log_;
};

class HypertextDocTest : public FrameworkTest {
 protected:
  // Global preferences are shared by the whole process. Dropping them here keeps remembered
  // answers and changed settings of an earlier test out of this one.
  HypertextDocTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
  }
  // This body runs before the members are destroyed, so the installed format, which refers to the
  // log, is dropped while the log still exists.
  ~HypertextDocTest() override {
    DocumentFormat::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A document that was read from a file of that name in the user's folder.
  std::unique_ptr<HypertextDoc> OpenedDocument(const std::string& name) {
    // A format must be installed before this is called, or OpenFile fails with kNilPointer. The
    // file itself is never created, because the recording format notes only its name. The path is
    // set as the specifier as well, since remembered answers are looked up by it. The caller owns
    // the result, and can destroy it and call again with the same name to act out a later opening.
    auto document = std::make_unique<HypertextDoc>(nullptr);
    const std::filesystem::path location = user_.Home() / name;
    document->SetSpecifier(location);
    SFile file(location.string());
    EXPECT_TRUE(document->OpenFile(file));
    return document;
  }
  void InstallFormat() { DocumentFormat::Install(std::make_unique<RecordingFormat>(log)); }

  IsolatedUser user_;
  // Declared before the application, whose initializer uses it: members are built in the order
  // they are declared.
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
};

// A document made with a null application reports Testing() and leaves the count alone, which is
// why the third one does not change it. The expected name is built from the count as read, not
// from a fixed number, because the count is static and other tests may have raised it. With a
// count of 2, both first and second would be called "untitled 2" here, since neither has fixed its
// name with BeUntitled.
TEST_F(HypertextDocTest, DocumentsMadeForTheApplicationAreCountedAndNamedAfterTheCount) {
  HypertextDoc first(&application);
  HypertextDoc second(&application);
  const int count = HypertextDoc::DocumentCount();
  HypertextDoc testing(nullptr);

  EXPECT_EQ(HypertextDoc::DocumentCount(), count);
  EXPECT_TRUE(testing.Testing());
  EXPECT_FALSE(second.Testing());
  const std::string expected = "untitled " + std::to_string(count);
  EXPECT_EQ(first.UntitledDocumentName(), expected);  // The count when asked.
  EXPECT_EQ(first.GetDescriptor(), expected + ".qns");
  EXPECT_EQ(first.GetDocumentName(), expected);
}

// The name it took when it became untitled, not the count of a later one.
TEST_F(HypertextDocTest, AnUntitledDocumentKeepsItsNameWhileOthersAreMade) {
  HypertextDoc first(&application);
  first.GetHypertext()->BeUntitled();
  const std::string name = first.GetDocumentName();
  HypertextDoc second(&application);
  second.GetHypertext()->BeUntitled();
  EXPECT_EQ(first.GetDocumentName(), name);
  EXPECT_EQ(first.GetDescriptor(), name + ".qns");
  EXPECT_NE(second.GetDocumentName(), name);
  // No document is made for the application after the second, so its fixed name and the name from
  // the present count still agree.
  EXPECT_EQ(second.GetDocumentName(), second.UntitledDocumentName());
}

// The file is never created, so names and comparisons rest on the path alone. The descriptor keeps
// the extension and the document name drops it.
TEST_F(HypertextDocTest, ADocumentWithAFileIsNamedAfterIt) {
  HypertextDoc document(nullptr);
  document.SetSpecifier(user_.Home() / "Plans.qns");

  EXPECT_TRUE(document.IsSpecified());
  EXPECT_EQ(document.GetDescriptor(), "Plans.qns");
  EXPECT_EQ(document.GetDocumentName(), "Plans");
  EXPECT_TRUE(document.UsesFileSpec(user_.Home() / "Plans.qns"));
  EXPECT_TRUE(document.SameFile(SFile((user_.Home() / "Plans.qns").string())));
  EXPECT_FALSE(document.UsesFileSpec(user_.Home() / "Other.qns"));
  EXPECT_FALSE(document.IsLocked(document.GetHypertext()));  // No such file yet.
}

// A note and the model both pass posted actions on to the document's single stack, hence a count
// of 2. Undo takes the latest first: move, then rename. The one redo brings back rename, the last
// undone.
TEST_F(HypertextDocTest, EditsPostedThroughTheNotesAreUndoneAndRedoneByTheDocument) {
  HypertextDoc document(&application);
  Node* root = document.GetHypertext()->Root();
  ASSERT_NE(root, nullptr);

  root->PostAction(std::make_unique<LoggedAction>(log, "rename"));
  document.GetHypertext()->PostAction(std::make_unique<LoggedAction>(log, "move", 3));
  EXPECT_EQ(document.GetUndoer()->Count(), 2u);
  EXPECT_TRUE(document.ProcessCommand(cmd_Undo));
  EXPECT_TRUE(document.ProcessCommand(cmd_Undo));
  EXPECT_TRUE(document.ProcessCommand(cmd_Redo));
  EXPECT_THAT(
      log, ElementsAre("rename done", "move done", "move undone", "rename undone", "rename done"));

  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  // Two actions were undone and only rename was redone, so move is the next to redo and gives the
  // menu item its text. The results come back through the reference arguments.
  document.ProcessCommandStatus(cmd_Redo, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(name, "Redo Move");
}

// The action is carried out before it is stacked. When that throws, the poster gets the failure,
// the stack stays empty, and the action is finalized and destroyed, because its ownership had
// already been handed over.
TEST_F(HypertextDocTest, AnEditThatFailsStaysOffTheStack) {
  HypertextDoc document(nullptr);
  auto failing = std::make_unique<LoggedAction>(log, "delete", 4);
  failing->failsToRedo = true;

  EXPECT_THROW(document.GetHypertext()->Root()->PostAction(std::move(failing)), Failure);
  EXPECT_EQ(document.GetUndoer()->Count(), 0u);
  EXPECT_THAT(log, ElementsAre("delete done", "delete finalized", "delete destroyed"));
}

TEST_F(HypertextDocTest, AModelWithoutADocumentLeavesThePostedActionWithThePoster) {
  Prefs::Get();  // What a model without a document reads.
  Hypertext model(nullptr);
  std::unique_ptr<LAction> action = std::make_unique<LoggedAction>(log, "rename");
  // std::move only casts, so the pointer is emptied only if PostAction takes the action over. The
  // assertion fails before that, and the caller still owns a live action that has not been carried
  // out.
  EXPECT_EQ(CodeOf([&] { model.PostAction(std::move(action)); }), kAssertionFailed);
  EXPECT_NE(action, nullptr);
  EXPECT_THAT(log, IsEmpty());

  // Handed over as another pointer type, it goes with the temporary made for it.
  EXPECT_EQ(CodeOf([&] { model.PostAction(std::make_unique<LoggedAction>(log, "move")); }),
            kAssertionFailed);
  // The first action is still held by the local pointer at this point, so only the second one has
  // been destroyed.
  EXPECT_THAT(log, ElementsAre("move destroyed"));
}

// Actions may look at the model while they are being destroyed, so the document must let go of its
// undo stack first. Reversing that order would log "gone after the model".
TEST_F(HypertextDocTest, TheUndoStackGoesBeforeTheModel) {
  auto document = std::make_unique<HypertextDoc>(nullptr);
  document->PostEdit(std::make_unique<WatchingAction>(*document, log));
  document.reset();
  EXPECT_THAT(log, ElementsAre("gone with the model"));
}

// Setting readOnly blocks editing at once, but on its own it does not last through
// UpdatePreferences. Set together with becomeReadOnly, the block is still there afterwards.
TEST_F(HypertextDocTest, ReadOnlyPreferencesStopEditingAndTakeEffectOnlyOnOpening) {
  HypertextDoc document(nullptr);
  EXPECT_TRUE(document.CanEdit());
  EXPECT_TRUE(document.CanCreateNodes());

  document.GetPreferences().readOnly = true;
  EXPECT_FALSE(document.CanEdit());
  document.UpdatePreferences();
  EXPECT_TRUE(document.CanEdit());

  document.GetPreferences().readOnly = true;
  document.GetPreferences().becomeReadOnly = true;
  document.UpdatePreferences();
  EXPECT_FALSE(document.CanEdit());
}

// Answers the preferences dialog once it is the front window: notes the tab
// shown, then presses OK.
class PreferencesDialogUser : public QObject {
 public:
  // Has to be called before the dialog opens, because the call that opens it returns only once the
  // dialog is closed. Each try looks at the last window in the list. If that window has no tabs
  // control, the dialog is not up yet and another try is set a millisecond later. The tab is read
  // before OK is pressed, since pressing it ends the dialog. Passing this object to the timer
  // cancels a pending try if the object is destroyed.
  void AnswerSoon() {
    QTimer::singleShot(1, this, [this] {
      LWindow* dialog = UDesktop::GetWindows().empty() ? nullptr : UDesktop::GetWindows().back();
      auto* tabs = dialog ? dynamic_cast<LControl*>(dialog->FindPaneByID(PreferenceDialogs::kTabs))
                          : nullptr;
      if (tabs == nullptr) return AnswerSoon();
      tabShown = tabs->GetValue();
      dynamic_cast<LControl*>(dialog->FindPaneByID(msg_OK))->SimulateHotSpotClick();
    });
  }
  // Counts from one, so the initial 0 matches no tab.
  std::int32_t tabShown = 0;
};

TEST_F(HypertextDocTest, TheDocumentsPreferencesOpenAtTheAskedTabAndOKAppliesThem) {
  IsolatedUser user;
  HypertextDoc document(nullptr);
  PreferencesDialogUser answer;
  answer.AnswerSoon();
  // The pane constant counts from zero and the control from one, so the tab shown is the constant
  // plus one, while the preferencePane stored afterwards is the constant itself.
  document.EditDocumentPreferences(Prefs::kTitlePane);
  EXPECT_EQ(answer.tabShown, Prefs::kTitlePane + 1) << "tabs count from one";
  EXPECT_EQ(document.GetPreferences().preferencePane, Prefs::kTitlePane);
}

// The copy is taken when the document is constructed, so "bob", set afterwards, does not reach it.
// SetPrefs keeps the very object it is given, points it at the document's model, and refuses null
// with kNilPointer.
TEST_F(HypertextDocTest, ThePreferencesAreACopyOfTheApplicationsPointedAtTheModel) {
  Prefs::Get().creator = "ann";
  HypertextDoc document(nullptr);
  Prefs::Get().creator = "bob";

  EXPECT_EQ(document.GetPreferences().creator, "ann");
  EXPECT_EQ(document.GetPreferences().GetHypertext(), document.GetHypertext());
  auto replacement = Prefs::Get().Clone();
  Prefs* installed = replacement.get();
  document.SetPrefs(std::move(replacement));
  EXPECT_EQ(&document.GetPreferences(), installed);
  EXPECT_EQ(installed->GetHypertext(), document.GetHypertext());
  EXPECT_EQ(CodeOf([&] { document.SetPrefs(nullptr); }), kNilPointer);

  // The document's preferences and the global ones are separate objects after the copy, so the
  // value is checked in both.
  document.DontAskToDelete();
  EXPECT_EQ(document.GetPreferences().GetLong("AskToDelete"), 1);
  EXPECT_EQ(Prefs::Get().GetLong("AskToDelete"), 1);
}

TEST_F(HypertextDocTest, ThePreferencesHoldTheProgramsWholeKeyTable) {
  HypertextDoc document(nullptr);
  for (const char* key : {"AutomaticBackup", "ShowSidebar", "AutoIndentLists"}) {
    EXPECT_NE(document.GetPreferences().FindItemNamed(key), nullptr) << key;
  }
  EXPECT_EQ(document.GetPreferences().GetLong("AutomaticBackup"), 1);
}

// Updating views in the middle of gathered changes is an assertion failure, not a silent skip.
// CloseViews ends the gathering, even though AccumulateChanges(true) was never matched by a call
// with false.
TEST_F(HypertextDocTest, ViewsAreNotUpdatedWhileTheModelGathersChanges) {
  HypertextDoc document(nullptr);
  document.UpdateNow();
  document.GetHypertext()->AccumulateChanges(true);
  EXPECT_EQ(CodeOf([&] { document.UpdateNow(); }), kAssertionFailed);
  document.CloseViews();
  EXPECT_FALSE(document.GetHypertext()->AccumulatingChanges());
}

// The address is noted before the move, as the unique pointer is empty afterwards. Passing null
// leaves the present manager in place, so GetAgentManager can go on returning a reference.
TEST_F(HypertextDocTest, AnotherAgentManagerReplacesTheOneThereWas) {
  HypertextDoc document(nullptr);
  auto manager = std::make_unique<AgentManager>();
  AgentManager* installed = manager.get();
  document.SetAgentManager(std::move(manager));
  EXPECT_EQ(&document.GetAgentManager(), installed);
  document.SetAgentManager(nullptr);
  EXPECT_EQ(&document.GetAgentManager(), installed);
}

// Renaming a note puts it among the changed ones. The check is for a superset because other notes,
// such as the root, may have changed too.
TEST_F(HypertextDocTest, TheChangedNotesAreLiveNotesOnly) {
  HypertextDoc document(nullptr);
  Hypertext* model = document.GetHypertext();
  Node* root = model->Root();
  Node* kept = CNode::Create("kept", root, nullptr, 0, 0, false);
  Node* gone = CNode::Create("gone", root, kept, 0, 0, false);
  auto changed = [&document] {
    const NodeVector notes = document.ChangedNotes();
    return std::vector<Node*>(notes.begin(), notes.end());
  };
  for (Node* note : {kept, gone}) note->SetName(note->Name() + " again");
  EXPECT_THAT(changed(), IsSupersetOf({kept, gone}));

  gone->Hide(true);
  // From here on the pointer serves only as an address to look for in the list; it must not be
  // followed.
  delete gone;
  EXPECT_THAT(changed(), Contains(kept));
  EXPECT_FALSE(document.AgentList().contains(gone));
  // The list may hold null entries, which are passed over. Every other entry must be a note the
  // model still has, so no deleted note lingers in it.
  for (const Node* note : document.AgentList()) {
    if (note != nullptr) {
      EXPECT_TRUE(model->HasNode(note));
    }
  }
}

// With no format installed, both reading and writing fail with kNilPointer. The same document
// works once one is installed. DoSaveInternal is given no file, so the name in "write Plans.qns"
// comes from the specifier.
TEST_F(HypertextDocTest, ReadingAndWritingGoThroughTheInstalledFormat) {
  HypertextDoc document(nullptr);
  document.SetSpecifier(user_.Home() / "Plans.qns");
  SFile file((user_.Home() / "Plans.qns").string());
  EXPECT_EQ(CodeOf([&] { document.OpenFile(file); }), kNilPointer);
  EXPECT_EQ(CodeOf([&] { document.DoSaveInternal(); }), kNilPointer);

  InstallFormat();
  EXPECT_TRUE(document.OpenFile(file));
  EXPECT_TRUE(document.DoSaveInternal());
  EXPECT_THAT(log, ElementsAre("read Plans.qns", "write Plans.qns"));
}

// The model stays in memory throughout and only the history is reset, so the entries read back
// must resolve to the very same note objects, oldest first. CanReadFrom turns from false to true
// because of the save.
TEST_F(HypertextDocTest, TheReadingHistoryIsSavedWithTheFileAndReadBack) {
  HypertextDoc document(nullptr);
  const std::filesystem::path location = user_.Home() / "Plans.qns";
  std::ofstream(location) << "<lorrimond/>";
  document.SetSpecifier(location);
  Hypertext& model = *document.GetHypertext();
  Node* first = model.MakeNode("first", model.Root(), nullptr, 0, 0);
  Node* second = model.MakeNode("second", model.Root(), first, 0, 0);
  History& history = model.GetHistory();
  history.Remember(first);
  history.Remember(second);
  EXPECT_FALSE(history.CanReadFrom(document.GetHypertextFile()));

  document.SaveHistory();
  history.Reset();
  document.ReadHistory(document.GetHypertextFile());
  ASSERT_EQ(history.GetHistoryList().size(), 2u);
  EXPECT_EQ(history.GetHistoryList()[0].GetNote(), first);
  EXPECT_EQ(history.GetHistoryList()[1].GetNote(), second);
  EXPECT_TRUE(history.CanReadFrom(document.GetHypertextFile()));
}

// Makes the same round trip as the test above, but through ProcessCommand, and checks that each
// command is enabled at the point where it is used. Reading is asked about only after saving, when
// there is a history to read.
TEST_F(HypertextDocTest, TheNoteMenusSaveHistoryAndReadHistoryCommandsKeepTheHistoryWithTheFile) {
  constexpr CommandT cmd_ReadHistory = 1018;
  constexpr CommandT cmd_SaveHistory = 1019;
  HypertextDoc document(nullptr);
  const std::filesystem::path location = user_.Home() / "Plans.qns";
  std::ofstream(location) << "<lorrimond/>";
  document.SetSpecifier(location);
  Hypertext& model = *document.GetHypertext();
  Node* first = model.MakeNode("first", model.Root(), nullptr, 0, 0);
  History& history = model.GetHistory();
  history.Remember(first);
  const auto enabled = [&](CommandT command) {
    bool on = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document.ProcessCommandStatus(command, on, usesMark, mark, name);
    return on;
  };
  EXPECT_TRUE(enabled(cmd_SaveHistory));
  EXPECT_TRUE(document.ProcessCommand(cmd_SaveHistory));
  history.Reset();
  EXPECT_TRUE(enabled(cmd_ReadHistory));
  EXPECT_TRUE(document.ProcessCommand(cmd_ReadHistory));
  ASSERT_EQ(history.GetHistoryList().size(), 1u);
  EXPECT_EQ(history.GetHistoryList()[0].GetNote(), first);
}

// Queued answers are used up in the order they were given: the first AskReadHistory gets true, the
// second false. Each of the three save choices must map to its own history constant. The questions
// name the document without its extension.
TEST_F(HypertextDocTest, TheHistoryQuestionsAreAskedAboutTheDocument) {
  HypertextDoc document(nullptr);
  document.SetSpecifier(user_.Home() / "Plans.qns");
  questions_->AnswerReadHistory(true);
  questions_->AnswerReadHistory(false);
  EXPECT_TRUE(document.AskReadHistory());
  EXPECT_FALSE(document.AskReadHistory());

  const std::pair<Questions::SaveChoice, int> answers[] = {
      {Questions::SaveChoice::kSave, HypertextDoc::kSaveHistory},
      {Questions::SaveChoice::kDontSave, HypertextDoc::kDontSaveHistory},
      {Questions::SaveChoice::kCancel, HypertextDoc::kCancelHistory}};
  for (const auto& [choice, answer] : answers) {
    questions_->AnswerSaveHistory(choice);
    EXPECT_EQ(document.AskSaveHistory(), answer);
  }
  EXPECT_EQ(questions_->AskedQuestions().front(),
            (ScriptedQuestions::Asked{"AskReadHistory", "Plans"}));
  EXPECT_EQ(questions_->AskedQuestions().back(),
            (ScriptedQuestions::Asked{"AskSaveHistory", "Plans"}));
}

// This document was never read from a file, so nothing it carries came from elsewhere and no
// question is needed.
TEST_F(HypertextDocTest, ADocumentMadeHereMayRunWhatItCarriesWithoutAsking) {
  HypertextDoc document(nullptr);
  EXPECT_TRUE(document.IsTrustedToRun("the shell command \"ls\""));
  EXPECT_THAT(questions_->AskedQuestions(), IsEmpty());
}

// Each pass queues one answer but makes three requests. The first one asks, the second is answered
// without asking though it wants something else, and the third comes from a new document at the
// same path. An answer therefore covers the whole document, not one command, and a refusal is
// remembered just as a permission is.
TEST_F(HypertextDocTest, AnOpenedDocumentAsksOnceAndTheAnswerIsKeptByItsPath) {
  InstallFormat();
  for (const bool allow : {true, false}) {
    const std::string name = allow ? "Allowed.qns" : "Refused.qns";
    questions_->AnswerRun(allow);
    {
      std::unique_ptr<HypertextDoc> document = OpenedDocument(name);
      EXPECT_EQ(document->IsTrustedToRun("the shell command \"ls\""), allow);
      EXPECT_EQ(document->IsTrustedToRun("a fetch from https://example.com/"), allow);
    }
    std::unique_ptr<HypertextDoc> again = OpenedDocument(name);
    EXPECT_EQ(again->IsTrustedToRun("the shell command \"rm x\""), allow);
  }
  EXPECT_EQ(questions_->AskedQuestions(), (std::vector<ScriptedQuestions::Asked>{
                                              {"AskToRun", "Allowed: the shell command \"ls\""},
                                              {"AskToRun", "Refused: the shell command \"ls\""}}));
  // The answers live as text in the global preferences. DocumentTrust reads that text and finds
  // the entry by the file's full path.
  const DocumentTrust kept(Prefs::Get().trustedDocuments);
  EXPECT_EQ(kept.Find(user_.Home() / "Allowed.qns"), true);
  EXPECT_EQ(kept.Find(user_.Home() / "Refused.qns"), false);
}

// A rule that wants to run while the question is open waits for its answer
// instead of stacking a second question whose answer would win.
TEST_F(HypertextDocTest, WhatWantsToRunWhileTheQuestionIsOpenWaitsForTheOneAnswer) {
  InstallFormat();
  std::unique_ptr<HypertextDoc> document = OpenedDocument("Plans.qns");
  ScopedInstall<QuestionsWithWorkMeanwhile, Questions> desktop;
  desktop->AnswerRun(true);
  std::vector<bool> answeredMeanwhile;
  // Stands for a rule that fires while the question is on screen. Its request is turned down at
  // once and not recorded as a refusal: "date" gets false here, "ls" then gets true, and "date"
  // gets true when it tries again.
  desktop->meanwhile = [&] {
    answeredMeanwhile.push_back(document->IsTrustedToRun("the shell command \"date\""));
  };
  EXPECT_TRUE(document->IsTrustedToRun("the shell command \"ls\""));
  EXPECT_THAT(answeredMeanwhile, ElementsAre(false));
  EXPECT_TRUE(document->IsTrustedToRun("the shell command \"date\""));
  EXPECT_EQ(desktop->AskedQuestions(),
            (std::vector<ScriptedQuestions::Asked>{{"AskToRun", "Plans: the shell command \"ls\""}}));
  EXPECT_EQ(DocumentTrust(Prefs::Get().trustedDocuments).Find(user_.Home() / "Plans.qns"), true);
}

// The save comes before any question has been answered. If saving recorded a permission for the
// path, the queued refusal would never be used and the first request would return true. The
// reopened document finds that refusal by its path, so one question is enough.
TEST_F(HypertextDocTest, SavingADocumentFromElsewhereNeverTrustsIt) {
  InstallFormat();
  std::unique_ptr<HypertextDoc> document = OpenedDocument("Plans.qns");
  ASSERT_TRUE(document->DoSaveInternal());
  questions_->AnswerRun(false);
  EXPECT_FALSE(document->IsTrustedToRun("the shell command \"ls\""));
  document.reset();
  EXPECT_FALSE(OpenedDocument("Plans.qns")->IsTrustedToRun("the shell command \"ls\""));
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_TRUE(questions_->AllAnswered());
}

TEST_F(HypertextDocTest, SavingNeverTurnsARefusalIntoTrust) {
  InstallFormat();
  for (const char* savedAs : {"Plans.qns", "Copy of Plans.qns"}) {
    SCOPED_TRACE(savedAs);
    // The first pass leaves a refusal under Plans.qns, which the second pass opens again. Without
    // clearing it, the second pass would ask nothing and its queued answer would be left over.
    Prefs::Get().trustedDocuments.clear();
    questions_->AnswerRun(false);
    std::unique_ptr<HypertextDoc> document = OpenedDocument("Plans.qns");
    EXPECT_FALSE(document->IsTrustedToRun("the shell command \"ls\""));

    // In the second pass the document moves to a new path. The refusal has to go with it and be
    // recorded there, or saving a copy would be a way to shed it.
    document->SetSpecifier(user_.Home() / savedAs);
    ASSERT_TRUE(document->DoSaveInternal());
    EXPECT_FALSE(document->IsTrustedToRun("the shell command \"ls\""));
    document.reset();
    EXPECT_FALSE(OpenedDocument(savedAs)->IsTrustedToRun("the shell command \"ls\""));
    EXPECT_EQ(DocumentTrust(Prefs::Get().trustedDocuments).Find(user_.Home() / savedAs), false);
  }
  EXPECT_TRUE(questions_->AllAnswered());
  EXPECT_EQ(questions_->AskedQuestions().size(), 2u);
}

// The answers are queued in the order of use: the folder is refused, then the template allowed.
// Asking for the refused folder twice raises one question and yields an invalid file both times.
// The second document sets the same paths and gets the same results with no further question,
// because the answers were kept.
TEST_F(HypertextDocTest, AFolderOrTemplateAnOpenedDocumentNamesIsUsedOnlyOnceAllowed) {
  InstallFormat();
  const std::filesystem::path mine = user_.Root().Write("site/template.html", "<html/>");
  questions_->AnswerUsePath(false);
  questions_->AnswerUsePath(true);
  {
    std::unique_ptr<HypertextDoc> document = OpenedDocument("Plans.qns");
    Prefs& prefs = document->GetPreferences();
    // Assigned straight to the fields, as if the values had come from the file. SetExportFolder
    // would count as the user's own choice and ask nothing.
    prefs.exportFolder = SFile::At("/etc");
    prefs.exportTemplatePath = mine.string();
    EXPECT_FALSE(prefs.GetExportFolder().IsValid());
    EXPECT_FALSE(prefs.GetExportFolder().IsValid());
    EXPECT_EQ(prefs.GetExportTemplateFile(), SFile::At(mine));
  }
  std::unique_ptr<HypertextDoc> again = OpenedDocument("Plans.qns");
  again->GetPreferences().exportFolder = SFile::At("/etc");
  again->GetPreferences().exportTemplatePath = mine.string();
  EXPECT_FALSE(again->GetPreferences().GetExportFolder().IsValid());
  EXPECT_EQ(again->GetPreferences().GetExportTemplateFile(), SFile::At(mine));
  EXPECT_EQ(questions_->AskedQuestions(),
            (std::vector<ScriptedQuestions::Asked>{
                {"AskToUsePath", "Plans: export folder /etc"},
                {"AskToUsePath", "Plans: export template " + mine.string()}}));
}

// Three cases go without a question: a document made here, an opened document whose folder is the
// one in the global preferences, and a folder set through SetExportFolder.
TEST_F(HypertextDocTest, FoldersTheUserChoseNeedNoQuestion) {
  HypertextDoc made(nullptr);
  made.GetPreferences().exportFolder = SFile::At("/etc");
  EXPECT_EQ(made.GetPreferences().GetExportFolder(), SFile::At("/etc"));

  InstallFormat();
  // Has to be set before the document is made, because the document copies the global preferences
  // when it is constructed.
  Prefs::Get().exportFolder = SFile::At(user_.Home());
  std::unique_ptr<HypertextDoc> opened = OpenedDocument("Plans.qns");
  EXPECT_EQ(opened->GetPreferences().GetExportFolder(), SFile::At(user_.Home()));
  opened->GetPreferences().SetExportFolder(SFile::At("/etc"));
  EXPECT_EQ(opened->GetPreferences().GetExportFolder(), SFile::At("/etc"));
  EXPECT_THAT(questions_->AskedQuestions(), IsEmpty());
}

// With no Questions installed the request is simply turned down. Nothing is written to the
// preferences, so the lack of anyone to ask is not remembered as a refusal by the user.
TEST_F(HypertextDocTest, WithNobodyToAskWhatTheDocumentCarriesStaysUnrun) {
  InstallFormat();
  std::unique_ptr<HypertextDoc> document = OpenedDocument("Plans.qns");
  {
    ScopedInstall<Questions> nobody{nullptr};
    EXPECT_FALSE(document->IsTrustedToRun("the shell command \"ls\""));
  }
  EXPECT_EQ(Prefs::Get().trustedDocuments, "");
}

}  // namespace
