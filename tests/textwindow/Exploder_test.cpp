/*
 * Checks how a note's text is cut into pieces and how each piece becomes a note of its own.
 * Exploding puts the pieces, in text order, under a container that becomes the source note's
 * youngest son; Pieces reads them back as "name | text", so one comparison covers names, texts and
 * order. Other tests look at side effects on the source, the clipboard and the container, and one
 * goes through the text window's command and its dialog.
 */
#include "textwindow/Exploder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "framework/controls/LEditText.h"
#include "framework/windows/UDesktop.h"
#include "views/CommandPolicy.h"

#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TextSpace.h"
#include "views/HypertextView.h"

using testing::ElementsAre;

namespace {

class ExploderTest : public NoteDocumentTest {
 protected:
  // The command comes from a window of the document, as it does from the menu.
  ExploderTest() {
    Exploder::Register();
    SWindowInfo info;
    info.bounds = SRect(100, 100, 400, 300);
    view = new HypertextView(info, document);
    view->ForHypertext(model);
    view->SetParent(plans);
  }

  // The names and texts of the pieces under the note's "Exploded Text".
  std::vector<std::string> Pieces(Node* note) {
    Node* container = note->YoungestSon();
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a vector. The null check then keeps the test from going on with no
    // container.
    EXPECT_NE(container, nullptr);
    if (container == nullptr) return {};
    EXPECT_EQ(container->Name(), "Exploded Text");
    EXPECT_EQ(container->GetText(), "") << "the copy keeps no text";
    std::vector<std::string> pieces;
    for (Node* piece = container->Son(); piece != nullptr; piece = piece->Brother())
      pieces.push_back(piece->Name() + " | " + piece->GetText());
    return pieces;
  }
  HypertextView* view = nullptr;

};

TEST_F(ExploderTest, TextsAreCutByTheRuleAndThePiecesNamedByTheNamingRule) {
  struct Case {
    std::string text;
    // With 0 the delimiter alone decides. Otherwise a piece runs on to the end of the word its
    // limit falls in: with 8, "alpha beta gamma delta" is cut after "beta", at 10.
    long size;
    std::string delimiter;
    // True drops the delimiter from the pieces; false leaves it at the end of the piece before it,
    // as in "One. Two.\r".
    bool skip;
    int naming;
    // Takes the name off the front of the piece's text, so "Wait... why?" keeps "why?". A piece
    // with no sentence or paragraph end, such as "No end here", keeps its full text as well as
    // being its own name.
    bool cut;
    std::vector<std::string> pieces;  // "name | text"
  };
  const std::vector<Case> cases = {
      {"One. Two.\rThree! Four?", 0, "\r", true, Exploder::kFirstSentence, false,
       {"One. | One. Two.", "Three! | Three! Four?"}},
      {"One. Two.\rThree! Four?", 0, "\r", false, Exploder::kFirstTwoSentences, false,
       {"One. Two. | One. Two.\r", "Three! Four? | Three! Four?"}},
      {"Wait... why?\rNo end here", 0, "\r", true, Exploder::kFirstSentence, true,
       {"Wait... | why?", "No end here | No end here"}},
      {"a;;b; ;c", 0, ";", true, Exploder::kFirstSentence, false,  // empty and blank pieces make no note
       {"a | a", "b | b", "c | c"}},
      {"Grüße. Straße\tÉté. Noël", 0, "\t", true, Exploder::kFirstSentence, true,
       {"Grüße. | Straße", "Été. | Noël"}},
      {"alpha beta gamma delta", 8, "", false, Exploder::kFirstParagraph, false,  // word ends; the blank after goes
       {"alpha beta | alpha beta", "gamma delta | gamma delta"}},
      {"", 0, "\r", true, Exploder::kFirstSentence, false, {}},
      {"head\rtail", 0, "\r", false, Exploder::kFirstParagraph, true, {"head | ", "tail | tail"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new note for each case, so its youngest son can only be the container made in this round.
    Node* note = model->MakeNode("Source", desk, market, 0, 0);
    note->SetText(c.text);
    Exploder(view).Do(note, c.size, c.delimiter, c.skip, c.naming, c.cut);
    EXPECT_EQ(Pieces(note), c.pieces);
    EXPECT_EQ(note->GetText(), c.text) << "the exploded note stays as it was";
  }
}

TEST_F(ExploderTest, TheClipboardKeepsWhatTheUserPutThere) {
  // Put there first, so that cutting or pasting through the system clipboard would show as a
  // changed text.
  QGuiApplication::clipboard()->setText("mine");
  plans->SetText("First.\rSecond.");
  Exploder(view).Do(plans, 0, "\r", true, Exploder::kFirstSentence, false);
  EXPECT_THAT(Pieces(plans), ElementsAre("First. | First.", "Second. | Second."));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "mine");
}

TEST_F(ExploderTest, TheCopyRunsNeitherTheNotesRuleNorItsOnAdd) {
  // Both attributes are set on the source note itself, so the test fails if the container ends up
  // holding either.
  plans->Set("Rule", std::string("$Badge=\"ruled\""));
  plans->Set("OnAdd", std::string("$Badge=\"added\""));
  plans->SetText("x.\ry.");
  Exploder(view).Do(plans, 0, "\r", true, Exploder::kFirstSentence, false);
  Node* container = plans->YoungestSon();
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->HasImmediate("Rule"));
  EXPECT_FALSE(container->HasImmediate("OnAdd"));
}

TEST_F(ExploderTest, TheTextWindowsCommandExplodesAsTheDialogSays) {
  TextSpace::Register();
  auto* window = TextSpace::CreateTextSpace(model, plans, document, false, 0);
  plans->SetText("one two three four");
  // The timer must be queued before Explode is called: it fires when the dialog's event loop runs,
  // while Explode is still waiting for an answer.
  QTimer::singleShot(0, [] {  // the user picks pieces of 7 characters
    LWindow* dialog = nullptr;
    // The test has no pointer to the dialog, so it takes the first window that holds a pane 90.
    for (LWindow* window : UDesktop::GetWindows())
      if (dialog == nullptr && window->FindPaneByID(90) != nullptr) dialog = window;
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<LControl*>(dialog->FindPaneByID(90))->SimulateHotSpotClick();
    dynamic_cast<LEditText*>(dialog->FindPaneByID(100))->SetText("7");
    dynamic_cast<LControl*>(dialog->FindPaneByID(msg_OK))->SimulateHotSpotClick();
  });
  window->GetCommands()->Explode(plans);
  // "one two" is exactly 7 characters. In the rest, the seventh character falls inside "four", so
  // the piece runs to the end of that word.
  EXPECT_THAT(Pieces(plans), ElementsAre("one two | one two", "three four | three four"));
}

// Both \n and \r give a return. A backslash before another character just disappears, one at the
// very end stays, and blanks around a delimiter are kept.
TEST(ExplodeDelimiterTest, EscapesStandForReturnsAndTabs) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\n", "\r"}, {"\\r", "\r"}, {"\\t", "\t"}, {"a\\-b", "a-b"}, {"end\\", "end\\"}, {" - ", " - "},
  };
  for (const auto& [typed, delimiter] : cases)
    EXPECT_EQ(Exploder::ProcessSpecialExplodeChars(typed), delimiter) << typed;
}

}  // namespace
