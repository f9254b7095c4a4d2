// The base model's clipboard and creation: which flavour a paste takes, the
// text it hands on, where a new note goes and when the model does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/GuiApplication.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

namespace {

// Sets up a model over fake document services with one note, First, under the root. Edits go to a
// recorder and name questions to a script, so the tests compare the edit texts the model asked
// for.
class HypertextEditingTest : public ::testing::Test {
 protected:
  HypertextEditingTest() {
    EnsureGuiApplication();
    // Made directly and not through the model's commands, so it leaves no entry among the recorded
    // edits.
    first_ = Node::Create("First", model_.Root(), nullptr, 0, 0);
  }
  static void Clipboard(const std::vector<std::pair<std::string, std::string>>& flavors) {
    SScrap scrap;
    // Without this, the notes flavour of one case would still be there in the next and win over
    // its text.
    scrap.Clear();
    for (const auto& [flavor, data] : flavors) scrap.AddFlavor(scrap.Identifier(1), flavor, data);
  }
  std::vector<std::string>& Edits() { return editing_->edits; }

  FakeDocumentServices document_;
  Hypertext model_{&document_};
  Node* first_;
  ScopedInstall<FakeEditingActions, EditingActions> editing_;
  ScopedInstall<ScriptedQuestions> questions_;
};

TEST_F(HypertextEditingTest, APasteTakesTheNotesBeforeTheTextAndTheTextWithoutControls) {
  // Control characters are dropped but the tab stays, so a, tab, b, 0x02, c, 0x1B pastes as a,
  // tab, b, c. The literal is split after \x02 because the c would otherwise be read as a hex
  // digit. The style data begins with a zero byte and therefore needs its explicit length.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> flavors;
    std::string edit;
  } cases[] = {
      {"notes and text", {{"Sclp", "scrap"}, {"TEXT", "words"}}, "PasteNotes scrap under "},
      {"text", {{ScrapFlavors::kUTF8PlainText, "a\tb\x02" "c\x1b"}}, "PasteText a\tbc plain under "},
      {"styled text", {{"TEXT", "bold"}, {"styl", std::string("\0\1", 2)}}, "PasteText bold styled under "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Edits().clear();
    Clipboard(c.flavors);
    model_.DoPaste(model_.Root(), first_);
    ASSERT_EQ(Edits().size(), 1u);
    EXPECT_EQ(Edits()[0], c.edit + model_.Root()->Name() + " after First");
  }
  // A document that cannot be edited, or no parent, pastes nothing.
  Edits().clear();
  model_.DoPaste(nullptr, nullptr);
  document_.editable = false;
  model_.DoPaste(model_.Root(), nullptr);
  EXPECT_TRUE(Edits().empty());
}

TEST_F(HypertextEditingTest, ANewNoteIsNamedByTheUserAndGoesInsideOrAfterTheNote) {
  questions_->AnswerName("Inner");
  model_.CreateChildFor(model_.Root(), nullptr);
  questions_->AnswerName("Next");
  model_.CreateSiblingFor(first_, nullptr);
  // No name, as when the user cancels, means no note. The two calls after it leave no edit either;
  // the root, for one, has no parent to hold a sibling.
  questions_->AnswerName(std::nullopt);
  model_.CreateAt(0, model_.Root(), 2.0, 3.0, false, false);
  model_.CreateSiblingFor(model_.Root(), nullptr);
  model_.CreateAt(1, model_.Root(), first_, false, false);
  const std::vector<std::string> expected = {
      "CreateNode Inner under " + model_.Root()->Name() + " after none",
      "CreateNode Next under " + model_.Root()->Name() + " after First",
  };
  EXPECT_EQ(Edits(), expected);
  // Fails if a scripted answer was left over, which proves that the cancelled question was really
  // asked.
  EXPECT_TRUE(questions_->AllAnswered());
  // Caught by hand because the failure's code is checked as well as its type; FAIL covers the case
  // that nothing is thrown.
  try {
    model_.CreateAt(nullptr, 0.0, 0.0, false);
    FAIL() << "a note was made in no parent";
  } catch (const Failure& failure) {
    EXPECT_EQ(Failure::CodeText(failure.GetCode()), "Plin");
  }
}

TEST_F(HypertextEditingTest, ANoteFromTextNeedsAPassageAndANoteOtherThanTheRoot) {
  // The first three calls are each turned down for one reason: a length of 0, the root as the
  // source, no note at all. Only the last gets through.
  model_.MakeNote(first_, 2, 0, nullptr);
  model_.MakeNote(model_.Root(), 0, 4, nullptr);
  model_.MakeNote(nullptr, 0, 4, nullptr);
  model_.MakeNoteInside(first_, 1, 3, nullptr);
  EXPECT_EQ(Edits(), std::vector<std::string>{"NoteFromTextInNotes First from 1 for 3"});
}

}  // namespace
