/*
 * Runs commands through the policy that the view hands out and checks the viewed note, the
 * selection, the pane and the order of children afterwards. Moves and locks go through the
 * document's undoer, so tests undo them or check that a refused command left no step behind. The
 * closing tests switch the pane to rows and install the outline's policy, where the same GoDown
 * and GoUp open and climb rows while the viewed note stays put.
 */
#include "views/MapCommandPolicy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/adornments/Adornment.h"
#include "model/notes/History.h"
#include "model/notes/NodeVector.h"
#include "views/CommandsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace commands_test {
namespace {

using MapCommandPolicyTest = CommandsTest;

// GoDown makes the selected note the viewed one, clears the selection and marks the note as read.
// GoUp reverses the move and selects the note just left, so the reader keeps their place.
TEST_F(MapCommandPolicyTest, GoingInsideViewsTheNoteAndGoingUpShowsItInItsContainer) {
  Select({alpha});
  view->GetCommands()->GoDown();

  EXPECT_EQ(view->GetParentNode(), alpha);
  EXPECT_EQ(pane->GetParent(), alpha);
  EXPECT_EQ(view->GetSelectedCell(), nullptr);
  EXPECT_TRUE(model->GetHistory().HasRead(alpha));

  view->GetCommands()->GoUp();
  EXPECT_EQ(view->GetParentNode(), projects);
  EXPECT_EQ(view->GetSelectedCell(), alpha);
}

// A null note, the note already viewed and an adornment are all turned away without moving the
// view, so the rows can share one view with no reset.
TEST_F(MapCommandPolicyTest, GoingInsideIsRefusedWhereTheViewCannotGo) {
  Node* area = Adornment::Create(projects, gamma, 0, 0, false);
  struct Case {
    const char* what;
    Node* note;
  };
  for (const Case& each :
       {Case{"nothing", nullptr}, Case{"the viewed note", projects}, Case{"an adornment", area}}) {
    view->GetCommands()->GoInside(each.note);
    EXPECT_EQ(view->GetParentNode(), projects) << each.what;
  }
}

TEST_F(MapCommandPolicyTest, GoingUpAtTheTopDoesNothing) {
  view->SetParent(root);
  Select({projects});
  view->GetCommands()->GoUp();
  EXPECT_EQ(view->GetParentNode(), root);
  EXPECT_EQ(view->GetSelectedCell(), projects);
}

// Alpha is the nearest earlier sibling that is not itself moving, so Beta and Gamma both land
// there, after Task and in their old order. Gamma does not end up under Beta.
TEST_F(MapCommandPolicyTest, IndentingMovesTheSelectionUnderTheNearestEarlierSiblingAndUndoes) {
  Select({beta, gamma});
  view->GetCommands()->IndentSelectedSpace();

  EXPECT_THAT(Children(projects), ElementsAre("Alpha"));
  EXPECT_THAT(Children(alpha), ElementsAre("Task", "Beta", "Gamma"));

  // Each moved note is its own undo step, so two notes take two calls.
  Undo();
  Undo();
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
  EXPECT_THAT(Children(alpha), ElementsAre("Task"));
}

// Beta sits under Projects and Later under Alpha, so the selection has no common parent and the
// whole command is refused. The undo count of 0 shows that not even an empty step was left.
TEST_F(MapCommandPolicyTest, IndentingNotesOfDifferentParentsDoesNothing) {
  Node* later = Note("Later", alpha, 5, 1);
  Select({beta, later});
  view->GetCommands()->IndentSelectedSpace();
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
  EXPECT_THAT(Children(alpha), ElementsAre("Task", "Later"));
  EXPECT_EQ(document->GetUndoer()->Count(), 0u);
}

// Placing each note directly after Projects in turn would give Gamma, Beta, Alpha; the expected
// list guards against that reversal.
TEST_F(MapCommandPolicyTest, UnindentingSiblingsKeepsTheirOrderAfterTheFormerParentAndUndoes) {
  Select({alpha, beta, gamma});
  view->GetCommands()->UnIndentSelectedSpace();

  EXPECT_THAT(Children(root), ElementsAre("Projects", "Alpha", "Beta", "Gamma", "Elsewhere"));
  EXPECT_THAT(Children(projects), IsEmpty());

  Undo();
  Undo();
  Undo();
  EXPECT_THAT(Children(root), ElementsAre("Projects", "Elsewhere"));
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
}

// Moving a child of the root out one level would put it beside the root, so the command leaves it
// where it is.
TEST_F(MapCommandPolicyTest, NotesDirectlyUnderTheTopAreNotUnindented) {
  Select({projects});
  view->GetCommands()->UnIndentSelectedSpace();
  EXPECT_THAT(Children(root), ElementsAre("Projects", "Elsewhere"));
}

TEST_F(MapCommandPolicyTest, TheFirstNoteDecidesTheLockOfAllAndUndoRestoresEach) {
  alpha->SetBoolean("Lock", true);
  NodeVector notes;
  notes.push_back(alpha);
  notes.push_back(beta);
  notes.push_back(gamma);
  gamma->SetBoolean("Lock", true);

  // Alpha is locked, so the new state for all three is unlocked. Toggling note by note would have
  // locked Beta instead.
  view->GetCommands()->ToggleLock(notes);
  EXPECT_FALSE(alpha->IsLocked());
  EXPECT_FALSE(beta->IsLocked());
  EXPECT_FALSE(gamma->IsLocked());

  // A single undo covers the whole command and gives each note its own former state back, so Beta
  // stays unlocked while the other two are locked again.
  Undo();
  EXPECT_TRUE(alpha->IsLocked());
  EXPECT_FALSE(beta->IsLocked());
  EXPECT_TRUE(gamma->IsLocked());
}

// Elsewhere lies directly under the root and not in the viewed note, so following the link also
// moves the view up to the root, where the destination can be shown selected.
TEST_F(MapCommandPolicyTest, FollowingALinkGoesToItsDestination) {
  LinkFrom(alpha, elsewhere, "");
  Select({alpha});

  EXPECT_TRUE(view->GetCommands()->Navigate());
  EXPECT_EQ(view->GetSelectedCell(), elsewhere);
  EXPECT_EQ(view->GetParentNode(), root);
}

// Web addresses follow the desktop rules: web and mail open, anything else
// is asked about, and a program is never run.
TEST_F(MapCommandPolicyTest, AWebLinkOpensOnlyWhatIsSafeToOpen) {
  struct Case {
    const char* url;
    bool opened;
    std::size_t asked;
  };
  const std::vector<Case> cases = {
      {"https://example.com/a", true, 0},
      {"mailto:ann@example.com", true, 0},
      {"ftp://example.com/file", false, 1},
      {"file:///bin/sh", false, 0},
  };
  for (const Case& each : cases) {
    opener->opened.clear();
    // The list of questions grows over the rows, so a row is judged by the difference. The
    // opener's list is simply emptied.
    const std::size_t askedBefore = dialogs->AskedQuestions().size();
    // An answer is queued just for the row that should ask. Cancelling it is why the ftp address
    // is not opened, while the file address is turned down without a question.
    if (each.asked > 0) dialogs->AnswerAsk({Dialogs::Button::kCancel, false});
    const Link* link = LinkFrom(beta, elsewhere, each.url);

    // The link counts as followed even where nothing was opened, so the result alone does not tell
    // whether an address opened.
    EXPECT_TRUE(view->GetCommands()->FollowGraphicsLink(link)) << each.url;
    EXPECT_EQ(opener->opened.size(), each.opened ? 1u : 0u) << each.url;
    EXPECT_EQ(dialogs->AskedQuestions().size() - askedBefore, each.asked) << each.url;
  }
  // These links also have Elsewhere as their destination, but the address takes precedence and no
  // note gets selected.
  EXPECT_EQ(view->GetSelectedCell(), nullptr);
}

TEST_F(MapCommandPolicyTest, APlainLinkNameThatIsNoLinkAndNoWikiWordCreatesNothing) {
  Select({gamma});
  EXPECT_FALSE(view->GetCommands()->FollowPlainLink("Nowhere"));
  EXPECT_THAT(creation->shown, IsEmpty());
  EXPECT_EQ(document->GetUndoer()->Count(), 0u);
}

// An existing name is simply gone to. An unknown one brings up the creation dialog with the name
// filled in, and declining it returns false, keeps the selection and leaves no undo step.
TEST_F(MapCommandPolicyTest, AWikiWordGoesToTheNoteOfThatNameOrOffersToMakeIt) {
  Node* plan = Note("BigPlan", elsewhere, 1, 1);
  Select({gamma});
  EXPECT_TRUE(view->GetCommands()->FollowPlainLink("BigPlan"));
  EXPECT_EQ(view->GetSelectedCell(), plan);

  Select({gamma});
  creation->answers.push_back({.confirmed = false});
  EXPECT_FALSE(view->GetCommands()->FollowPlainLink("NewIdea"));
  ASSERT_EQ(creation->shown.size(), 1u);
  EXPECT_THAT(creation->shown[0], testing::StartsWith("note NewIdea "));
  EXPECT_EQ(view->GetSelectedCell(), gamma);
  EXPECT_EQ(document->GetUndoer()->Count(), 0u);
}

TEST_F(MapCommandPolicyTest, BackingUpReturnsToTheNoteReadBefore) {
  view->GoTo(alpha, 0, false);
  view->GoTo(gamma, 0, false);
  view->GetCommands()->Backup();
  EXPECT_EQ(view->GetSelectedCell(), alpha);
}

// Beta is the middle child of Projects, so there is a neighbour to move to on either side.
TEST_F(MapCommandPolicyTest, SiblingKeysMoveAlongTheViewedNotesChildren) {
  Select({beta});
  view->GetCommands()->GoRight();
  EXPECT_EQ(view->GetSelectedCell(), gamma);
  view->GetCommands()->GoLeft();
  EXPECT_EQ(view->GetSelectedCell(), beta);
}

// Task lies inside Alpha, which the map shows closed: the pane cannot select it.
TEST_F(MapCommandPolicyTest, SelectAllSelectsEveryNoteThePaneCanSelectBelowTheViewedNote) {
  // Starts from a note outside the viewed one, which must be gone from the result: the command
  // replaces the selection and does not add to it.
  Select({elsewhere});
  view->GetCommands()->SelectAll();
  const NodeVector selected = view->GetSelectedCells();
  EXPECT_THAT(std::vector<Node*>(selected.begin(), selected.end()),
              testing::UnorderedElementsAre(alpha, beta, gamma));
}

TEST_F(MapCommandPolicyTest, PagingScrollsThePaneByItsHeightLessAMargin) {
  // Placing the notes far down makes the content taller than the pane; otherwise there would be
  // nothing to scroll.
  for (Node* note : {alpha, beta, gamma}) note->SetDouble("Ypos", 100);
  task->SetDouble("Ypos", 1);
  pane->Layout(false);
  const SPoint before = pane->GetScrollPosition();
  view->GetCommands()->PageDown();
  const SPoint after = pane->GetScrollPosition();
  EXPECT_GT(after.v, before.v);
  // A page is at most the pane's height less 32, so a strip of the old page stays in sight. It may
  // be shorter where the content ends.
  EXPECT_LE(after.v - before.v, map_pane_test::MapTestView::kHeight - 32);
  view->GetCommands()->PageUp();
  EXPECT_EQ(pane->GetScrollPosition().v, before.v);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// An outline: the viewed note's children in rows, closed at first.
class OutlineCommandsTest : public CommandsTest {
 protected:
  // The layout comes last because the rows have to be worked out under the new layout policy
  // before any command can move among them.
  OutlineCommandsTest() {
    pane->SetLayoutPolicy(new map_pane_test::RowsLayoutPolicy);
    view->SetCommandPolicy(std::make_unique<HMapCommandPolicy>(view));
    pane->Layout(false);
  }
};

// Projects is the viewed note and has no row of its own, so the first row is its first child,
// Alpha.
TEST_F(OutlineCommandsTest, HomeGoesToTheFirstRowWhenTheViewedNoteIsNoRow) {
  Select({gamma});
  view->GetCommands()->GoHome();
  EXPECT_EQ(view->GetSelectedCell(), alpha);
}

// Unlike in the map, going down expands Alpha in place and selects its child Task, with Projects
// still the viewed note. Going up moves the selection back to the parent row.
TEST_F(OutlineCommandsTest, GoingDownOpensTheRowAndGoingUpReturnsToIt) {
  Select({alpha});
  view->GetCommands()->GoDown();
  EXPECT_TRUE(pane->IsExpanded(alpha));
  EXPECT_EQ(view->GetSelectedCell(), task);
  EXPECT_EQ(view->GetParentNode(), projects);

  view->GetCommands()->GoUp();
  EXPECT_EQ(view->GetSelectedCell(), alpha);
}

// Beta has no children to open, so the selection has nowhere to go and stays.
TEST_F(OutlineCommandsTest, GoingDownFromALeafDoesNothing) {
  Select({beta});
  view->GetCommands()->GoDown();
  EXPECT_EQ(view->GetSelectedCell(), beta);
}

}  // namespace
}  // namespace commands_test
