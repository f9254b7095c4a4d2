#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "app/AppCommands.h"
#include "app/ApplicationMenus.h"
#include "app/AppTest.h"
#include "app/HypertextTips.h"
#include "app/TipWindow.h"
#include "framework/windows/LWindow.h"
#include "prefs/desktop/About.h"
#include "textwindow/TextWindowCommands.h"
#include "framework/controls/LCheckBox.h"
#include "prefs/preferences/Prefs.h"
#include "app/tutorials/Tutorial.h"
#include "document/ListedView.h"
#include "document/PingSender.h"
#include "model/seams/WeblogServices.h"
#include "prefs/desktop/Config.h"
#include "document/QnsBuilder.h"
#include "document/TovraDoc.h"
#include "foundation/files/FileList.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/EventRecord.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"

namespace fs = std::filesystem;

namespace {

// One view with a window is enough; a document without views gives false.
bool ShowsAWindow(const HypertextDoc& document) {
  for (int i = 0; i < document.CountViews(); ++i) {
    if (document.GetView(i)->GetWindow() != nullptr) return true;
  }
  return false;
}

}  // namespace

TEST_F(AppTest, AFreshUserGetsTheUserFoldersTheStartScreenAndANewDocumentInAWindow) {
  // The click has to be arranged before Start, which does not return until the start screen has
  // been answered.
  ClickOnStartScreen(msg_AsPreferred);
  ASSERT_TRUE(app_->Start({}));

  EXPECT_TRUE(startScreenShown_);
  for (const char* folder : {"favorites", "badges", "backups"}) {
    EXPECT_TRUE(fs::is_directory(user_.UserData() / folder)) << folder;
  }
  const std::vector<HypertextDoc*> documents = Documents();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_FALSE(documents[0]->IsSpecified());
  EXPECT_TRUE(ShowsAWindow(*documents[0]));
  EXPECT_FALSE(app_->IsQuitting());
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

TEST_F(AppTest, StartUpWiresTheWeblogThePingsAndTheConfiguration) {
  // Preferences go to the file before Start reads them. With the start screen and the tip both
  // off, Start runs through without needing a click.
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  EXPECT_NE(WeblogServices::Installed(), nullptr);
  EXPECT_NE(PingSender::Installed(), nullptr);
  // Checked for null first, because the comparison below would also hold between two null
  // pointers.
  ASSERT_NE(Config::Current(), nullptr);
  EXPECT_EQ(Config::Current(), TovraApp::Configuration());
}

TEST_F(AppTest, TheTipOfTheDayShowsTheFirstTipFromTheUsersCopy) {
  // The file chooser answers with no files, so Choose opens nothing and the tips are left as the
  // only document.
  dialogs_->AnswerChooseFiles({});
  ClickOnStartScreen(msg_Choose);
  ASSERT_TRUE(app_->Start({}));

  HypertextTips* tips = nullptr;
  for (HypertextDoc* document : app_->Documents()) {
    if (document->IsTips()) tips = dynamic_cast<HypertextTips*>(document);
  }
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(fs::exists(user_.UserData() / HypertextTips::kFileName));
  ASSERT_EQ(tips->CountViews(), 1);
  EXPECT_EQ(tips->GetView(0)->Viewing(), tips->GetHypertext()->FirstNode());
  // The fixture's Documents() holds the user's documents only; the tips appear just in the
  // application's own list.
  EXPECT_TRUE(Documents().empty());

  // The window's box turns the tip of the day off, in the preferences file at once.
  auto* window = dynamic_cast<TipWindow*>(tips->GetView(0));
  ASSERT_NE(window, nullptr);
  auto* box = window->Get<LCheckBox>(TipWindow::kNoDailyTipBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetValue(), LCheckBox::kOff);
  // In the first round the click turns the box on, which should store dailyTip as false. Memory is
  // then set to true, the opposite, and the file is read again: only a value already written to
  // the file can bring back false. The second round does the same the other way round.
  for (const bool daily : {false, true}) {
    box->SimulateHotSpotClick();
    Prefs::Get().dailyTip = !daily;
    ASSERT_TRUE(Prefs::Get().FromPreferencesFile());
    EXPECT_EQ(Prefs::Get().dailyTip, daily);
  }
}

TEST_F(AppTest, WithoutTheStartScreenTheLastDocumentReopens) {
  const fs::path last = CopyDocument("Projects.lrd", "Last.lrd");
  WritePreferences([&](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.reopenLastDocument = true;
    prefs.dailyTip = false;
    FileList recent;
    recent.Insert(last.string());
    prefs.SaveRecentFiles(&recent);
  });
  // A way out should the start screen show after all: its Quit ends the wait, and the check of
  // startScreenShown_ then fails instead of the test hanging.
  ClickOnStartScreen(msg_Quit);
  ASSERT_TRUE(app_->Start({}));

  EXPECT_FALSE(startScreenShown_);
  const std::vector<HypertextDoc*> documents = Documents();
  ASSERT_EQ(documents.size(), 1u);
  // The recent list was the only place that named this file, so a match shows that the document
  // was found through it.
  EXPECT_TRUE(documents[0]->SameFile(SFile::At(last)));
  EXPECT_TRUE(ShowsAWindow(*documents[0]));
}

TEST_F(AppTest, WithoutTheStartScreenAMissingLastDocumentGivesANewOne) {
  const fs::path last = CopyDocument("Projects.lrd", "Gone.lrd");
  WritePreferences([&](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.reopenLastDocument = true;
    prefs.dailyTip = false;
    FileList recent;
    recent.Insert(last.string());
    prefs.SaveRecentFiles(&recent);
  });
  // Removed only after the list was saved, so the preferences still name a path that no longer
  // exists.
  fs::remove(last);
  ASSERT_TRUE(app_->Start({}));

  const std::vector<HypertextDoc*> documents = Documents();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_FALSE(documents[0]->IsSpecified());
}

TEST_F(AppTest, TheStartScreensCheckboxTurnsItOffForLaterStarts) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  // The start screen exists only while Start is running, so a timer looks for it every 5 ms and
  // does nothing until it shows.
  auto* timer = new QTimer(timers_);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    StartupWizard* wizard = StartupWizard::Showing();
    if (wizard == nullptr) return;
    // Stopped before the clicks, so that a later tick cannot click again. The timer is deleted
    // later because this code runs inside its own signal.
    timer->stop();
    timer->deleteLater();
    // The box comes first: the second click answers the start screen and ends its wait.
    wizard->Get<LControl>(StartupWizard::kDontShowAgain)->SimulateHotSpotClick();
    wizard->Get<LControl>(msg_AsPreferred)->SimulateHotSpotClick();
  });
  timer->start();
  ASSERT_TRUE(app_->Start({}));

  EXPECT_FALSE(Prefs::Get().lorrimond5Wizard);
  EXPECT_EQ(Documents().size(), 1u);
}

TEST_F(AppTest, OpeningADocumentClosesTheStartScreenAndOpensOnlyThatDocument) {
  const fs::path file = CopyDocument("Projects.lrd", "Dropped.lrd");
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  auto* timer = new QTimer(timers_);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [this, timer, file] {
    if (StartupWizard::Showing() == nullptr) return;
    timer->stop();
    timer->deleteLater();
    // Called while Start is still waiting on the start screen, as when a file arrives from the
    // desktop. Start must then return without making a new document besides this one.
    app_->OpenFiles({file.string()});
  });
  timer->start();
  ASSERT_TRUE(app_->Start({}));

  const std::vector<HypertextDoc*> documents = Documents();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_TRUE(documents[0]->SameFile(SFile::At(file)));
  EXPECT_EQ(StartupWizard::Showing(), nullptr);
}

// Control+Q on the start screen quits at once, with nothing else happening.
TEST_F(AppTest, ControlQOnTheStartScreenQuits) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  bool waitedAfterKey = false;
  QObject test;  // cancels the check below when the test ends before it runs
  QTimer::singleShot(50, &test, [&waitedAfterKey, &test] {
    StartupWizard* wizard = StartupWizard::Showing();
    // A failed ASSERT leaves only this lambda; the test itself goes on to the checks after Start.
    ASSERT_NE(wizard, nullptr);
    EventRecord key;
    key.what = EventRecord::kKeyDown;
    key.character = U'q';
    // Control is carried as kCommandKey in an EventRecord, so this together with the q is
    // Control+Q.
    key.modifiers = EventRecord::kCommandKey;
    wizard->HandleKeyPress(key);
    // Runs only if the start screen's wait goes on after the key.
    QTimer::singleShot(0, &test, [&waitedAfterKey] { waitedAfterKey = StartupWizard::Showing() != nullptr; });
  });
  ASSERT_TRUE(app_->Start({}));

  // No button was clicked, so the quitting state can only come from the key.
  EXPECT_TRUE(app_->IsQuitting());
  EXPECT_FALSE(waitedAfterKey) << "the start screen waited for its next pass";
}

TEST_F(AppTest, TheStartScreensQuitQuits) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  ClickOnStartScreen(msg_Quit);
  ASSERT_TRUE(app_->Start({}));

  EXPECT_TRUE(app_->IsQuitting());
  EXPECT_TRUE(Documents().empty());
}

// Files named on the command line open as the desktop's open-documents
// request would: each document once, a clear message for anything else, and
// the program goes on.
TEST_F(AppTest, FilesOnTheCommandLine) {
  const fs::path first = CopyDocument("Projects.lrd", "First.lrd");
  const fs::path second = CopyDocument("Designators.lrd", "Second.lrd");
  const fs::path picture = user_.Root() / "files" / "picture.png";
  std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const std::string missing = (user_.Root() / "files" / "missing.lrd").string();

  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::size_t documents;
    std::vector<std::string> warnings;
  };
  // The same path given twice must give one document with one view. A path that does not exist
  // gives a warning and no document, which brings up the start screen.
  const std::vector<Case> cases = {
      {"one document", {first.string()}, 1, {}},
      {"two documents", {first.string(), second.string()}, 2, {}},
      {"the same document twice", {first.string(), first.string()}, 1, {}},
      {"a missing file", {missing}, 0, {"Lorrimond cannot find the file \u201Cmissing.lrd\u201D."}},
  };
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new application and its own scripted dialogs, so the warnings of one case
    // are not counted in the next.
    app_.reset();
    app_ = std::make_unique<TovraApp>();
    ScopedInstall<ScriptedDialogs> dialogs;
    // With nothing opened, the start screen offers a way on; here its Quit.
    startScreenShown_ = false;
    if (c.documents == 0) ClickOnStartScreen(msg_Quit);
    ASSERT_TRUE(app_->Start(c.files));
    EXPECT_EQ(startScreenShown_, c.documents == 0);
    EXPECT_FALSE(StartupWizard::Showing());
    EXPECT_EQ(Documents().size(), c.documents);
    for (HypertextDoc* document : Documents()) EXPECT_EQ(document->CountViews(), 1);
    EXPECT_EQ(dialogs->Warnings(), c.warnings);
    // Quitting follows from the click on Quit, which is arranged just for the cases that open
    // nothing. Cases that open a document must go on running.
    EXPECT_EQ(app_->IsQuitting(), c.documents == 0);
  }
  SCOPED_TRACE("a file that is no document");
  app_.reset();
  app_ = std::make_unique<TovraApp>();
  ScopedInstall<ScriptedDialogs> dialogs;
  // The picture comes first on purpose: refusing it must not keep the document after it from
  // opening. One opened document is also enough to go on without the start screen, so no click is
  // arranged.
  ASSERT_TRUE(app_->Start({picture.string(), first.string()}));
  EXPECT_EQ(Documents().size(), 1u);
  EXPECT_EQ(dialogs->Warnings(), std::vector<std::string>{
                                     "\u201Cpicture.png\u201D is not a document Lorrimond can open."});
  EXPECT_FALSE(app_->IsQuitting());
}

// A file that cannot be opened is told of, and when no document of the
// user's is left the start screen shows again, whether the file came with the
// start or was chosen from the start screen; the tip window alone is no way on.
TEST_F(AppTest, AFileThatCannotBeOpenedLeavesTheStartScreenToGoOnFrom) {
  const fs::path folder = user_.Root() / "files";
  fs::create_directories(folder);
  const fs::path empty = folder / "Empty.lrd";
  // Writing an empty string still creates the file, with a length of zero.
  std::ofstream(empty) << "";
  const fs::path binary = folder / "Binary.lrd";
  std::ofstream(binary, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const fs::path damaged = folder / "Damaged.lrd";
  // The text breaks off inside the item's start tag, so the file looks like a document from its
  // root but cannot be parsed to the end.
  std::ofstream(damaged) << "<?xml version=\"1.0\"?>\n<lorrimond version=\"2\" revision=\"9\" ><item ID=\"1\" ";
  struct Case {
    fs::path file;
    std::string warning;
  };
  // The warnings are compared as substrings, since the parser adds its own words after the opening
  // given here.
  const std::vector<Case> cases = {
      {empty, "Empty.lrd could not be opened: it is empty."},
      {binary, "\u201CBinary.lrd\u201D is not a document Lorrimond can open."},
      {damaged, "The XML parser said:"},
  };
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = true; });
  for (const bool chosen : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.file.filename().string() + (chosen ? " chosen on the start screen" : " on the command line"));
      app_.reset();
      app_ = std::make_unique<TovraApp>();
      ScopedInstall<ScriptedDialogs> dialogs;
      // One click is meant for each showing of the start screen. A bad file from the command line
      // gives one showing, answered with AsPreferred. A bad file chosen on the screen gives two:
      // Choose picks the file, and after the warning the screen returns for AsPreferred.
      std::vector<MessageT> buttons = {msg_AsPreferred};
      if (chosen) {
        dialogs->AnswerChooseFiles({c.file});
        buttons.insert(buttons.begin(), msg_Choose);
      }
      const auto clicks = ClickEachTimeTheStartScreenShows(buttons);
      ASSERT_TRUE(app_->Start(chosen ? std::vector<std::string>{} : std::vector<std::string>{c.file.string()}));

      // The count must be 1 or 2 to match the list. Fewer clicks would mean that the start screen
      // did not come back after the refused file.
      EXPECT_EQ(*clicks->clicked, int(buttons.size()));
      ASSERT_EQ(dialogs->Warnings().size(), 1u);
      EXPECT_THAT(dialogs->Warnings().front(), testing::HasSubstr(c.warning));
      // The start screen's choice: a new document, in a window.
      const std::vector<HypertextDoc*> documents = Documents();
      ASSERT_EQ(documents.size(), 1u);
      EXPECT_FALSE(documents[0]->IsSpecified());
      EXPECT_TRUE(ShowsAWindow(*documents[0]));
      EXPECT_FALSE(app_->IsQuitting());
    }
  }
}

// Hostile files through the program's open path: a file that says it is a
// document, by its name or by its content, opens as one or is told of with what
// the reader found wrong; none becomes a note holding its bytes.
TEST_F(AppTest, AFileThatSaysItIsADocumentOpensAsOneOrIsToldOfByTheReader) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
  const std::string root = "<lorrimond version=\"2\" revision=\"9\" >\n";
  // Desk holds Letters as a child, so finding Letters later shows that nested notes were read, not
  // just the outermost one.
  const std::string note =
      "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Desk</attribute>\n"
      "<item ID=\"2\" Creator=\"me\" >\n<attribute name=\"Name\" >Letters</attribute>\n</item>\n</item>\n";
  // The padding pushes the root element more than 400 bytes into the file, so a check that reads
  // only a short beginning would not find it. The long doctype below does the same with some 300
  // bytes.
  const std::string comment = "<!--" + std::string(400, 'c') + "-->\n";
  const std::string doctype = "<!DOCTYPE lorrimond SYSTEM \"" + std::string(300, 'x') + ".dtd\">\n";
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}};
  old.tree = {{0, 0}};
  const Bytes whole = old.Build();
  // Keeps the first 150 bytes, so the header of the old format is there but the rest is cut off.
  // The build must yield at least 150 bytes for this range to be valid.
  const std::string cutOld(whole.begin(), whole.begin() + 150);
  struct Case {
    const char* name;
    std::string contents;
    // Empty: the file opens as a document holding the note "Letters".
    std::string warning;
  };
  const std::string parser = "The XML parser said";
  // Names and contents are mixed so that either one can make the claim: a .txt file whose content
  // is a document, an old document with no extension at all, and a .qns file that holds only plain
  // words. In each of these the reader must decide, with no fallback to importing the text.
  const std::vector<Case> cases = {
      {"Long comment.lrd", head + comment + root + note + "</lorrimond>\n", ""},
      {"Long doctype.lrd", head + doctype + root + note + "</lorrimond>\n", ""},
      {"Long comment.txt", head + comment + root + note + "</lorrimond>\n", ""},
      {"Cut after a long comment.lrd", head + comment + root + "<item ID=\"1\" ", parser},
      {"Cut after a long comment.txt", head + comment + root + "<item ID=\"1\" ", parser},
      {"Invalid UTF-8.lrd", head + root + "<item ID=\"1\" Creator=\"\xff\xfe\" >" + note + "</lorrimond>\n", parser},
      {"Mismatched.txt", root + "<item ID=\"1\" ></lorrimond>\n", parser},
      {"Cut.qns", cutOld, "Cut.qns could not be opened: "},
      {"Cut old document", cutOld, "Cut old document could not be opened: "},
      {"Words.qns", "just some words, no document at all", "Words.qns could not be opened: "},
  };
  const fs::path first = CopyDocument("Projects.lrd", "First.lrd");
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  ScopedInstall<ScriptedDialogs> dialogs;
  // One ordinary document stays open throughout, so the application is past its start screen and
  // the counts below begin at one.
  ASSERT_TRUE(app_->Start({first.string()}));
  ASSERT_EQ(Documents().size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = user_.Root() / "files" / c.name;
    std::ofstream(path, std::ios::binary) << c.contents;
    // Warnings add up over the cases, so each case is measured against the number present before
    // its file was opened.
    const std::size_t warned = dialogs->Warnings().size();
    SFile file = SFile::At(path);
    app_->OpenDocument(file);

    // The file is looked up again instead of trusting the open call, so a refused file is seen as
    // null here.
    HypertextDoc* opened = app_->FindDocument(file);
    if (c.warning.empty()) {
      ASSERT_NE(opened, nullptr);
      EXPECT_NE(opened->GetHypertext()->FindNodeNamed("Letters"), nullptr);
      EXPECT_EQ(dialogs->Warnings().size(), warned);
    } else {
      EXPECT_EQ(opened, nullptr);
      ASSERT_EQ(dialogs->Warnings().size(), warned + 1);
      EXPECT_THAT(dialogs->Warnings().back(), testing::HasSubstr(c.warning));
    }
    // Two means First.lrd and the file just opened; one means that First.lrd is alone after a
    // refusal.
    const std::size_t documents = c.warning.empty() ? 2u : 1u;
    EXPECT_EQ(Documents().size(), documents) << "a refused file became a document";
    // For a refused file the pointer is null and the cast gives null, so nothing is closed. An
    // opened one is closed here, which brings the count back to one for the next case.
    if (auto* document = dynamic_cast<TovraDoc*>(opened)) {
      EXPECT_TRUE(document->AttemptClose(false));
    }
  }
}

// The tips are the program's own document: the user's first new one is named
// as the first.
TEST_F(AppTest, TheFirstNewDocumentAfterTheTipIsNamedAsTheFirst) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = true; });
  // The count belongs to the class and lasts for the whole process, so documents made by earlier
  // tests are in it. The checks are therefore relative to this value.
  const int before = HypertextDoc::DocumentCount();
  ClickOnStartScreen(msg_AsPreferred);
  ASSERT_TRUE(app_->Start({}));

  ASSERT_EQ(app_->Documents().size(), 2u) << "the tips and the new document";
  const std::vector<HypertextDoc*> documents = Documents();
  ASSERT_EQ(documents.size(), 1u);
  // Two documents are open but the count rises by one, so the tips did not use up a number.
  EXPECT_EQ(HypertextDoc::DocumentCount(), before + 1);
  // With a count of 0 before, the name is plain "untitled"; with 3 before, it is "untitled 4".
  EXPECT_EQ(documents[0]->GetDocumentName(),
            before == 0 ? std::string("untitled") : "untitled " + std::to_string(before + 1));
}

TEST_F(AppTest, OpeningRecordsRecentFilesNewestFirstWithinTheConfiguredLimit) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  std::vector<std::string> files;
  for (int i = 0; i < 9; ++i) {
    files.push_back(CopyDocument("Designators.lrd", "D" + std::to_string(i) + ".lrd").string());
  }
  // D2 is named again at the end, after D0 to D8, while it is still open.
  files.push_back(files[2]);
  ASSERT_TRUE(app_->Start(files));

  const FileList& recent = *app_->RecentFiles();
  // Nine different files meet a limit of seven, so D8 down to D2 remain and D1 and D0 drop out.
  // Had the second opening of D2 moved it, D2 would be at index 0 and not at index 6.
  ASSERT_EQ(recent.GetCount(), 7);
  // The file opened again was open already: it came forward and kept its place.
  EXPECT_EQ(recent.Get(0), files[8]);
  EXPECT_EQ(recent.Get(6), files[2]);

  // The list lives in the preferences file from one start to the next.
  app_.reset();
  app_ = std::make_unique<TovraApp>();
  // Written after the first application is gone and before the second one starts; the recent files
  // saved by the first must survive this change.
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  EXPECT_EQ(app_->RecentFiles()->Get(0), files[8]);
}

TEST_F(AppTest, QuittingAsksToSaveEachChangedDocumentAndACancelKeepsThemAll) {
  const fs::path first = CopyDocument("Projects.lrd", "First.lrd");
  const fs::path second = CopyDocument("Designators.lrd", "Second.lrd");
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  ASSERT_TRUE(app_->Start({first.string(), second.string()}));
  for (HypertextDoc* document : Documents()) document->SetModified(true);

  // Answers are used up one per question. The cancel on the first document must end the attempt
  // before the second is asked about.
  questions_->AnswerSaveChanges(Questions::SaveChoice::kCancel);
  EXPECT_FALSE(app_->AttemptQuit(0));
  EXPECT_EQ(Documents().size(), 2u);

  questions_->AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  questions_->AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  EXPECT_TRUE(app_->AttemptQuit(0));
  EXPECT_TRUE(Documents().empty());
  int asked = 0;
  for (const auto& question : questions_->AskedQuestions()) {
    if (question.kind == "AskSaveChanges") ++asked;
  }
  // One question in the cancelled attempt and two in the successful one make three. Four would
  // mean that the cancel did not stop the asking.
  EXPECT_EQ(asked, 3);
}

TEST_F(AppTest, TheReleaseNotesOpenReadOnlyWithTheLastNoteSelectedAndOutOfTheRecentFiles) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  TovraDoc* notes = app_->ShowReleaseNotes();
  ASSERT_NE(notes, nullptr);

  EXPECT_FALSE(notes->CanEdit());
  Hypertext& model = *notes->GetHypertext();
  Node* last = model.FirstNode();
  ASSERT_NE(last, nullptr);
  while (last->Brother() != nullptr) last = last->Brother();
  EXPECT_EQ(model.Selection()->GetSelectedCell(), last);
  // The document has been opened from a file, yet the list must stay empty: the user did not
  // choose that file.
  EXPECT_TRUE(app_->RecentFiles()->empty());
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// Where no note's window is in front, Window > Show Sidebar is dimmed under its
// own name, not the "Hide Sidebar" the last note window gave it.
TEST_F(AppTest, TheSidebarItemIsDimmedUnderItsOwnNameWithoutANoteWindow) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  // Starts as true, the opposite of what is expected, so the check passes only if the call really
  // sets it.
  bool enabled = true;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  app_->ProcessCommandStatus(cmd_ToggleSidebar, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(name, "Show Sidebar");
}

// What the Help menu offers: the guide in the browser, the release notes, and
// nothing that would lead to pages or tutorials the program does not have.
TEST_F(AppTest, TheHelpCommands) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  struct Case {
    CommandT command;
    bool enabled;
  };
  for (const Case& c : {Case{cmd_Manual, true}, Case{cmd_ReleaseNotes, true}}) {
    SCOPED_TRACE(c.command);
    // Begins with the opposite of the expected answer, so a command that nobody handles cannot
    // pass by leaving the value as it was.
    bool enabled = !c.enabled;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    app_->ProcessCommandStatus(c.command, enabled, usesMark, mark, name);
    EXPECT_EQ(enabled, c.enabled);
  }

  // Only items that lead somewhere: no page the program does not have.
  const std::unique_ptr<SMenu> help = SMenu::FromMenuBar(ApplicationMenus::kHelpMenuID);
  ASSERT_NE(help, nullptr);
  std::vector<std::string> items;
  // Menu items count from 1 to GetCount inclusive, while the vector they go into counts from 0.
  for (int item = 1; item <= help->GetCount(); ++item) items.push_back(help->GetString(item));
  // Only the first four entries are compared, because tutorials may follow them. The range needs a
  // menu of at least four items.
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 4),
            (std::vector<std::string>{"Lorrimond User Guide", "Release Notes", "-", "About Lorrimond"}));

  ASSERT_TRUE(app_->ProcessCommand(cmd_Manual));
  ASSERT_EQ(opener_->opened.size(), 1u);
  // A reverse search limited to position 0 finds the text only at the very start, so this is a
  // test for the prefix.
  EXPECT_EQ(opener_->opened[0].rfind("file://", 0), 0u);
  EXPECT_NE(opener_->opened[0].find("Lorrimond%20User%20Guide.html"), std::string::npos);

  // A Help item past the last one names no tutorial, and plays none.
  app_->ProcessCommand(LCommander::SyntheticCommandForMenuItem(TovraApp::kTutorialMenuID, 99));
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
  // A tutorial that had started would be among the application's subcommanders, so none of them
  // may be one.
  for (LCommander* sub : app_->GetSubCommanders()) EXPECT_EQ(dynamic_cast<Tutorial*>(sub), nullptr);

  // A desktop without a browser: the person is told, and where the page is.
  opener_->takes = false;
  ASSERT_TRUE(app_->ProcessCommand(cmd_Manual));
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings()[0].find("no web browser"), std::string::npos) << dialogs_->Warnings()[0];
  // The message gives the page's name with plain spaces, for a person to read, unlike the address
  // above with its %20.
  EXPECT_NE(dialogs_->Warnings()[0].find("Lorrimond User Guide.html"), std::string::npos);
}

// About's links are the guide's sections, opened as Help's item opens the
// guide: no question whether to open the program's own page.
TEST_F(AppTest, AboutsLinksOpenTheGuideAsTheHelpMenuDoes) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  const struct {
    PaneIDT button;
    std::string ending;
  } links[] = {{About::kFirstURLButton, "Lorrimond%20User%20Guide.html"},
               {About::kFirstURLButton + 1, "Lorrimond%20User%20Guide.html#whats-new"},
               {About::kLastURLButton, "Lorrimond%20User%20Guide.html#experienced-users"}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.ending);
    const std::size_t opened = opener_->opened.size();
    // About is modal, so ProcessCommand does not return while it is up, and the press has to come
    // from a timer. Ticks that come before the window is there find null and do nothing. The timer
    // is local to the round, so it ends before the next link is tried.
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
      LWindow* about = LWindow::FetchWindowObject(QApplication::activeModalWidget());
      auto* button = about != nullptr ? dynamic_cast<LControl*>(about->FindPaneByID(link.button)) : nullptr;
      if (button != nullptr) button->SimulateHotSpotClick();
    });
    presser.start(20);
    app_->ProcessCommand(cmd_About);
    // The message after the check is evaluated only when the check fails, that is when the list
    // has an entry, so front() is not called on an empty list.
    EXPECT_TRUE(dialogs_->AskedQuestions().empty()) << dialogs_->AskedQuestions().front().text;
    // Exactly one more than before: a second press, or a link that opens two pages, would show
    // here.
    ASSERT_EQ(opener_->opened.size(), opened + 1);
    EXPECT_TRUE(opener_->opened.back().starts_with("file://")) << opener_->opened.back();
    EXPECT_TRUE(opener_->opened.back().ends_with(link.ending)) << opener_->opened.back();
  }
}

// File > Open Configuration Folder shows the folder in the file manager; a
// desktop where none takes it says so, and where the folder is.
TEST_F(AppTest, TheConfigurationFolderOpensOrIsSaidWhereItIs) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  ASSERT_TRUE(app_->Start({}));
  const std::string folder = SFile::ConfigFile("").GetSpecifier().string();
  // The folder must exist before the command is tried; otherwise a refusal could come from the
  // folder and not from the desktop.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;

  ASSERT_TRUE(app_->ProcessCommand(cmd_ConfigurationFolder));
  ASSERT_EQ(opener_->opened.size(), 1u) << "the folder did not go to the desktop";
  EXPECT_EQ(opener_->opened[0].rfind("file://", 0), 0u) << opener_->opened[0];
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});

  opener_->takes = false;
  ASSERT_TRUE(app_->ProcessCommand(cmd_ConfigurationFolder));
  ASSERT_EQ(dialogs_->Warnings().size(), 1u) << "nothing was said";
  EXPECT_NE(dialogs_->Warnings()[0].find("no file manager"), std::string::npos) << dialogs_->Warnings()[0];
  // The warning must hold the whole path as the file system writes it, so that the person can find
  // the folder without a file manager's help.
  EXPECT_NE(dialogs_->Warnings()[0].find(folder), std::string::npos) << dialogs_->Warnings()[0];
}
