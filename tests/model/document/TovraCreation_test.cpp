/*
 * Asks the model to create notes, agents, adornments and separators, and compares the dialogs it
 * shows and the edits it makes with expected text. A test queues its dialog answers first, then
 * calls the model, then reads the shown dialogs and the edits back as one string apiece. A dialog
 * that finds no queued answer counts as cancelled, so a test that leaves out the answer is testing
 * the cancel. Requests that the model refuses are tested with an answer waiting, so an empty list
 * of dialogs shows that the refusal came before the question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/seams/NoteView.h"
#include "support/FailureCode.h"
#include "support/NoteWorld.h"

namespace {

using Answer = FakeCreationDialogs::Answer;
using Strings = std::vector<std::string>;

class TovraCreationTest : public ::testing::Test {
 protected:
  // The root gets a name because the edits name the parent, as in "under root". The default node
  // name is what the note dialog proposes, and it becomes the note's name when the queued answer
  // gives none.
  TovraCreationTest() {
    document_.Root()->SetName("root");
    document_.services.defaultNodeName = "new note";
  }

  // The user confirms the next dialog as filled.
  void Confirm(Answer answer = {}) { document_.dialogs->answers.push_back(answer); }
  const Strings& Shown() const { return document_.dialogs->shown; }
  const Strings& Edits() const { return document_.editing->edits; }

  // This member must stay ahead of the next two, which are initialized from it in the order of
  // declaration.
  NoteWorld document_;
  Tovra& model_ = document_.model;
  Node* root_ = document_.Root();
};

TEST_F(TovraCreationTest, AnEmptyRootTakesTheNewNoteAtTheOrigin) {
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, nullptr, false, false);
  EXPECT_EQ(Shown(), Strings{"note new note prototype none separator 0 offered 0"});
  EXPECT_EQ(Edits(), Strings{"MakeNote new note under root after none at 0 0"});
  // The edit is carried out as well as recorded, so later creations in a test find the earlier
  // notes in the tree.
  ASSERT_NE(root_->Son(), nullptr);
  EXPECT_EQ(root_->Son()->Name(), "new note");
}

// The box is 4 wide, so the first note goes to x = 0 - 4 / 2 = -2 and y = 0.
TEST_F(TovraCreationTest, AnEmptyContainerStartsHalfItsWidthToTheLeft) {
  CNode& box = document_.Make("box", nullptr, 0, 0, 4, 2);
  Confirm();
  model_.CreateAt(Tovra::kNote, &box, nullptr, false, false);
  EXPECT_EQ(Edits(), Strings{"MakeNote new note under box after none at -2 0"});
}

// The first candidate is half a unit right of the last child: 10 + 2 + 0.5 = 12.5, on the same y
// of 4. It claims a box 3 wide and 1 high, from 12.5 to 15.5 and from 4 to 5. A note in the way
// moves the candidate by 3 and 1, to 15.5 and 5, whatever the width of that note. Touching counts
// on the right and bottom edges of the box but not on the left and top ones, which is what the
// rows with equal edges pin down.
TEST_F(TovraCreationTest, ANewNoteGoesRightOfTheLastChildAndStepsPastTakenPlaces) {
  struct Case {
    const char* what;
    double x, y, width, height;
    const char* edit;
  };
  // The last child stands at (10, 4), 2 wide; a second note may stand in the
  // candidate's way.
  const Case cases[] = {
      {"nothing in the way", 100, 100, 1, 1, "at 12.5 4"},
      {"the spot taken", 12.5, 4, 3, 1, "at 15.5 5"},
      {"its left edge at the box's right edge", 15.5, 4, 1, 1, "at 15.5 5"},
      {"its right edge at the box's left edge", 11.5, 4, 1, 1, "at 12.5 4"},
      {"its top just below the box", 12.5, 5.1, 3, 1, "at 12.5 4"},
      {"its top at the box's bottom", 12.5, 5, 3, 1, "at 15.5 5"},
      {"its bottom at the box's top", 12.5, 3, 3, 1, "at 12.5 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoteWorld document;
    Node* root = document.Root();
    root->SetName("root");
    // The note that may block is made before "last", so that "last" remains the youngest child and
    // the one the new note is placed against.
    document.Make("other", nullptr, c.x, c.y, c.width, c.height);
    document.Make("last", nullptr, 10, 4, 2, 1);
    document.dialogs->answers.push_back({});
    document.model.CreateAt(Tovra::kNote, root, nullptr, false, false);
    EXPECT_EQ(document.editing->edits,
              Strings{std::string("MakeNote new note under root after last ") + c.edit});
  }
}

// "ahead" stands clear of the first candidate and in the way of the second,
// which only a scan from the first child again finds.
TEST_F(TovraCreationTest, EveryMoveRescansAllChildrenAndSeparatorsStandNowhere) {
  // The separator covers the whole area, so the search would not stop at 18.5 if separators took
  // up room. The candidate starts at 12.5, 4 and meets "blocker", moves to 15.5, 5 and meets
  // "ahead", which begins at 15.6, and moves on to 18.5, 6. There "ahead" ends at y = 6, the top
  // of the candidate's box, and no longer counts.
  document_.Make("line", nullptr, 0, 0, 100, 100).SetBoolean("Separator", true);
  document_.Make("ahead", nullptr, 15.6, 5, 3, 1);
  CNode& last = document_.Make("last", nullptr, 10, 4, 2, 1);
  document_.Make("blocker", nullptr, 12.5, 4, 3, 1);
  Confirm();
  // The sibling is passed explicitly because "blocker" is the youngest child here, and the new
  // note would otherwise be placed against that one.
  model_.CreateAt(Tovra::kNote, root_, &last, false, false);
  EXPECT_EQ(Edits(), Strings{"MakeNote new note under root after last at 18.5 6"});
}

TEST_F(TovraCreationTest, AContainerWithADeletedChildGetsNothing) {
  CNode& box = document_.Make("box");
  CNode& gone = document_.Make("gone", &box);
  gone.Hide(true);
  // Adding the note again after hiding it leaves the box with a child that is marked as deleted,
  // which is the state under test.
  box.AddSon(&gone);
  Confirm();
  model_.CreateAt(Tovra::kNote, &box, nullptr, false, false);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Edits().empty());
}

// A place given by the caller is used as it stands, without the half-unit gap or the search for
// free room. The last argument is what makes the dialog offer a separator.
TEST_F(TovraCreationTest, ANoteAtAPlaceFollowsTheLastChild) {
  document_.Make("last", nullptr, 10, 4, 2, 1);
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, 1.5, 2.5, false, true);
  EXPECT_EQ(Shown(), Strings{"note new note prototype none separator 0 offered 1"});
  EXPECT_EQ(Edits(), Strings{"MakeNote new note under root after last at 1.5 2.5"});
}

// A note of the same name exists and the warning is switched on, so a plain note would raise the
// question. Asking for the separator kind also offers the choice in the dialog, although the last
// argument is false.
TEST_F(TovraCreationTest, ASeparatorIsOfferedSetAndNeverQuestionedForItsName) {
  document_.Make("new note");
  document_.services.prefs.values["WarnDuplicateName"] = "true";
  Confirm();
  model_.CreateAt(Tovra::kSeparator, root_, nullptr, false, false);
  EXPECT_EQ(Shown(), Strings{"note new note prototype none separator 1 offered 1"});
  EXPECT_TRUE(document_.questions->AskedQuestions().empty());
  ASSERT_EQ(Edits().size(), 1u);
  EXPECT_TRUE(root_->YoungestSon()->IsSeparator());
}

TEST_F(TovraCreationTest, ADuplicateNameIsQuestionedOnce) {
  document_.Make("new note", nullptr, 50, 50);
  document_.services.prefs.values["WarnDuplicateName"] = "true";
  // The first value says whether the duplicate name may stay, the second whether to stop asking.
  // Declining the name brings the note dialog up again, and repeating the same name there is
  // accepted without a second question.
  document_.questions->AnswerDuplicateName({false, false});
  Confirm();
  Confirm({true, "new note"});
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_EQ(document_.questions->AskedQuestions(),
            (std::vector<ScriptedQuestions::Asked>{{"AskAboutDuplicateName", "new note"}}));
  EXPECT_EQ(Edits().size(), 1u);
}

TEST_F(TovraCreationTest, DecliningTheNameAndCancellingMakesNothing) {
  document_.Make("new note", nullptr, 50, 50);
  document_.services.prefs.values["WarnDuplicateName"] = "true";
  document_.questions->AnswerDuplicateName({false, false});
  // Only one answer is queued, so the dialog that returns after the declined name is cancelled.
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(Edits().empty());
}

TEST_F(TovraCreationTest, TheNameQuestionCanBeSwitchedOff) {
  document_.Make("new note", nullptr, 50, 50);
  document_.services.prefs.values["WarnDuplicateName"] = "true";
  document_.questions->AnswerDuplicateName({true, true});
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(std::count(document_.services.calls.begin(), document_.services.calls.end(),
                       "DontWarnAboutDuplicateNames"),
            1);
  EXPECT_EQ(Edits().size(), 1u);

  // The second note repeats the name once more. The count of questions stays at 1, so switching
  // the warning off has taken effect for this document.
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(document_.questions->AskedQuestions().size(), 1u);
  EXPECT_EQ(Edits().size(), 2u);
}

// The three cancelled dialogs leave the selection alone. The confirmed creation at the end shows
// that the selection does change once a note is really made.
TEST_F(TovraCreationTest, CancellingCreatesNothingAndKeepsTheSelection) {
  CNode& picked = document_.Make("picked");
  model_.Selection()->SetSelection(&picked, false);
  model_.CreateAt(Tovra::kNote, root_, nullptr, false, false);
  model_.CreateAt(Tovra::kAgent, root_, nullptr, false, false);
  model_.CreateAt(Tovra::kAdornment, root_, nullptr, false, false);
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_TRUE(Edits().empty());
  EXPECT_TRUE(model_.Selection()->IsSelected(&picked));

  Confirm();
  model_.CreateAt(Tovra::kNote, root_, nullptr, false, false);
  EXPECT_FALSE(model_.Selection()->IsSelected(&picked));
}

// The chosen prototype carries over to the next dialog, but the chosen name does not: after
// "first" the dialog proposes "new note" again.
TEST_F(TovraCreationTest, TheChosenPrototypeIsProposedNext) {
  CNode& prototype = document_.Make("Task", nullptr, 50, 50);
  prototype.SetBoolean("IsPrototype", true);
  Confirm({true, "first", &prototype});
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(model_.GetDefaultPrototype(), &prototype);
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, 0.0, 0.0, false, false);
  EXPECT_EQ(Shown().back(), "note new note prototype Task separator 0 offered 0");
}

TEST_F(TovraCreationTest, NothingIsCreatedInsideAnAgent) {
  Agent& agent = document_.MakeAgent("agent");
  Confirm();
  model_.CreateAt(Tovra::kNote, &agent, nullptr, false, false);
  model_.CreateAt(Tovra::kNote, &agent, 1.0, 1.0, false, false);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Edits().empty());
}

TEST_F(TovraCreationTest, TheParentAsSiblingCountsAsNone) {
  document_.Make("last", nullptr, 10, 4, 2, 1);
  Confirm();
  // If the parent were taken as a sibling, the note would have to stand beside the root. It goes
  // after the last child instead, at 10 + 2 + 0.5 = 12.5.
  model_.CreateAt(Tovra::kNote, root_, root_, false, false);
  EXPECT_EQ(Edits(), Strings{"MakeNote new note under root after last at 12.5 4"});
}

TEST_F(TovraCreationTest, ARefusedOrReadOnlyRequestDoesNothing) {
  // A missing parent raises a failure, while the other refusals below are silent. It is tried
  // while the document is still editable, so that the read-only check cannot hide it.
  EXPECT_EQ(CodeOf([&] { model_.CreateAt(Tovra::kNote, nullptr, nullptr, false, false); }),
            kNilPointer);
  document_.services.editable = false;
  Confirm();
  model_.CreateAt(Tovra::kNote, root_, nullptr, false, false);
  model_.CreateAt(Tovra::kAgent, root_, 1.0, 1.0, false, false);
  // The document is made editable again so that the kinds 7 and -1 are refused for being unknown,
  // not because the document is read-only.
  document_.services.editable = true;
  model_.CreateAt(7, root_, nullptr, false, false);
  model_.CreateAt(-1, root_, 1.0, 1.0, false, false);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Edits().empty());
}

TEST_F(TovraCreationTest, AgentsAndAdornmentsGoRightOfTheReference) {
  document_.Make("last", nullptr, 10, 4, 2, 1);
  // The query of the last search is proposed to the new agent, which is why it turns up in the
  // agent dialog's text.
  document_.dialogs->findQuery = "$Checked";
  Confirm();
  Confirm();
  model_.CreateAt(Tovra::kAgent, root_, nullptr, false, false);
  model_.CreateAt(Tovra::kAdornment, root_, root_->Son(), false, false);
  EXPECT_EQ(Shown(), (Strings{"agent agent query $Checked", "adornment"}));
  EXPECT_EQ(Edits(), (Strings{"MakeAgent under root after last at 12.5 4",
                              "MakeAdornment under root after last at 12.5 4 size 5 5"}));
}

// An agent is three lines high: a note below its first line is in its way too.
TEST_F(TovraCreationTest, AnAgentStepsPastTheNotesInItsPlace) {
  // The agent's box runs from y = 4 to 7, so the note at y = 6 blocks it where it would not block
  // a plain note. The step is still 3 and 1, not the agent's height.
  const struct {
    const char* what;
    double x, y;
    const char* edit;
  } cases[] = {
      {"nothing in the way", 100, 100, "at 12.5 4"},
      {"a note on the spot", 12.5, 4, "at 15.5 5"},
      {"a note two lines down", 13, 6, "at 15.5 5"},
      {"a deleted note on the spot", -1, -1, "at 12.5 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NoteWorld document;
    document.Root()->SetName("root");
    // Negative coordinates mark the row with the deleted note. It is made right on the first
    // candidate's place, then hidden, and must not push the agent away.
    CNode& other = document.Make("other", nullptr, c.x < 0 ? 12.5 : c.x, c.y < 0 ? 4 : c.y, 2, 1);
    if (c.x < 0) {
      other.Hide(true);
      document.Root()->AddSon(&other);  // kept in the tree, as a deleted note is
    }
    document.Make("last", nullptr, 10, 4, 2, 1);
    document.dialogs->answers.push_back({});
    document.model.CreateAt(Tovra::kAgent, document.Root(), nullptr, false, false);
    EXPECT_EQ(document.editing->edits, Strings{std::string("MakeAgent under root after last ") + c.edit});
  }
}

// Unlike a plain note, an agent in an empty box 4 wide starts at 0 and not at -2.
TEST_F(TovraCreationTest, AgentsAndAdornmentsInAnEmptyParentGoToTheOrigin) {
  CNode& box = document_.Make("box", nullptr, 5, 5, 4, 2);
  Confirm();
  Confirm();
  model_.CreateAt(Tovra::kAgent, &box, nullptr, false, false);
  model_.CreateAt(Tovra::kAdornment, &box, 2.0, 3.0, false, false);
  EXPECT_EQ(Edits(), (Strings{"MakeAgent under box after none at 0 0",
                              "MakeAdornment under box after none at 2 3 size 5 5"}));
}

// A view with just enough behaviour to be passed to DoCreate; the answer to AllowSeparators is
// what these tests depend on.
class SeparatorView : public NoteView {
 public:
  Node* Viewing() const override { return nullptr; }
  int WordCount() const override { return 0; }
  void DoClose() override {}
  bool AllowSeparators() const override { return true; }
};

TEST_F(TovraCreationTest, AViewThatShowsSeparatorsOffersThem) {
  SeparatorView outline;
  Confirm();
  Confirm();
  model_.DoCreate(root_, nullptr, &outline);
  // With a place given, the separator is not offered even though the view allows it. The new note
  // follows the one made by the call before.
  model_.DoCreate(root_, 4.0, 5.0, &outline);
  EXPECT_EQ(Shown(), (Strings{"note new note prototype none separator 0 offered 1",
                              "note new note prototype none separator 0 offered 0"}));
  EXPECT_EQ(Edits().back(), "MakeNote new note under root after new note at 4 5");
}

TEST_F(TovraCreationTest, NotesFromTextGoBesideOrInside) {
  CNode& source = document_.Make("source");
  document_.Make("inner", &source);
  // The first three calls leave no edit: nothing can stand beside the root, a null note is
  // ignored, and text is not turned into a note directly inside the root. The two numbers of the
  // later calls reach the edit unchanged, even -1 and 0.
  model_.MakeNote(root_, 0, 3, nullptr);
  model_.MakeNote(nullptr, 0, 3, nullptr);
  model_.MakeNoteInside(root_, 0, 3, nullptr);
  model_.MakeNote(&source, 2, 5, nullptr);
  model_.MakeNoteInside(&source, -1, 0, nullptr);
  EXPECT_EQ(Edits(), (Strings{"NoteFromText source from 2 for 5",
                              "NoteFromText inside source after inner from -1 for 0"}));
}

}  // namespace
