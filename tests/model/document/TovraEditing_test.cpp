/*
 * Checks deleting, duplicating and finding notes through the model, with scripted answers in place
 * of the user. A test sets the preferences, the selection and the answers first, since the model
 * reads them during the call. It then compares the recorded edits, which name the affected notes
 * in the order of the selection, and counts the questions asked. Finding changes no note, so its
 * results come back in a vector and its complaints as warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/notes/NodeVector.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

using Strings = std::vector<std::string>;

class TovraEditingTest : public ::testing::Test {
 protected:
  TovraEditingTest() {
    container_ = &world_.Make("container");
    world_.Make("inside", container_);
    leaf_ = &world_.Make("leaf");
    agent_ = &world_.MakeAgent("agent");
    world_.Make("found", agent_);
  }

  void Select(const std::vector<Node*>& notes) {
    NodeVector selection;
    for (Node* note : notes) selection.Add(note);
    model_.Selection()->SetSelection(selection, false);
  }
  const Strings& Edits() const { return world_.editing->edits; }
  std::size_t Asked() const { return world_.questions->AskedQuestions().size(); }

  NoteWorld world_;
  Tovra& model_ = world_.model;
  Node* container_ = nullptr;
  Node* leaf_ = nullptr;
  Node* agent_ = nullptr;
};

// With "2" the question is asked only if the first selected note has children and is not an agent.
// With "3" it is asked for a leaf and an agent too, and the other values tested never ask.
TEST_F(TovraEditingTest, DeletionAsksAsThePreferenceAndTheFirstSelectedNoteSay) {
  struct Case {
    const char* ask;
    const char* first;
    bool asked;
  };
  const Case cases[] = {
      {"2", "container", true}, {"2", "leaf", false}, {"2", "agent", false},
      {"3", "leaf", true},      {"3", "agent", true}, {"1", "container", false},
      {"0", "container", false}, {"7", "container", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ask) + " " + c.first);
    NoteWorld world;
    Node* container = &world.Make("container");
    world.Make("inside", container);
    Node* leaf = &world.Make("leaf");
    Node* agent = &world.MakeAgent("agent");
    world.Make("found", agent);
    world.services.prefs.values["AskToDelete"] = c.ask;
    world.questions->AnswerDelete({true, false});
    Node* first = world.model.FindNodeNamed(c.first);
    NodeVector selection;
    selection.Add(first);
    // The second note is of the other sort, so a check of the whole selection would give a
    // different result. With "2" and the leaf first, the container behind it must not cause a
    // question.
    selection.Add(first == leaf ? container : leaf);
    world.model.Selection()->SetSelection(selection, false);
    world.model.AttemptToDelete();
    EXPECT_EQ(world.questions->AskedQuestions().size(), c.asked ? 1u : 0u);
    ASSERT_EQ(world.editing->edits.size(), 1u);
    EXPECT_EQ(world.editing->edits[0].rfind("DeleteSelection " + std::string(c.first), 0), 0u);
  }
}

TEST_F(TovraEditingTest, TheAnswerDecidesAndMaySwitchTheQuestionOff) {
  world_.services.prefs.values["AskToDelete"] = "3";
  Select({leaf_, container_});
  world_.questions->AnswerDelete({false, false});
  model_.AttemptToDelete();
  EXPECT_TRUE(Edits().empty());

  world_.questions->AnswerDelete({true, true});
  model_.AttemptToDelete();
  EXPECT_EQ(Edits(), Strings{"DeleteSelection leaf,container"});
  // The second value of the answer writes "1" into the preference. The third attempt therefore
  // deletes without asking, and the questions stay at two while the edits rise to two.
  EXPECT_EQ(world_.services.prefs.values["AskToDelete"], "1");
  model_.AttemptToDelete();
  EXPECT_EQ(Asked(), 2u);
  EXPECT_EQ(Edits().size(), 2u);
}

TEST_F(TovraEditingTest, NothingIsDeletedOrDuplicatedWhenTheSelectionOrDocumentForbidsIt) {
  world_.services.prefs.values["AskToDelete"] = "1";
  model_.AttemptToDelete();
  model_.Duplicate();
  // The root cannot be deleted, and its presence blocks the whole selection: the leaf selected
  // with it stays as well.
  Select({leaf_, world_.Root()});
  model_.AttemptToDelete();
  Select({leaf_});
  world_.services.editable = false;
  model_.AttemptToDelete();
  model_.Duplicate();
  EXPECT_TRUE(Edits().empty());
  EXPECT_EQ(Asked(), 0u);
}

TEST_F(TovraEditingTest, DuplicationTakesTheWholeSelectionInOneEdit) {
  Select({agent_, leaf_, container_});
  model_.Duplicate();
  EXPECT_EQ(Edits(), Strings{"DuplicateSelection agent,leaf,container"});
}

TEST_F(TovraEditingTest, FindMatchesTextByRegularExpressionAndSaysWhenAPatternIsInvalid) {
  ScopedInstall<ScriptedDialogs> dialogs;
  world_.Define("Starred", Value::kBoolean);
  leaf_->SetText("Alpha beta\ngamma");
  container_->SetText("ALPHA");
  // The root's text matches too, yet no row expects the root, not even the one whose empty pattern
  // matches everything.
  world_.Root()->SetText("alpha");
  container_->SetBoolean("Starred", true);
  struct Case {
    const char* pattern;
    bool matchCase;
    bool keyword;
    const char* found;
    bool invalid = false;
  };
  // Found notes come in outline order, not in the order their texts were set. The anchors match at
  // line breaks, so "^gam+a$" finds the second line of the leaf. The keyword column limits the
  // search to notes whose "Starred" is true, which leaves the container.
  const Case cases[] = {
      {"alpha", false, false, "container,leaf"},
      {"alpha", true, false, ""},
      {"^gam+a$", true, false, "leaf"},
      {"Alpha|ALPHA", true, false, "container,leaf"},
      {"alpha", false, true, "container"},
      {"", false, false, "container,inside,leaf,agent,found"},
      {"", false, true, "container"},
      {"(", false, false, "", true},
      {"[a-", false, false, "", true},
      {"a{2,1}", false, false, "", true},
  };
  // The dialogs keep their warnings across rows, so a row compares against the count before it:
  // one more for an invalid pattern, otherwise none.
  std::size_t warnings = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    NodeVector found;
    const std::size_t count =
        model_.Find(c.pattern, c.keyword ? world_.Get("Starred") : nullptr, c.matchCase, found);
    std::string joined;
    for (Node* note : found) joined += (joined.empty() ? "" : ",") + note->Name();
    EXPECT_EQ(joined, c.found);
    EXPECT_EQ(count, found.size());
    EXPECT_EQ(dialogs->Warnings().size(), warnings + (c.invalid ? 1 : 0));
    warnings = dialogs->Warnings().size();
  }
}

}  // namespace
