/*
 * Drives the assistants from script text to their effects on windows, variables, files and
 * documents. Most tests write a small script into a folder of the test's own, let Wizard::Create
 * open it, press the view's buttons, and then read back the position, the variables, the recorded
 * warnings and questions, or the disk. The fixture starts the application first, and a wizard is
 * allowed the chosen folder before the click that runs its tasks. A few tests leave the window out
 * and call the expansion, the version check, the file names and the panel helpers directly.
 * Warnings and questions pile up over a test, so loops compare against a count taken beforehand.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/AppTest.h"
#include "app/assistants/JPEGImage.h"
#include "app/assistants/Speech.h"
#include "app/assistants/WizView.h"
#include "app/assistants/Wizard.h"
#include "app/assistants/WizardPanel.h"
#include "app/assistants/WizardTask.h"
#include "document/TovraDoc.h"
#include "foundation/core/VersionResource.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "foundation/files/SFile.h"
#include "prefs/preferences/Prefs.h"
#include "support/Contents.h"

namespace fs = std::filesystem;

namespace {

// Handling one event can post another, so the queue is emptied several times over. Without this a
// check made right after a click could see the state before the follow-up work was done.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Returns the entries added after the first `from`. The start is capped at the list's size, so a
// count larger than the list gives an empty result instead of an iterator past the end.
std::vector<std::string> Since(const std::vector<std::string>& all, std::size_t from) {
  return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
}

}  // namespace

// Gives each test a started application and two sibling folders under its own root: one holds the
// scripts and what lies beside them, the other plays the folder the user picks. The application
// and the recorded dialogs and questions come from AppTest.
class WizardTest : public AppTest {
 protected:
  void SetUp() override {
    // These must be written before Start, so that the application comes up with both settings
    // already off.
    WritePreferences([](Prefs& prefs) {
      prefs.lorrimond5Wizard = false;
      prefs.dailyTip = false;
    });
    // A fatal failure in SetUp keeps the test body from running, so the tests may take a started
    // application for granted.
    ASSERT_TRUE(app_->Start({}));
    fs::create_directories(Files());
    fs::create_directories(Chosen());
  }

  fs::path Files() const { return user_.Root() / "files"; }
  // The folder the user chooses in the assistants' folder panels.
  fs::path Chosen() const { return user_.Root() / "chosen"; }

  // Writes the script and returns its path. With the default name a later call in the same test
  // overwrites the earlier script at the same path, which the tests on asking once depend on.
  fs::path Script(const std::string& body, const std::string& name = "test.lwiz") {
    const fs::path file = Files() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller can open the file.
    std::ofstream(file) << body;
    return file;
  }

  // Looks the control up afresh and presses it as a user would. The click may end the wizard, so
  // nothing here touches it afterwards. A failed assertion leaves this helper but not the test
  // that called it.
  static void Click(Wizard* wizard, PaneIDT button) {
    auto* control = wizard->GetView()->Get<LControl>(button);
    ASSERT_NE(control, nullptr);
    control->SimulateHotSpotClick();
    Settle();
  }

  static bool Enabled(Wizard* wizard, PaneIDT button) { return wizard->GetView()->IsButtonEnabled(button); }
};

// Variable references: a dollar and letters, as many as there are; "+" joins
// a reference to letters and is removed everywhere; values are expanded too,
// and a value that refers to itself ends.
TEST_F(WizardTest, VariablesExpandAndExpansionEnds) {
  // No application is needed here: the wizard is never run, it only holds variables and expands
  // texts.
  Wizard wizard(Script("<wizard/>"), nullptr);
  wizard.SetVariable("name", "Notes");
  wizard.SetVariable("outer", "[$name]");
  // The two kinds of cycle: a value that names itself, and a pair that name each other.
  wizard.SetVariable("self", "a$self");
  wizard.SetVariable("ping", "$pong");
  wizard.SetVariable("pong", "$ping!");
  std::string doubling = "x";
  // Builds a chain in which each value refers twice to the one before: dx is 8 characters, dxx is
  // "$dx$dx" and so 16, and the fortieth would be 8 times 2 to the 39th. The names grow by letters
  // because a digit would end the reference.
  for (int i = 0; i < 40; ++i) {
    const std::string name = "d" + std::string(std::size_t(i + 1), 'x');
    wizard.SetVariable(name, i == 0 ? "xxxxxxxx" : "$d" + std::string(std::size_t(i), 'x') + "$d" +
                                                      std::string(std::size_t(i), 'x'));
    doubling = name;
  }
  struct Case {
    std::string text;
    std::string expanded;
  };
  // "$nameFolder" is one long reference to a variable nobody set, so it vanishes, while the plus
  // in "$name+Folder" ends the name first. A reference met again inside its own expansion gives
  // nothing: "$ping" becomes "$pong", then "$ping!", and only the "!" is left.
  const Case cases[] = {
      {"$name+Folder", "NotesFolder"},
      {"$nameFolder", ""},
      {"$name2024", "Notes2024"},
      {"A+B", "AB"},
      {"$ and $1", "$ and $1"},
      {"$unset!", "!"},
      {"<$outer>", "<[Notes]>"},
      {"$self", "a"},
      {"$ping", "!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wizard.InterpolateVariables(c.text), c.expanded);
  }
  // Values that double at each reference stop at the limits, quickly.
  const std::string grown = wizard.InterpolateVariables("$" + doubling);
  // Reaching the limit still leaves some text; the result is not thrown away.
  EXPECT_GT(grown.size(), 0u);
  EXPECT_LE(grown.size(), Wizard::kLongestExpansion);
}

// The script's `requires` against the running version, part by part.
TEST_F(WizardTest, TheVersionAScriptRequires) {
  // The cases are built from the running version, so they hold for whatever version the program
  // has.
  const Version running = VersionResource(VersionResource::kProgram).AsVersion();
  const int major = running.Major();
  const int minor = running.Minor();
  const int fix = running.Fix();
  struct Case {
    std::string required;
    bool runs;
  };
  // If the program were 3.2.1, then "3", "3.2", "3.2.1" and "3." would run, and "4", "3.3" and
  // "3.2.2" would not. Parts left out ask for nothing, and an empty requirement lets the script
  // run.
  const std::vector<Case> cases = {
      {"", true},
      {std::to_string(major), true},
      {std::to_string(major + 1), false},
      {std::to_string(major) + "." + std::to_string(minor), true},
      {std::to_string(major) + "." + std::to_string(minor + 1), false},
      {std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(fix), true},
      {std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(fix + 1), false},
      {std::to_string(major) + ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.required);
    XMLReader reader;
    ASSERT_TRUE(reader.Parse("<wizard requires=\"" + c.required + "\"/>"));
    EXPECT_EQ(Wizard::CheckVersion(*reader.Root()), c.runs);
  }
}

TEST(WizardTaskNames, TheFileFormOfAText) {
  // The colon goes and leaves the one space after it, while the slash turns into a space.
  EXPECT_EQ(WizardTask::AsFile("Project: Plans/2024"), "Project Plans 2024");
  // Forty letters are cut to the first 25.
  EXPECT_EQ(WizardTask::AsFile(std::string(40, 'q')), std::string(25, 'q'));
  EXPECT_EQ(WizardTask::AsFile("Caf\xC3\xA9\tbar"), "Caf  bar");
  // Two dots pass unchanged, so a path built from such a name still has to be checked after its
  // variables are expanded.
  EXPECT_EQ(WizardTask::AsFile(".."), "..");
}

TEST(WizardPanels, ChoicePanesOutsideTheSixAreTheFirst) {
  EXPECT_EQ(ChoiceWizardPanel::ChoicePane(7), WizView::choice1ID);
  EXPECT_EQ(ChoiceWizardPanel::ChoicePane(-1), WizView::choice1ID);
  // The index counts from zero, so 5 is the sixth pane, but picture names count from one: index 2
  // gives "pic3".
  EXPECT_EQ(ChoiceWizardPanel::ChoicePane(5), WizView::choice6ID);
  EXPECT_EQ(ChoiceWizardPanel::PictureName(2), "pic3");
}

// Without a text-to-speech engine, speaking says once that it cannot.
TEST_F(WizardTest, SpeechWithoutAnEngineSaysSoOnce) {
  Speech speech;
  // Whether there is an engine depends on the computer, so the test steps aside where there is
  // one.
  if (speech.Available()) GTEST_SKIP() << "this computer can speak";
  EXPECT_FALSE(speech.Speak("one"));
  EXPECT_FALSE(speech.Speak("two"));
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{Speech::kUnavailable});
}

// The flow: validation holds Next back, typing lets it go, Next stores the
// answer and moves on, Back returns without finishing, a choice starts on its
// default, and the last Next runs only its finalize tasks and ends.
TEST_F(WizardTest, PanelsValidateMoveOnAndEnd) {
  // Three panels, each for a part of the flow: a required answer, a choice with a default and its
  // own Back label, and a last panel with its own Next label and a finalize task that uses both
  // earlier answers.
  Wizard* wizard = Wizard::Create(Script(R"(<wizard title="Flow">
  <stringPanel><title>Name</title><label>Your name?</label><result>who</result>
    <validate>NotEmpty</validate><isStart></isStart></stringPanel>
  <choicePanel><title>Pick</title><choice1>Red</choice1><choice2>Blue</choice2>
    <result>colour</result><defaultValue>Blue</defaultValue><backButton>Earlier</backButton></choicePanel>
  <stringPanel><title>Last</title><result>late</result><defaultValue>unused</defaultValue>
    <nextButton>Done</nextButton>
    <finalize><Set name="finished">$who likes $colour</Set></finalize></stringPanel>
</wizard>)"), app_.get());
  ASSERT_NE(wizard, nullptr);
  WizView* view = wizard->GetView();
  EXPECT_EQ(view->GetDescriptor(), "Flow");
  // Progress counts from one. Next is held back because the field is still empty, and Back because
  // no panel comes before this one.
  EXPECT_EQ(view->GetProgress(), 1);
  EXPECT_FALSE(Enabled(wizard, WizView::nextButton));
  EXPECT_FALSE(Enabled(wizard, WizView::backButton));

  auto* field = view->Get<LEditText>(WizView::string1ID);
  ASSERT_NE(field, nullptr);
  field->SetText("Ann");
  // The test reports the change itself, so that the panel validates the new text and lets Next go.
  wizard->StringChanged(WizView::string1ID);
  EXPECT_TRUE(Enabled(wizard, WizView::nextButton));
  Click(wizard, WizView::nextButton);
  EXPECT_EQ(wizard->GetVariable("who"), "Ann");
  EXPECT_EQ(view->GetProgress(), 2);
  EXPECT_TRUE(Enabled(wizard, WizView::backButton));
  EXPECT_EQ(view->GetPane(WizView::backButton)->GetDescriptor(), "Earlier");
  // The choice panes have consecutive numbers from choice1ID. This panel has two choices, so the
  // third pane is hidden, and Blue, the default, is the second pane.
  EXPECT_FALSE(view->Get<LControl>(WizView::choice1ID + 2)->IsVisible());
  EXPECT_EQ(view->Get<LControl>(WizView::choice1ID + 1)->GetValue(), 1);

  Click(wizard, WizView::backButton);
  EXPECT_EQ(view->GetProgress(), 1);
  // Coming back fills the field from the stored answer and not with an empty text.
  EXPECT_EQ(view->GetEditText(WizView::string1ID), "Ann");
  Click(wizard, WizView::nextButton);
  view->Get<LControl>(WizView::choice1ID)->SetValue(1);
  Settle();
  // The choices exclude each other: turning Red on turns Blue off.
  EXPECT_EQ(view->Get<LControl>(WizView::choice1ID + 1)->GetValue(), 0);
  Click(wizard, WizView::nextButton);
  EXPECT_EQ(view->GetPane(WizView::nextButton)->GetDescriptor(), "Done");
  // Both string panels use the same field, so it has to show this panel's default now and not the
  // name typed earlier.
  EXPECT_EQ(view->GetEditText(WizView::string1ID), "unused");
  EXPECT_EQ(wizard->GetVariable("colour"), "Red");

  Click(wizard, WizView::nextButton);
  // The wizard may be gone by now, so from here the pointer is only handed to IsRunning and no
  // longer followed. The variable that the finalize task set cannot be read back; an ended wizard
  // and an empty list of warnings stand for its success.
  EXPECT_FALSE(Wizard::IsRunning(wizard));
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// Every task's success and failure, run as the finalize tasks of a first
// panel: the second panel shows exactly when every task succeeded, and the
// first failure stops the list. Tasks that reach outside the script's
// folder and the folders the user chose are refused with a message.
TEST_F(WizardTest, EveryTaskSucceedsAndFailsAndTheFirstFailureStops) {
  const fs::path beside = Files();
  // The tree has a file at each of two levels, so that a copy with depth can be told from one
  // without.
  fs::create_directories(beside / "source" / "inner");
  std::ofstream(beside / "source" / "a.txt") << "a";
  std::ofstream(beside / "source" / "inner" / "b.txt") << "b";
  std::ofstream(beside / "template.html") << "<html>^title^</html>";
  // The document must have a note named Inbox, which the SetFor case below looks up.
  fs::copy_file(fs::path(TEST_DOCUMENTS) / "Designators.lrd", beside / "doc.lrd");
  // Lies beside the two permitted folders and starts empty, so anything written past the limits
  // shows up here at the end.
  fs::create_directories(user_.Root() / "outside");
  const fs::path chosen = Chosen();
  const std::string c = chosen.string();
  fs::create_directories(chosen / "existing");
  // An old file stands where the Save case writes, so that case also shows that its contents are
  // replaced.
  std::ofstream(chosen / "taken.lrd") << "old";

  // One list of tasks and what it should lead to. `check` may be empty and is called while the
  // wizard still exists. `refused` is true where the failure must come from the limits on paths
  // and not from another cause.
  struct Case {
    const char* name;
    std::string tasks;
    bool succeeds;
    std::function<void(Wizard&)> check;
    bool refused = false;
  };
  // Paths may be written with slashes or with colons: ":source:a.txt" finds a.txt in source beside
  // the script, and ":..:outside" climbs out just as "../outside" does.
  const std::vector<Case> cases = {
      {"Say", "<Say>Hello</Say>", true, {}},
      {"Set, and file names", R"(<Set name="x">Project: Plans/2024</Set><Set name="f" type="file">Project: Plans/2024</Set>)",
       true, [](Wizard& w) { EXPECT_EQ(w.GetVariable("x"), "Project: Plans/2024"); EXPECT_EQ(w.GetVariable("f"), "Project Plans 2024"); }},
      {"CreateFolder", "<Set name=\"p\">" + c + "</Set><CreateFolder>$p/made</CreateFolder>", true,
       [&](Wizard&) { EXPECT_TRUE(fs::is_directory(chosen / "made")); }},
      {"CreateFolder that exists", "<CreateFolder>" + c + "/existing</CreateFolder>", true, {}},
      {"CreateFolder outside", "<CreateFolder>" + (user_.Root() / "outside" / "x").string() + "</CreateFolder>", false,
       [&](Wizard&) { EXPECT_FALSE(fs::exists(user_.Root() / "outside" / "x")); }, true},
      {"CreateFolder climbing out after expansion", "<Set name=\"up\">..</Set><CreateFolder>" + c + "/$up/escaped</CreateFolder>",
       false, [&](Wizard&) { EXPECT_FALSE(fs::exists(user_.Root() / "escaped")); }, true},
      {"CopyFolder", "<CopyFolder from=\"source\" to=\"" + c + "/copy\"/>", true,
       [&](Wizard&) {
         EXPECT_TRUE(fs::is_regular_file(chosen / "copy" / "a.txt"));
         EXPECT_TRUE(fs::is_directory(chosen / "copy" / "inner"));
         // Without a depth the subfolder is made but its file stays behind; the next case, with
         // depth 1, brings b.txt along too.
         EXPECT_FALSE(fs::exists(chosen / "copy" / "inner" / "b.txt"));
       }},
      {"CopyFolder with depth", "<CopyFolder from=\":source\" to=\"" + c + "/deep\" depth=\"1\"/>", true,
       [&](Wizard&) { EXPECT_TRUE(fs::is_regular_file(chosen / "deep" / "inner" / "b.txt")); }},
      {"CopyFolder from outside", "<CopyFolder from=\"../outside\" to=\"" + c + "/copy2\"/>", false,
       [&](Wizard&) { EXPECT_FALSE(fs::exists(chosen / "copy2")); }, true},
      {"CopyFolder to outside", "<CopyFolder from=\"source\" to=\"" + (user_.Root() / "outside").string() + "\"/>",
       false, [&](Wizard&) { EXPECT_FALSE(fs::exists(user_.Root() / "outside" / "a.txt")); }, true},
      {"CopyFolder to nowhere", "<CopyFolder from=\"source\" to=\"\"/>", false, {}},
      {"Open nothing", "<Open></Open>", false, {}},
      {"Open outside", "<Open>/etc/passwd</Open>", false, [](Wizard& w) { EXPECT_EQ(w.GetDoc(), nullptr); }, true},
      {"Open, set, save", "<Open>doc.lrd</Open><SetDefault attribute=\"Color\">blue</SetDefault>"
                          "<SetFor name=\"Inbox\" attribute=\"Color\">red</SetFor>"
                          "<SetHomePage>http://example.org/site/index.html</SetHomePage>"
                          "<SetDefaultTemplate>template.html</SetDefaultTemplate>"
                          "<SetExportFolder>" + c + "/existing</SetExportFolder>"
                          "<Save>" + c + "/taken.lrd</Save><SetExportFolder>" + c + "/existing</SetExportFolder>",
       false,
       [&](Wizard& w) {
         // Save leaves the wizard without a document, so the second SetExportFolder has nothing to
         // work on and fails. That is why this case expects failure although the tasks up to Save
         // worked, as the saved file shows.
         EXPECT_EQ(w.GetDoc(), nullptr);
         const std::string saved = Contents(chosen / "taken.lrd");
         EXPECT_NE(saved.find("Inbox"), std::string::npos);
         EXPECT_NE(saved.find("red"), std::string::npos);
         EXPECT_NE(saved.find("http://example.org/site/"), std::string::npos);
       }},
      {"SetFor a note nobody has", "<Open>doc.lrd</Open><SetFor name=\"Nobody\" attribute=\"Color\">red</SetFor>", false, {}},
      {"SetDefault of no attribute", "<Open>doc.lrd</Open><SetDefault attribute=\"NoSuchThing\">1</SetDefault>", false, {}},
      {"SetDefaultTemplate missing", "<Open>doc.lrd</Open><SetDefaultTemplate>missing.html</SetDefaultTemplate>", false, {}},
      {"SetExportFolder outside", "<Open>doc.lrd</Open><SetExportFolder>/tmp</SetExportFolder>", false, {}, true},
      {"SetHomePage without a slash", "<Open>doc.lrd</Open><SetHomePage>nothing</SetHomePage><Save>" + c + "/home.lrd</Save>", true,
       [&](Wizard&) { EXPECT_EQ(Contents(chosen / "home.lrd").find("http://"), std::string::npos); }},
      {"Save without a document", "<Save>" + c + "/none.lrd</Save>", false,
       [&](Wizard&) { EXPECT_FALSE(fs::exists(chosen / "none.lrd")); }},
      {"FolderMustExist", "<FolderMustExist>source</FolderMustExist><FileMustExist>:source:a.txt</FileMustExist>", true, {}},
      {"FolderMustExist of a file", "<FolderMustExist>template.html</FolderMustExist>", false, {}},
      {"FileMustExist of a folder", "<FileMustExist>source</FileMustExist>", false, {}},
      {"FileMustExist climbing out", "<FileMustExist>:..:outside</FileMustExist>", false, {}, true},
      {"Splash and ExportHTML without a document", "<Splash>Working</Splash><ExportHTML/>", true, {}},
      {"Save outside", "<Open>doc.lrd</Open><Save>" + (user_.Root() / "outside" / "escape.lrd").string() + "</Save>",
       false, [&](Wizard&) { EXPECT_FALSE(fs::exists(user_.Root() / "outside" / "escape.lrd")); }, true},
      {"SetDefaultTemplate outside", "<Open>doc.lrd</Open><SetDefaultTemplate>/etc/hostname</SetDefaultTemplate>",
       false, {}, true},
      {"FolderMustExist climbing out", "<FolderMustExist>../outside</FolderMustExist>", false, {}, true},
      {"Open climbing out after expansion", "<Set name=\"u\">..</Set><Open>$u/outside/x.lrd</Open>", false, {}, true},
      {"a task nobody knows", "<Explode/>", false, {}},
      {"the first failure stops", "<Set name=\"a\">1</Set><FileMustExist>nope</FileMustExist><Set name=\"b\">2</Set>", false,
       [](Wizard& w) { EXPECT_EQ(w.GetVariable("a"), "1"); EXPECT_EQ(w.GetVariable("b"), ""); }},
  };
  // The script is not one of the program's own: it asks once, by its path.
  questions_->AnswerRun(true);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Warnings from earlier cases stay in the list, so the count is taken before the wizard is
    // made and only later ones are judged.
    const std::size_t warned = dialogs_->Warnings().size();
    Wizard* wizard = Wizard::Create(
        Script("<wizard><textPanel><title>One</title><finalize>" + t.tasks +
               "</finalize></textPanel><textPanel><title>Two</title></textPanel></wizard>"),
        app_.get());
    ASSERT_NE(wizard, nullptr);
    // Stands for the user picking the folder in a panel. It must come before the click, since the
    // tasks run on Next and those that write into this folder would otherwise be refused.
    wizard->Paths().Choose(chosen);
    Click(wizard, WizView::nextButton);
    // The tasks belong to panel 1, so reaching panel 2 means that they all succeeded.
    EXPECT_EQ(wizard->Position(), t.succeeds ? 2 : 1);
    if (t.check) t.check(*wizard);
    const std::vector<std::string> warnings = Since(dialogs_->Warnings(), warned);
    bool refusal = false;
    // The wording tells a refused path from a plain failure such as a missing file, which also
    // keeps the panel where it is.
    for (const std::string& warning : warnings) refusal = refusal || warning.find("may not use") != std::string::npos;
    EXPECT_EQ(refusal, t.refused) << (warnings.empty() ? "" : warnings.back());
    // Ended after the check, which still reads its variables and document, and before the next
    // case writes a new script to the same path.
    wizard->End();
    Settle();
  }
  // The cases share one script path, so the first answer covers all of them even though the
  // script's text changes each time.
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_TRUE(fs::is_empty(user_.Root() / "outside"));
}

// A copy from a source that is not there is a failure of the panel, told.
TEST_F(WizardTest, CopyingWhatIsNotThereStopsThePanel) {
  questions_->AnswerRun(true);
  Wizard* wizard = Wizard::Create(
      Script("<wizard><textPanel><finalize><CopyFolder from=\"gone\" to=\"" + Chosen().string() +
             "/x\"/></finalize></textPanel><textPanel/></wizard>"),
      app_.get());
  ASSERT_NE(wizard, nullptr);
  wizard->Paths().Choose(Chosen());
  Click(wizard, WizView::nextButton);
  EXPECT_EQ(wizard->Position(), 1);
  // The failed copy leaves no empty target folder behind.
  EXPECT_FALSE(fs::exists(Chosen() / "x"));
  ASSERT_FALSE(dialogs_->Warnings().empty());
  // The message must name the missing source, so that the user can tell what the script was
  // looking for.
  EXPECT_NE(dialogs_->Warnings().back().find("gone"), std::string::npos);
}

// A script outside the program's folder asks before its first task that
// writes; a refusal is kept by its path, and nothing is written.
TEST_F(WizardTest, AnotherAssistantAsksOnceAndARefusalIsKept) {
  const std::string body = "<wizard><textPanel><finalize><CreateFolder>" + (Chosen() / "no").string() +
                           "</CreateFolder></finalize></textPanel><textPanel/></wizard>";
  questions_->AnswerRun(false);
  // The second round makes a new wizard from the same path. It must stop at the same panel without
  // asking again.
  for (int run = 0; run < 2; ++run) {
    Wizard* wizard = Wizard::Create(Script(body), app_.get());
    ASSERT_NE(wizard, nullptr);
    // The target folder is allowed, so that only the refused question can be what holds the task
    // back.
    wizard->Paths().Choose(Chosen());
    Click(wizard, WizView::nextButton);
    EXPECT_EQ(wizard->Position(), 1);
    wizard->End();
    Settle();
  }
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_FALSE(fs::exists(Chosen() / "no"));
}

// Pictures: one beside the script shows, a missing one keeps what showed,
// and one outside the script's folder is refused.
TEST_F(WizardTest, PicturesFromBesideTheScript) {
  // Borrows a real picture from the program's own assistant, so that there is something to load.
  fs::copy_file(SFile::FromApplication("").GetSpecifier() / "assistants" / "New Project files" / "project.png",
                Files() / "p.png");
  Wizard* wizard = Wizard::Create(Script(R"(<wizard>
  <textPanel><picture>p.png</picture></textPanel>
  <choicePanel><choice1>A</choice1><pic1>missing.png</pic1><choice2>B</choice2><pic2>../../etc/x.png</pic2></choicePanel>
</wizard>)"), app_.get());
  ASSERT_NE(wizard, nullptr);
  ASSERT_NE(wizard->GetView()->GetPicture(), nullptr);
  EXPECT_EQ(fs::path(wizard->GetView()->GetPicture()->Path()), Files() / "p.png");
  Click(wizard, WizView::nextButton);
  JPEGImage* picture = wizard->GetView()->GetPicture();
  ASSERT_NE(picture, nullptr);
  // Turning a choice on brings up its picture. The file for A does not exist, which passes without
  // a warning and leaves the pane with no path.
  wizard->GetView()->Get<LControl>(WizView::choice1ID)->SetValue(1);
  EXPECT_EQ(picture->Path(), "");
  EXPECT_TRUE(dialogs_->Warnings().empty());
  wizard->GetView()->Get<LControl>(WizView::choice1ID + 1)->SetValue(1);
  EXPECT_EQ(picture->Path(), "");
  // Only the path that climbs out of the folder is told to the user, so there is one warning for
  // the two choices together.
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings()[0].find("may not use"), std::string::npos);
}

// The picture is read when its panel shows, not at every paint: a file
// changed afterwards does not change what the pane draws.
TEST_F(WizardTest, APictureIsReadOnceAndDrawnFromWhatWasRead) {
  // A single colour over the whole image means that any scaling leaves the middle pixel the same.
  const auto write = [&](Qt::GlobalColor color) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(QString::fromStdString((Files() / "p.png").string())));
  };
  write(Qt::red);
  Wizard* wizard = Wizard::Create(Script("<wizard><textPanel><picture>p.png</picture></textPanel></wizard>"),
                                  app_.get());
  ASSERT_NE(wizard, nullptr);
  JPEGImage* picture = wizard->GetView()->GetPicture();
  ASSERT_NE(picture, nullptr);
  // The file turns blue after the panel has read it but before the test has the widget painted.
  write(Qt::blue);
  // grab renders the widget now, so reading the file again while painting would give blue.
  const QImage shown = picture->GetWidget()->grab().toImage();
  ASSERT_FALSE(shown.isNull());
  // Taken from the middle, away from any border. PNG loses nothing, so the colour can be compared
  // exactly.
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

// Scripts that cannot run, or run nothing: an empty panel list opens a window
// where Next and Back do nothing; broken, huge, deep and expanding scripts
// are refused with a message; a failing first panel says it is damaged.
TEST_F(WizardTest, EmptyBrokenAndHostileScripts) {
  Wizard* empty = Wizard::Create(Script("<wizard title=\"Nothing\"/>"), app_.get());
  ASSERT_NE(empty, nullptr);
  Click(empty, WizView::nextButton);
  Click(empty, WizView::backButton);
  EXPECT_TRUE(Wizard::IsRunning(empty));
  // Closing the window is the way out here, as no last panel can end the wizard.
  empty->GetView()->AttemptClose();
  Settle();
  EXPECT_FALSE(Wizard::IsRunning(empty));

  std::string many = "<wizard>";
  // Counting up to and including the limit gives one panel too many.
  for (std::size_t i = 0; i <= Wizard::kMostPanels; ++i) many += "<textPanel/>";
  many += "</wizard>";
  std::string deep = "<wizard>";
  for (int i = 0; i < 5000; ++i) deep += "<textPanel>";
  std::string laughs = "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
  std::string last = "a";
  // Each entity from b to k holds ten references to the one before, so k would grow to ten to the
  // tenth copies of a's text. The script itself is short, and what has to be limited is the
  // expansion.
  for (char e = 'b'; e <= 'k'; ++e) {
    std::string refs;
    for (int i = 0; i < 10; ++i) refs += "&" + last + ";";
    laughs += std::string("<!ENTITY ") + e + " \"" + refs + "\">";
    last = std::string(1, e);
  }
  laughs += "]><wizard><textPanel><title>&k;</title></textPanel></wizard>";
  struct Case {
    const char* name;
    std::string body;
    std::string told;
  };
  // An empty `told` means that Create returns null without a recorded warning, as for a script
  // that asks for a newer version.
  const std::vector<Case> cases = {
      {"not well formed", "<wizard><textPanel>", "cannot be run"},
      {"very many panels", many, Wizard::kDamaged},
      {"deep nesting", deep, "cannot be run"},
      {"entity expansion", laughs, "cannot be run"},
      {"a failing first panel", "<wizard><textPanel><prepare><Explode/></prepare></textPanel></wizard>", Wizard::kDamaged},
      {"a newer program needed", "<wizard requires=\"250\"><textPanel/></wizard>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t warned = dialogs_->Warnings().size();
    EXPECT_EQ(Wizard::Create(Script(c.body), app_.get()), nullptr);
    const std::vector<std::string> warnings = Since(dialogs_->Warnings(), warned);
    if (c.told.empty()) {
      EXPECT_TRUE(warnings.empty());
    } else {
      // Exactly one message: a script that fails must not be reported twice on its way out.
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.told), std::string::npos) << warnings[0];
    }
  }
  // A refused script must not leave a half-made wizard attached to the application.
  for (LCommander* sub : app_->GetSubCommanders()) EXPECT_EQ(dynamic_cast<Wizard*>(sub), nullptr);
}

// A package folder is recognised through its script, and opening an
// assistant file like a document runs it.
TEST_F(WizardTest, PackagesAndOpeningRunTheAssistant) {
  const fs::path package = Files() / "Setup";
  fs::create_directories(package / "Contents" / "MacOS");
  std::ofstream(package / "Contents" / "MacOS" / "wizard.lwiz") << "<wizard title=\"Packaged\"><textPanel/></wizard>";
  // IsWizardFile rewrites the path it is given to that of the script inside, so it gets a copy;
  // the folder itself is opened below.
  fs::path recognised = package;
  EXPECT_TRUE(Wizard::IsWizardFile(recognised));
  EXPECT_EQ(recognised, package / "Contents" / "MacOS" / "wizard.lwiz");

  SFile file = SFile::At(package);
  app_->OpenDocument(file);
  Settle();
  Wizard* running = nullptr;
  // OpenDocument does not hand back the wizard here, so it is looked up among the application's
  // subcommanders.
  for (LCommander* sub : app_->GetSubCommanders()) {
    if (auto* wizard = dynamic_cast<Wizard*>(sub)) running = wizard;
  }
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->GetView()->GetDescriptor(), "Packaged");
  // The wizard knows itself by the script inside the package, not by the folder that was opened.
  EXPECT_EQ(running->GetFile(), recognised);
}

// The program's own assistant, run through every panel with typed answers,
// Back and Next: it asks nothing, and makes the project's folders and its
// document from the user's answers.
TEST_F(WizardTest, TheShippedAssistantSetsUpAProject) {
  // Run from the program's own folder and not from a copy, because that is what spares the user
  // the question.
  Wizard* wizard = Wizard::Create(SFile::FromApplication("").GetSpecifier() / "assistants" / "New Project.lwiz",
                                  app_.get());
  ASSERT_NE(wizard, nullptr);
  WizView* view = wizard->GetView();
  EXPECT_EQ(view->GetDescriptor(), "New Project");
  EXPECT_NE(view->GetPicture()->Path(), "");
  Click(wizard, WizView::nextButton);

  EXPECT_EQ(view->GetEditText(WizView::string1ID), "My Project");
  // The suggested name is cleared first, to show that this panel insists on an answer.
  view->Get<LEditText>(WizView::string1ID)->SetText("");
  wizard->StringChanged(WizView::string1ID);
  EXPECT_FALSE(Enabled(wizard, WizView::nextButton));
  view->Get<LEditText>(WizView::string1ID)->SetText("Garden: 2027");
  wizard->StringChanged(WizView::string1ID);
  Click(wizard, WizView::nextButton);
  // The name for files loses its colon, while the name as typed is kept for the document.
  EXPECT_EQ(wizard->GetVariable("folderName"), "Garden 2027");

  // The answer has to be ready before the click, which opens the folder panel and takes it.
  dialogs_->AnswerChooseFolder(Chosen());
  Click(wizard, WizView::chooseButton);
  EXPECT_EQ(view->GetStaticText(WizView::filePathID), Chosen().string());
  // Going back and forward must keep both answers: the name with its colon, and the folder already
  // chosen.
  Click(wizard, WizView::backButton);
  EXPECT_EQ(view->GetEditText(WizView::string1ID), "Garden: 2027");
  Click(wizard, WizView::nextButton);
  EXPECT_EQ(view->GetStaticText(WizView::filePathID), Chosen().string());
  Click(wizard, WizView::nextButton);

  // The second choice is turned on by hand, so the kind stored on Next is Writing.
  view->Get<LControl>(WizView::choice1ID + 1)->SetValue(1);
  Click(wizard, WizView::nextButton);
  EXPECT_EQ(wizard->GetVariable("kind"), "Writing");
  EXPECT_EQ(view->GetPane(WizView::nextButton)->GetDescriptor(), "Make It");
  Click(wizard, WizView::nextButton);
  EXPECT_FALSE(Wizard::IsRunning(wizard));

  // The folder and the document are named by the file form, "Garden 2027", while the text inside
  // still says "Garden: 2027".
  const fs::path project = Chosen() / "Garden 2027";
  EXPECT_TRUE(fs::is_directory(project / "site"));
  ASSERT_TRUE(fs::is_regular_file(project / "Garden 2027.lrd"));
  const std::string saved = Contents(project / "Garden 2027.lrd");
  EXPECT_NE(saved.find("A Writing project: Garden: 2027."), std::string::npos);
  EXPECT_NE(saved.find("Tasks"), std::string::npos);
  EXPECT_TRUE(questions_->AskedQuestions().empty());
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}
