// The document's menu commands along the commander chain: which are enabled,
// marked and named, what they open on which note, and that a command the
// document obeys goes no further.
#include "document/TovraDoc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/TovraFormat.h"
#include "document/ViewWindows.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"

namespace {

// Filled by reference in StatusOf. The defaults describe a disabled, unmarked, unnamed command, so
// whatever a status call leaves untouched reads that way.
struct Status {
  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
};

// A command and the window it opens.
struct WindowCommand {
  // The window name is the key under which ViewWindows holds the maker. Two commands may share
  // one: 1505 and 1507 both need "AttributeView".
  CommandT command;
  const char* window;
};

// Every window command of the documents, with the window it needs.
const std::vector<WindowCommand> kWindowCommands = {
    {1008, "TovraTextSpace"}, {1009, "TovraOutlineView"}, {1010, "TovraMapView"},
    {1013, "TovraChartView"}, {1014, "CTextFind"},        {1016, "HistoryView"},
    {1017, "TovraTreemapView"}, {1050, "Roadmap"},        {1054, "CDocInfoView"},
    {1056, "LocateView"},     {1078, "KeywordView"},      {1081, "PathView"},
    {1236, "LynxView"},       {1237, "CloudView"},        {1505, "AttributeView"},
    {1506, "QuickStamp"},     {1507, "AttributeView"},    {1508, "Explorer"},
    {1509, "HTMLView"},       {1510, "SmoothTextView"},   {1511, "NetStatus"},
    {1512, "StudyView"},      {1562, "InspectorView"},
};

// Builds an application commander with one document below it, holding the notes First and Second
// inside the root Desk. Tests send command numbers to the document and then read three records:
// the status it reports, the windows listed in opened, and the application's log, which has to
// stay empty when the document obeys a command itself.
class CommandsTest : public FrameworkTest {
 protected:
  CommandsTest() {
    // The global preferences outlive a single test, so they are reset before the document is made
    // and again in the destructor.
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    document = new TovraDoc(&application);
    document->Testing(true);
    Node* root = Model().Root();
    root->SetName("Desk");
    first = Model().MakeNode("First", root, nullptr, 0, 0);
    second = Model().MakeNode("Second", root, first, 4, 0);
    // Naming the root and making the notes are changes too. Clearing the flag lets each test start
    // from an unmodified document and set the flag itself where it matters.
    document->SetModified(false);
  }
  ~CommandsTest() override {
    // The registered makers capture this fixture and the registry outlives it, so each is replaced
    // by an empty one before the fixture goes. "AttributeView" is in the table twice and is simply
    // emptied twice.
    for (const WindowCommand& row : kWindowCommands) ViewWindows::Register(row.window, {});
    // Closing by command 1079 deletes the document but leaves this pointer set. The application's
    // list of subcommanders therefore decides whether there is still a document to delete; going
    // by the pointer would delete it twice.
    if (!application.GetSubCommanders().empty()) delete document;
    Prefs::SetGlobalPrefs(nullptr);
  }

  Hypertext& Model() const { return *document->GetHypertext(); }
  // Starts from a fresh Status on each call, so nothing carries over from a command asked about
  // before.
  Status StatusOf(CommandT command) {
    Status status;
    document->ProcessCommandStatus(command, status.enabled, status.usesMark, status.mark,
                                   status.name);
    return status;
  }
  // Makes every window of the commands part of the program; each records the
  // window asked for and the note it was asked on.
  void RegisterWindows() {
    for (const WindowCommand& row : kWindowCommands) {
      const std::string window = row.window;
      // The name is captured by value because the maker runs long after this loop has ended.
      // Returning null means no view is made; the entry in opened is the whole effect, for example
      // "HistoryView on none" when no note is passed.
      ViewWindows::Register(window, [this, window](HypertextDoc&, Node* note) -> ListedView* {
        opened.push_back(window + " on " + (note != nullptr ? note->Name() : "none"));
        return nullptr;
      });
    }
  }

  IsolatedUser user_;
  // Declared before application, which is given it on construction; members are built in order of
  // declaration and destroyed in reverse.
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Node* first = nullptr;
  Node* second = nullptr;
  std::vector<std::string> opened;
};

TEST_F(CommandsTest, WindowCommandsStayDisabledUntilTheirWindowIsPartOfTheProgram) {
  // Some of these commands need a selection as well as a window, 1008 for one. With Second
  // selected, a missing window is the only thing left to disable them.
  second->Select();
  for (const WindowCommand& row : kWindowCommands) {
    EXPECT_FALSE(StatusOf(row.command).enabled) << row.command;
  }
  RegisterWindows();
  for (const WindowCommand& row : kWindowCommands) {
    SCOPED_TRACE(row.command);
    EXPECT_TRUE(StatusOf(row.command).enabled);
    opened.clear();
    EXPECT_TRUE(document->ProcessCommand(row.command));
    ASSERT_EQ(opened.size(), 1u);
    // Compares only the part before the first space, so "TovraTextSpace on Second" gives
    // "TovraTextSpace". Which note a window opens on is left to the next test.
    EXPECT_EQ(opened[0].substr(0, opened[0].find(' ')), row.window);
  }
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty log.
  EXPECT_TRUE(log.empty()) << "a command went on to the application: " << log.front();
}

TEST_F(CommandsTest, WindowsOpenOnTheSelectedNoteElseOnTheirFallback) {
  RegisterWindows();
  struct Case {
    CommandT command;
    bool selecting;
    const char* expected;
  };
  // The selection does not always win: 1014 opens on First although Second is selected, and 1016
  // and 1511 are given no note at all.
  const Case cases[] = {
      {1008, true, "TovraTextSpace on Second"},
      // Disabled without a selection, but sent directly it opens on the first note.
      {1008, false, "TovraTextSpace on First"},
      {1009, false, "TovraOutlineView on Desk"},
      // The map of the first note is the map of its container.
      {1010, false, "TovraMapView on Desk"},
      {1013, true, "TovraChartView on Second"},
      {1014, true, "CTextFind on First"},
      {1016, true, "HistoryView on none"},
      {1081, false, "PathView on First"},
      {1510, true, "SmoothTextView on Second"},
      {1511, true, "NetStatus on none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each row starts without a selection, so a row's own flag decides and the row before it has
    // no influence.
    Model().Selection()->ClearSelection();
    if (c.selecting) second->Select();
    opened.clear();
    document->ProcessCommand(c.command);
    EXPECT_EQ(opened, std::vector<std::string>{c.expected});
  }
  // The last row leaves Second selected, so the selection is cleared again before the status of
  // 1008 is asked.
  Model().Selection()->ClearSelection();
  EXPECT_FALSE(StatusOf(1008).enabled);
}

TEST_F(CommandsTest, AReadOnlyDocumentDisablesItsEditsButNotItsWindows) {
  RegisterWindows();
  second->Select();
  // Checked as enabled first, with windows registered and a note selected, so that the later
  // refusal can only come from the read-only preference.
  for (CommandT command : {5, 6, 1075, 1505, 1506, 1507, 1562}) {
    EXPECT_TRUE(StatusOf(command).enabled) << command;
  }
  document->GetPreferences().readOnly = true;
  // 1505, 1506, 1507 and 1562 open windows too, yet they are disabled along with the edits.
  // Opening a window is not enough to keep a command enabled in a read-only document.
  for (CommandT command : {5, 6, 1075, 1505, 1506, 1507, 1562}) {
    EXPECT_FALSE(StatusOf(command).enabled) << command;
  }
  for (CommandT command : {1511, 1236, 1512}) {
    EXPECT_TRUE(StatusOf(command).enabled) << command;
  }
}

TEST_F(CommandsTest, AutomaticAgentUpdateIsTurnedOverAndCheckedWhenOn) {
  Status status = StatusOf(1514);
  EXPECT_TRUE(status.enabled);
  EXPECT_TRUE(status.usesMark);
  // The setting starts on here: the mark is 18 while it is on and 0 once the command has turned it
  // off.
  EXPECT_EQ(status.mark, 18);
  EXPECT_TRUE(document->ProcessCommand(1514));
  EXPECT_FALSE(document->GetPreferences().automaticAgentUpdate);
  EXPECT_EQ(StatusOf(1514).mark, 0);
  // Sent while the automatic update is off, and the document still obeys it.
  EXPECT_TRUE(document->ProcessCommand(1515));
  EXPECT_TRUE(log.empty()) << "a command went on to the application: " << log.front();
}

TEST_F(CommandsTest, CloseFileIsNamedAfterTheDocumentAndTheClosedDocumentsCommandStops) {
  // Gives the application 1079 as well, so the empty log at the end shows that the document kept
  // the command to itself although there was another taker above it.
  application.commands.insert(1079);
  EXPECT_EQ(StatusOf(1079).name, "Close File \"" + document->UntitledDocumentName() + "\"");
  document->SetModified(true);
  // A modified document asks before it closes. Cancelling keeps it open, but the command still
  // counts as obeyed.
  questions_->AnswerSaveChanges(Questions::SaveChoice::kCancel);
  EXPECT_TRUE(document->ProcessCommand(1079));
  EXPECT_TRUE(document->IsIdling()) << "a document kept goes on idling";

  document->SetModified(false);
  // The document is deleted during this call and the pointer dangles afterwards, so the checks
  // below ask only the application and the log.
  EXPECT_TRUE(document->ProcessCommand(1079));
  EXPECT_TRUE(application.GetSubCommanders().empty()) << "the document is gone";
  EXPECT_TRUE(log.empty()) << "the command went on: " << log.front();
}

TEST_F(CommandsTest, RevertAsksFirstAndReadsTheSavedFileAgain) {
  TovraFormat::Install();
  // A local destructor also runs when the ASSERT below leaves the test early, so the installed
  // format does not leak into other tests.
  struct Uninstall {
    ~Uninstall() { DocumentFormat::Install(nullptr); }
  } uninstall;
  EXPECT_FALSE(StatusOf(7).enabled) << "an untitled document has no file to go back to";
  dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{user_.Home() / "Kept.lrd", false});
  ASSERT_TRUE(document->SaveAs());
  EXPECT_TRUE(StatusOf(7).enabled);

  first->SetName("Changed");
  // Answers are set before the command is sent because the question is asked while it runs.
  // Declined, the command is still obeyed and the changed name stays.
  questions_->AnswerRevert(false);
  EXPECT_TRUE(document->ProcessCommand(7));
  EXPECT_EQ(Model().FirstNode()->Name(), "Changed");

  questions_->AnswerRevert(true);
  EXPECT_TRUE(document->ProcessCommand(7));
  // The note is fetched from the model again instead of through first, which was made before the
  // file was reread.
  EXPECT_EQ(Model().FirstNode()->Name(), "First");
  EXPECT_FALSE(document->IsModified());
  // The question names the document without its extension: the file is "Kept.lrd", the name asked
  // about "Kept".
  EXPECT_EQ(questions_->AskedQuestions().back().name, "Kept");
  EXPECT_TRUE(log.empty()) << "the command went on: " << log.front();

  document->GetPreferences().readOnly = true;
  EXPECT_FALSE(StatusOf(7).enabled);
}

TEST_F(CommandsTest, ExportHTMLWritesThePagesIntoTheChosenFolderOrSaysWhyNot) {
  const std::filesystem::path folder = user_.Home() / "Site";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(StatusOf(1021).enabled);
  dialogs_->AnswerChooseFolder(folder);
  EXPECT_TRUE(document->ProcessCommand(1021));
  EXPECT_TRUE(std::filesystem::exists(folder / "First.html"));
  EXPECT_TRUE(dialogs_->Warnings().empty());
  EXPECT_TRUE(log.empty()) << "the command went on: " << log.front();

  document->GetPreferences().readOnly = true;
  EXPECT_FALSE(StatusOf(1021).enabled);
}

// A file or a pipe chosen as the export folder is named for what it is, and
// nothing is written.
TEST_F(CommandsTest, AnExportIntoAFileOrAPipeSaysTheFolderIsNoFolder) {
  const std::filesystem::path file = user_.Home() / "Site.txt";
  const std::filesystem::path pipe = user_.Home() / "Site.fifo";
  user_.Root().Write("home/Site.txt", "mine");
  // Opening a pipe for writing normally blocks until something reads from it, so an export that
  // tried to write here could hang instead of failing.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct Case {
    std::filesystem::path chosen;
    std::string why;
  } cases[] = {{file, "it is a file, not a folder."},
               {pipe, "it is a pipe, a device or a socket, not a folder."}};
  // Builds the expected warnings in order. Two cases give three: the file's warning, the same text
  // with " Choose another folder." as the second export begins, and then the pipe's warning.
  std::vector<std::string> said;
  for (const Case& c : cases) {
    // The folder chosen before is named again as the next is asked for.
    if (!said.empty()) said.push_back(said.back() + " Choose another folder.");
    dialogs_->AnswerChooseFolder(c.chosen);
    EXPECT_TRUE(document->ProcessCommand(1021));
    said.push_back("The export folder \"" + c.chosen.string() + "\" cannot be used: " + c.why);
  }
  EXPECT_EQ(dialogs_->Warnings(), said);
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  // The four bytes are the text "mine" written above, so the file was neither emptied nor added
  // to.
  EXPECT_EQ(std::filesystem::file_size(file), 4u);
}

// An export folder set to a file or a pipe is named for what it is before
// another folder is asked for.
TEST_F(CommandsTest, ExportingIntoAFileOrAPipeSetAsTheFolderSaysWhyBeforeAskingForAnother) {
  const std::filesystem::path file = user_.Home() / "Site.txt";
  const std::filesystem::path pipe = user_.Home() / "Site.fifo";
  user_.Root().Write("home/Site.txt", "mine");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct Case {
    std::filesystem::path set;
    std::string why;
  } cases[] = {{file, "it is a file, not a folder."},
               {pipe, "it is a pipe, a device or a socket, not a folder."}};
  for (const Case& c : cases) {
    document->GetPreferences().SetExportFolder(SFile::At(c.set));
    // The dialogs of earlier passes stay in the list, so the count taken here marks where this
    // pass begins.
    const std::size_t shown = dialogs_->ShownDialogs().size();
    // No folder is chosen, which ends the export after the question. Exactly two dialogs remain to
    // check: the warning, then the request for a folder.
    dialogs_->AnswerChooseFolder(std::nullopt);
    EXPECT_TRUE(document->ProcessCommand(1021));
    const std::vector<ScriptedDialogs::Shown> dialogs(dialogs_->ShownDialogs().begin() + std::ptrdiff_t(shown),
                                                      dialogs_->ShownDialogs().end());
    // Has to be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(dialogs.size(), 2u) << c.set;
    EXPECT_EQ(dialogs[0], (ScriptedDialogs::Shown{"Warn", "The export folder \"" + c.set.string() +
                                                              "\" cannot be used: " + c.why +
                                                              " Choose another folder."}));
    EXPECT_EQ(dialogs[1].kind, "ChooseFolder");
  }
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::file_size(file), 4u);
}

TEST_F(CommandsTest, ExportOpensTheRootsTextExportWindowOnceThatWindowIsPartOfTheProgram) {
  second->Select();
  EXPECT_FALSE(StatusOf(1082).enabled);
  RegisterWindows();
  EXPECT_TRUE(StatusOf(1082).enabled);
  EXPECT_TRUE(document->ProcessCommand(1082));
  // 1082 uses the same window as 1510 but ignores the selection: with Second selected, 1510 opens
  // on Second and this opens on Desk.
  EXPECT_EQ(opened, std::vector<std::string>{"SmoothTextView on Desk"});
  EXPECT_TRUE(log.empty()) << "the command went on: " << log.front();

  document->GetPreferences().readOnly = true;
  EXPECT_FALSE(StatusOf(1082).enabled);
}

// A document that counts how often its agents are brought up to date.
class AgentCountingDoc : public TovraDoc {
 public:
  using TovraDoc::TovraDoc;
  // Counts the call and then passes it on, so the document behaves as usual while being counted.
  void UpdateAgents(bool always) override {
    ++updates;
    TovraDoc::UpdateAgents(always);
  }
  int updates = 0;
};

TEST_F(CommandsTest, ExportAsTextBringsTheAgentsUpToDateOnce) {
  RegisterWindows();
  // A second document beside the fixture's own under the same application. The destructor deletes
  // only the fixture's, so this one is deleted at the end of the test.
  auto* counted = new AgentCountingDoc(&application);
  counted->Testing(true);
  EXPECT_TRUE(counted->ProcessCommand(1082));
  EXPECT_EQ(counted->updates, 1);
  delete counted;
}

TEST_F(CommandsTest, AFailedExportsWarningNamesTheNoteAndWhatTheErrorMeans) {
  struct Case {
    int error;
    const char* warning;
  };
  // ENOSPC, EACCES and ENAMETOOLONG have wordings of their own, and EIO shows the system's text
  // for the error. Zero means no error code is known, so the warning says only that the export
  // stopped early. The wording for a full disk alone has a space after the colon and no closing
  // full stop.
  for (const Case& c : {
           Case{ENOSPC, "Export failed. (First): that disk is full"},
           Case{EACCES, "Export failed. (First):unable to write to the directory you selected."},
           Case{ENAMETOOLONG, "Export failed. (First):one of the exported files has an illegal name."},
           Case{EIO, "Export failed. (First):Input/output error."},
           Case{0, "Export failed. (First):the export stopped before it was done."},
       }) {
    EXPECT_EQ(HypertextDoc::ExportFailedWarning(first, c.error), c.warning);
  }
  // Without a note the bracketed name drops out together with the space before it, leaving
  // "failed.:" in the text.
  EXPECT_EQ(HypertextDoc::ExportFailedWarning(nullptr, ENOSPC), "Export failed.: that disk is full");
}

}  // namespace
