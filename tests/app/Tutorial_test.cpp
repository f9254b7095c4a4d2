#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "app/AppTest.h"
#include "app/tutorials/Tutorial.h"
#include "app/tutorials/TutorialWindow.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "foundation/drawing/SFont.h"
#include "foundation/files/SFile.h"
#include "framework/text/TextTags.h"
#include "views/text/WTextView.h"
#include "views/HypertextView.h"

namespace fs = std::filesystem;

namespace {

// Waits for the program's deferred work (a tutorial that ends goes a moment later).
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

class TutorialTest : public AppTest {
 protected:
  void StartWithoutStartScreen() {
    WritePreferences([](Prefs& prefs) {
      prefs.lorrimond5Wizard = false;
      prefs.dailyTip = false;
    });
    ASSERT_TRUE(app_->Start({}));
  }

  // A tutorial file of the user's own (outside the program's folder).
  fs::path Script(const std::string& name, const std::string& body) {
    const fs::path file = user_.Root() / "files" / (name + ".tut");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << body;
    return file;
  }

  // Presses the tutorial window's Next as the user does.
  static void PressNext(Tutorial* tutorial) {
    ASSERT_TRUE(Tutorial::IsPlaying(tutorial));
    ASSERT_NE(tutorial->GetWindow(), nullptr);
    auto* next = dynamic_cast<LControl*>(tutorial->GetWindow()->FindPaneByID(TutorialWindow::kNextButton));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->IsEnabled());
    next->SimulateHotSpotClick();
    Settle();
  }

  static std::string Names(Hypertext* model) {
    std::string names;
    for (Node* note = model->Root()->Son(); note != nullptr; note = note->Brother()) {
      names += (names.empty() ? "" : " ") + note->Name();
      if (note->Son() != nullptr) names += "(" + note->Son()->Name() + ")";
    }
    return names;
  }

  static std::string Selected(Hypertext* model) {
    std::string names;
    for (Node* note : model->Selection()->GetSelectedCells()) names += (names.empty() ? "" : " ") + note->Name();
    return names;
  }
};

// How the tutorial window lays out a text: blank lines part paragraphs,
// single line breaks with their indentation become spaces, a bullet parts too.
TEST(TutorialWindowText, BlankLinesPartParagraphsAndLineBreaksBecomeSpaces) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"\n   One line\n   goes on.\n\nTwo.\n", "One line goes on.\rTwo."},
      {"One.\n\n   Indented.", "One.\r   Indented."},
      {"A\n  \nB", "A  B"},
      {"First\xE2\x80\xA2Second", "First\rSecond"},
      {"  \n\n ", "  \r "},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TutorialWindow::Layout(c.text), c.shown);
  }
}

// The text is the window's read-only styled text: paragraphs in the
// application font at 9 points, indented and spaced, scrolling when longer
// than the pane, which follows the window as the user resizes it.
TEST_F(TutorialTest, TheTextScrollsReadOnlyAndStyledInAWindowThatResizes) {
  StartWithoutStartScreen();
  std::string paragraphs;
  for (int n = 1; n <= 30; ++n) paragraphs += "Paragraph " + std::to_string(n) + " goes on.\n\n";
  Tutorial* tutorial = Tutorial::Create(
      SFile::At(Script("long", "<tutorial><scene><text>" + paragraphs + "</text></scene></tutorial>")), app_.get());
  Settle();
  TutorialWindow* window = tutorial->GetWindow();
  auto* text = dynamic_cast<WTextView*>(window->FindPaneByID(TutorialWindow::kTextPane));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 0);
  EXPECT_EQ(text->GetText().substr(0, 42), "Paragraph 1 goes on.\rParagraph 2 goes on.\r");
  const auto attribute = [text](std::int32_t offset, FourCharCode tag) {
    std::int32_t value = 0;
    text->GetOneAttribute(offset, tag, &value, sizeof value);
    return value / 65536.0;
  };
  std::int16_t font = 0;
  text->GetOneAttribute(30, TextTag::kFont, &font, sizeof font);
  EXPECT_EQ(font, SFont::kApplicationFont);
  EXPECT_EQ(attribute(30, TextTag::kSize), 9.0);
  EXPECT_EQ(attribute(30, TextTag::kLeftIndent), 12.0);
  EXPECT_EQ(attribute(30, TextTag::kRightIndent), 12.0);
  EXPECT_EQ(attribute(30, TextTag::kSpaceBefore), 8.0);
  std::int32_t start = -1, end = -1;
  text->GetTextSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  EXPECT_GT(text->GetImageSize().height, text->GetFrame().Height());

  const std::int32_t width = text->GetFrame().Width();
  window->ResizeWindowTo(window->GetFrame().Width() + 100, window->GetFrame().Height() + 80);
  Settle();
  EXPECT_EQ(text->GetFrame().Width(), width + 100);
  SRect next;
  ASSERT_TRUE(window->FindPaneByID(TutorialWindow::kNextButton)->CalcPortFrameRect(next));
  EXPECT_EQ(next.Bottom(), window->GetFrame().Height() - 10);
  tutorial->End();
  Settle();
}

// The program's own tutorial, played to its end: each scene's effect on the
// program as the user sees it.
TEST_F(TutorialTest, TheShippedTutorialMakesLinksAndFindsNotes) {
  StartWithoutStartScreen();
  ASSERT_EQ(Documents().size(), 1u);

  Tutorial* tutorial = Tutorial::Create(Tutorial::kStartTutorial, app_.get());
  Settle();
  ASSERT_TRUE(Tutorial::IsPlaying(tutorial));
  EXPECT_NE(tutorial->GetWindow()->Told().find("Welcome to Lorrimond."), std::string::npos);
  // The version requirement passed on its own to the first scene, which put
  // the user's untouched document away.
  EXPECT_TRUE(Documents().empty());

  PressNext(tutorial);
  ASSERT_EQ(Documents().size(), 1u);
  HypertextDoc* document = tutorial->GetDocument();
  ASSERT_EQ(document, Documents()[0]);
  ASSERT_NE(tutorial->GetView(), nullptr);
  EXPECT_EQ(document->FindView(ViewFactory::kMap, nullptr), tutorial->GetView());
  Hypertext* model = document->GetHypertext();
  EXPECT_EQ(Names(model), "Ideas Reading list");

  PressNext(tutorial);
  Node* ideas = model->FindNodeNamed("Ideas");
  ASSERT_NE(ideas, nullptr);
  EXPECT_EQ(Selected(model), "Ideas");
  EXPECT_DOUBLE_EQ(ideas->GetWidth(), 5);
  EXPECT_DOUBLE_EQ(ideas->GetHeight(), 3);
  EXPECT_EQ(ideas->GetString("Color"), "green");

  PressNext(tutorial);
  Node* reading = model->FindNodeNamed("Reading list");
  ASSERT_NE(reading, nullptr);
  const LinkBundle links = ideas->OutboundLinks();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->DestNode(), reading);
  EXPECT_EQ(links[0]->Name(), "suggests");

  PressNext(tutorial);
  EXPECT_EQ(Names(model), "Ideas Reading list(A book to read)");
  double x = 0;
  double y = 0;
  model->FindNodeNamed("A book to read")->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);

  // The letters reach the map as typed keys, where type-to-select takes them.
  PressNext(tutorial);
  EXPECT_EQ(tutorial->GetView()->TypeaheadString(), "Id");

  PressNext(tutorial);
  EXPECT_NE(document->FindView(ViewFactory::kText, nullptr), nullptr);
  EXPECT_NE(tutorial->GetWindow()->Told().find("That is the end of the tour."), std::string::npos);

  // Next at the last scene does nothing; closing the window ends the tutorial
  // and leaves the document as the user's own.
  PressNext(tutorial);
  ASSERT_TRUE(Tutorial::IsPlaying(tutorial));
  tutorial->GetWindow()->AttemptClose();
  Settle();
  EXPECT_FALSE(Tutorial::IsPlaying(tutorial));
  EXPECT_EQ(Documents().size(), 1u);
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// The Help menu lists the tutorials folder's files, and its item plays one;
// the start screen's choice plays the one named "tutorial".
TEST_F(TutorialTest, TheHelpMenuAndTheStartScreenPlayTheTutorial) {
  StartWithoutStartScreen();
  const LMenu* help = LMenuBar::GetCurrentMenuBar()->FetchMenu(TovraApp::kTutorialMenuID);
  ASSERT_NE(help, nullptr);
  int item = 0;
  for (int i = 1; i <= help->CountItems(); ++i) {
    if (help->GetItemText(i) == "tutorial") item = i;
  }
  ASSERT_GT(item, 0);
  app_->ProcessCommand(LCommander::SyntheticCommandForMenuItem(TovraApp::kTutorialMenuID, item));
  Settle();
  std::vector<Tutorial*> playing;
  for (LCommander* sub : app_->GetSubCommanders()) {
    if (auto* tutorial = dynamic_cast<Tutorial*>(sub)) playing.push_back(tutorial);
  }
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0]->Name(), "tutorial.tut");

  app_.reset();
  app_ = std::make_unique<TovraApp>();
  WritePreferences([](Prefs& prefs) { prefs.lorrimond5Wizard = true; });
  ClickOnStartScreen(msg_Tutorial);
  ASSERT_TRUE(app_->Start({}));
  Settle();
  EXPECT_TRUE(startScreenShown_);
  EXPECT_FALSE(app_->IsQuitting());
  int tutorials = 0;
  for (LCommander* sub : app_->GetSubCommanders()) tutorials += dynamic_cast<Tutorial*>(sub) != nullptr;
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// A tutorial file opened like a document plays; one from outside the
// program's folder asks once before it chooses a menu item, and a refusal
// is kept by its path.
TEST_F(TutorialTest, AnOpenedTutorialAsksOnceBeforeItDrivesTheMenus) {
  StartWithoutStartScreen();
  const fs::path file =
      Script("mine", "<tutorial><scene><text>Hello</text><menu command=\"New\"/></scene></tutorial>");
  const std::size_t before = Documents().size();
  questions_->AnswerRun(false);
  SFile opened = SFile::At(file);
  app_->OpenDocument(opened);
  Settle();
  EXPECT_EQ(Documents().size(), before);
  ASSERT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_EQ(questions_->AskedQuestions()[0].kind, "AskToRun");

  app_->OpenDocument(opened);
  Settle();
  EXPECT_EQ(Documents().size(), before);
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// Scripts that go wrong or mean harm: each says plainly what went wrong (in
// a message or in the tutorial window), and nothing else happens.
TEST_F(TutorialTest, BadAndHostileTutorials) {
  StartWithoutStartScreen();
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<scene>";
  std::string requirements;
  for (int i = 0; i < 200000; ++i) requirements += "<requires version=\"0\"/>";
  std::string laughs = "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
  for (char c = 'b'; c <= 'k'; ++c) {
    laughs += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">";
    std::string refs;
    for (int i = 0; i < 10; ++i) refs += std::string("&") + char(c - 1) + ";";
    laughs.replace(laughs.rfind(std::string(10, '&')), 10, refs);
  }
  laughs += "]><tutorial><scene><text>&k;</text></scene></tutorial>";

  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> warnings;
    // What the window says, in part.
    std::string told;
  };
  const std::vector<Case> cases = {
      {"an unknown step", "<tutorial><scene><explode/><text>after</text></scene></tutorial>", {"explode"}, "after"},
      {"a menu item nobody has",
       "<tutorial><scene><menu command=\"Fly Away\"/></scene></tutorial>",
       {"unrecognized menu command Fly Away"},
       " "},
      {"no place to move to",
       "<tutorial><scene><moveTo name=\"Nowhere\" x=\"1\" y=\"1\"/></scene></tutorial>",
       {},
       " "},
      {"a newer program needed",
       "<tutorial><requires version=\"250.0.0\"><text>Too old.</text></requires><scene><text>no</text>"
       "</scene></tutorial>",
       {},
       "Too old."},
      {"very many requirements met", "<tutorial>" + requirements + "<scene><text>at last</text></scene></tutorial>",
       {},
       "at last"},
      {"not well formed", "<tutorial><scene><text>open", {}, "cannot be played"},
      {"not a tutorial", "<wizard/>", {}, "is not a tutorial"},
      {"deep nesting", "<tutorial>" + deep, {}, "cannot be played"},
      {"entity expansion", laughs, {}, "cannot be played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> earlier = dialogs_->Warnings();
    const std::size_t documents = Documents().size();
    Tutorial* tutorial = Tutorial::Create(SFile::At(Script("bad", c.body)), app_.get());
    Settle();
    ASSERT_TRUE(Tutorial::IsPlaying(tutorial));
    const std::vector<std::string> warnings = dialogs_->Warnings();
    EXPECT_EQ(std::vector<std::string>(warnings.begin() + std::ptrdiff_t(earlier.size()), warnings.end()),
              c.warnings);
    EXPECT_NE(tutorial->GetWindow()->Told().find(c.told), std::string::npos)
        << tutorial->GetWindow()->Told();
    EXPECT_EQ(Documents().size(), documents);
    // Next, or closing the window, ends every one of them.
    tutorial->GetWindow()->AttemptClose();
    Settle();
    EXPECT_FALSE(Tutorial::IsPlaying(tutorial));
  }
}

// A tutorial whose step closes the map it plays in ends there: the steps after
// it do not run, and nothing is left behind.
TEST_F(TutorialTest, ATutorialThatClosesItsOwnWindowEndsThere) {
  StartWithoutStartScreen();
  questions_->AnswerRun(true);
  Tutorial* tutorial = Tutorial::Create(
      SFile::At(Script("closing", "<tutorial><scene><new/><menu command=\"Close\"/>"
                                  "<note name=\"Late\" x=\"1\" y=\"1\"/></scene></tutorial>")),
      app_.get());
  Settle();
  EXPECT_FALSE(Tutorial::IsPlaying(tutorial));
  for (HypertextDoc* document : Documents()) {
    EXPECT_EQ(document->GetHypertext()->FindNodeNamed("Late"), nullptr);
  }
}

// Typing goes to the focus as keys typed by the user: "\r" is a return, a
// backslash before any other character types that character.
TEST_F(TutorialTest, TypingEscapes) {
  StartWithoutStartScreen();
  QPlainTextEdit edit;
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &edit);
  Tutorial* tutorial = Tutorial::Create(SFile::At(Script("typing", "<tutorial/>")), app_.get());
  edit.activateWindow();
  edit.setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &edit);
  tutorial->Type("a\\rb\\\\c\\");
  EXPECT_EQ(edit.toPlainText().toStdString(), "a\nb\\c");
  tutorial->End();
  Settle();
}

// A tutorial named on the command line plays at start, without the start
// screen, and the program goes on with its window.
TEST_F(TutorialTest, ATutorialOnTheCommandLinePlays) {
  WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
  const fs::path file = Script("intro", "<?xml version=\"1.0\"?>\n<tutorial><scene><text>Hi</text></scene></tutorial>\n");
  ASSERT_TRUE(app_->Start({file.string()}));
  Settle();
  EXPECT_FALSE(startScreenShown_);
  EXPECT_FALSE(app_->IsQuitting());
  EXPECT_TRUE(Documents().empty());
  int tutorials = 0;
  for (LCommander* sub : app_->GetSubCommanders()) {
    if (auto* tutorial = dynamic_cast<Tutorial*>(sub)) {
      ++tutorials;
      EXPECT_EQ(tutorial->GetWindow()->Told(), "Hi");
    }
  }
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(dialogs_->Warnings(), std::vector<std::string>{});
}

// Steps on a selection of several notes, adornments and the tutorial's own
// window: "set" takes every selected note, "resize" only a single one.
TEST_F(TutorialTest, StepsOnSelectionsAdornmentsAndTheWindow) {
  StartWithoutStartScreen();
  questions_->AnswerRun(true);
  Tutorial* tutorial = Tutorial::Create(
      SFile::At(Script("steps", R"(<tutorial><scene><new/>
  <note name="One" x="1" y="1"/><note name="Two" x="9" y="1"/>
  <select name="One;Two"/><set attribute="Color" value="red"/><resize wide="20" high="20"/>
  <adornment color="blue" name="Area" x="0" y="6" width="12" height="6"/>
  <tutorialWindow x="40" y="50"/>
</scene><scene><select name="One"/><tool type="note"/><tool type="link"/></scene></tutorial>)")),
      app_.get());
  Settle();
  ASSERT_TRUE(Tutorial::IsPlaying(tutorial));
  Hypertext* model = tutorial->GetHypertext();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(Selected(model), "One Two");
  for (const char* name : {"One", "Two"}) {
    Node* note = model->FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_EQ(note->GetString("Color"), "red") << name;
    EXPECT_NE(note->GetWidth(), 20) << name;
  }
  Node* area = model->FindNodeNamed("Area");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->IsAdornment());
  EXPECT_EQ(area->GetString("Color"), "blue");
  SRect bounds;
  tutorial->GetWindow()->GetGlobalBounds(bounds);
  EXPECT_EQ(bounds.Left(), 40);
  EXPECT_EQ(bounds.Top(), 50);

  // The note tool makes a note as the toolbar's does; other tools do nothing.
  const int before = model->Root()->ChildCount();
  PressNext(tutorial);
  EXPECT_EQ(model->Root()->ChildCount(), before + 1);
  tutorial->End();
  Settle();
}
