// Tidying a container's notes: where each arrangement puts them, which notes it
// leaves alone, and that undo and redo replay the places worked out once.
#include "actions/edits/notes/NodeCleanupAction.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "model/document/SelectionPolicy.h"
#include "support/NoteWorld.h"

namespace {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

// A container 10 by 8 units at interior scale 1, inside the root, with notes
// made in it on demand.
class CleanupTest : public testing::Test {
 protected:
  CleanupTest() : container(world.Make("Container", nullptr, 0, 0, 10, 8)) {
    container.SetDouble("InteriorScale", 1);
  }

  // n notes of that size inside the container, scattered so that no
  // arrangement leaves them where they were.
  std::vector<CNode*> MakeNotes(int n, double width = 3, double height = 1,
                                Node* parent = nullptr) {
    std::vector<CNode*> notes;
    for (int i = 0; i < n; ++i) {
      notes.push_back(&world.Make("n" + std::to_string(i), parent ? parent : &container,
                                  20 + 3.25 * i, 30 - 2.5 * i, width, height));
    }
    return notes;
  }
  static Point Where(const Node* note) {
    Point p;
    note->GetPosition(p.first, p.second);
    return p;
  }
  static Points Where(const std::vector<CNode*>& notes) {
    Points points;
    for (const CNode* note : notes) points.push_back(Where(note));
    return points;
  }
  static std::vector<std::string> OutlineOrder(const Node& parent) {
    std::vector<std::string> names;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  void Run(int kind) {
    auto action = NodeCleanupAction::Make(kind, &container);
    ASSERT_NE(action, nullptr) << kind;
    undoer.PostAction(std::move(action));
  }

  NoteWorld world;
  CNode& container;
  CMultipleUndoer undoer;
};

TEST_F(CleanupTest, GridsFillRowsUpToTheRowLimitAndStaggerEveryOtherRow) {
  // The container's origin: x = -0.5 * 10 + 0.5 = -4.5, y = -0.5 * 8 + 0.5 = -3.5,
  // lowered by a quarter of its height to -1.5. Nine notes of width 3 make a cell
  // of 3.5 and three columns; a row ends at -4.5 + 10.5 = 6.
  struct Case {
    int kind;
    Points expected;
  };
  const Case cases[] = {
      {NodeCleanupAction::kGridNarrow,
       {{-4.5, -1.5},
        {-1, -1.5},
        {2.5, -1.5},  //
        {-4.5, 0},
        {-1, 0},
        {2.5, 0},  //
        {-4.5, 1.5},
        {-1, 1.5},
        {2.5, 1.5}}},
      // The second row moves right by half a cell and half the spacing.
      {NodeCleanupAction::kGridNarrowStaggered,
       {{-4.5, -1.5},
        {-1, -1.5},
        {2.5, -1.5},  //
        {-2.5, 0},
        {1, 0},
        {4.5, 0},  //
        {-4.5, 1.5},
        {-1, 1.5},
        {2.5, 1.5}}},
      // Spacing 1: a cell of 4, rows end at 7.5 and are 2 apart.
      {NodeCleanupAction::kGridWide,
       {{-4.5, -1.5},
        {-0.5, -1.5},
        {3.5, -1.5},  //
        {-4.5, 0.5},
        {-0.5, 0.5},
        {3.5, 0.5},  //
        {-4.5, 2.5},
        {-0.5, 2.5},
        {3.5, 2.5}}},
      {NodeCleanupAction::kGridWideStaggered,
       {{-4.5, -1.5},
        {-0.5, -1.5},
        {3.5, -1.5},  //
        {-2, 0.5},
        {2, 0.5},
        {6, 0.5},  //
        {-4.5, 2.5},
        {-0.5, 2.5},
        {3.5, 2.5}}},
  };
  for (const Case& c : cases) {
    NoteWorld fresh;
    CNode& box = fresh.Make("Container", nullptr, 0, 0, 10, 8);
    box.SetDouble("InteriorScale", 1);
    std::vector<CNode*> notes;
    for (int i = 0; i < 9; ++i) {
      notes.push_back(&fresh.Make("n" + std::to_string(i), &box, 20 + 3.25 * i, 30 - 2.5 * i));
    }
    NodeCleanupAction::Make(c.kind, &box)->Redo();
    EXPECT_EQ(Where(notes), c.expected) << "kind " << c.kind;
  }
}

TEST_F(CleanupTest, TheOriginFollowsTheInteriorScaleAndAgentsAndTheRootAreNotLowered) {
  std::vector<CNode*> notes = MakeNotes(4);
  container.SetDouble("InteriorScale", 0.5);
  // x = -0.5 * 10 * 0.5 + 0.5 = -2 and y = -1.5, lowered by 0.25 * 8 * 0.5 to -0.5.
  NodeCleanupAction::CleanUpNow(&container, 0.5);
  EXPECT_EQ(Where(notes.front()), Point(-2, -0.5));
  EXPECT_EQ(Where(notes.back()), Point(1.5, 1));

  Agent& agent = world.MakeAgent("Agent");
  NoteWorld::Placed(agent, 0, 0, 10, 8);
  agent.SetDouble("InteriorScale", 1);
  CNode& inside = world.Make("inside", &agent, 7, 7);
  NodeCleanupAction::CleanUpNow(&agent, 0.5);
  EXPECT_EQ(Where(&inside), Point(-4.5, -3.5));
}

TEST_F(CleanupTest, TwoSelectedNotesAreArrangedAloneFromTheirSmallestCorner) {
  std::vector<CNode*> notes = MakeNotes(4);
  const Points before = Where(notes);
  notes[1]->Select(true);
  notes[3]->Select(true);
  Run(NodeCleanupAction::kGridNarrow);
  // From the smallest x (23.25 of n1) and y (22.5 of n3), rounded to half units
  // and lowered by a quarter of the container's height; the square root of two
  // rounds to one column.
  EXPECT_EQ(Where(notes[1]), Point(23.5, 24.5));
  EXPECT_EQ(Where(notes[3]), Point(23.5, 26));
  EXPECT_EQ(Where(notes[0]), before[0]);
  EXPECT_EQ(Where(notes[2]), before[2]);

  // One selected note arranges them all.
  undoer.UndoAction();
  world.model.Selection()->SetSelection(notes[2], false);
  Run(NodeCleanupAction::kGridNarrow);
  EXPECT_EQ(Where(notes), (Points{{-4.5, -1.5}, {-1, -1.5}, {-4.5, 0}, {-1, 0}}));
}

TEST_F(CleanupTest, LockedNotesAdornmentsSeparatorsAndNotesOnSmartAdornmentsStay) {
  std::vector<CNode*> notes = MakeNotes(5);
  notes[0]->SetBoolean("Lock", true);
  notes[1]->SetBoolean("Separator", true);
  Adornment& smart = world.MakeAdornment("Smart", &container);
  NoteWorld::Placed(smart, 34, 17, 10, 10);  // under n4 at (33, 20)
  smart.Set("AgentQuery", std::string("$Name==\"n4\""));
  Adornment& plain = world.MakeAdornment("Plain", &container);
  NoteWorld::Placed(plain, 29.5, 21.5, 2, 2);  // under n3 at (29.75, 22.5)
  const Points before = Where(notes);
  const Point smartBefore = Where(&smart);

  Run(NodeCleanupAction::kRow);
  // n2 and n3 move (a note on a plain adornment moves); the row starts where n2 was.
  EXPECT_EQ(Where(notes[2]), before[2]);
  EXPECT_EQ(Where(notes[3]), Point(before[2].first + 3.5, before[2].second));
  for (int kept : {0, 1, 4}) EXPECT_EQ(Where(notes[kept]), before[kept]) << kept;
  EXPECT_EQ(Where(&smart), smartBefore);

  // Nothing left to arrange: every arrangement changes nothing and is still kept.
  notes[2]->SetBoolean("Lock", true);
  notes[3]->SetBoolean("Lock", true);
  const Points locked = Where(notes);
  for (int kind = NodeCleanupAction::kGridNarrow; kind <= NodeCleanupAction::kSpreadApart; ++kind) {
    Run(kind);
    EXPECT_EQ(Where(notes), locked) << kind;
  }
  EXPECT_EQ(undoer.Count(), 10u);
}

// A grid leaves the cells over a smart adornment empty, but passes over a
// bounded number of them: the notes left then go in rows below every smart
// adornment, never on one. Before the bound, a grid over an adornment twenty
// million units deep passed over every cell of it, for minutes.
TEST_F(CleanupTest, AGridPassesOverBoundedCellsAndPlacesTheRestBelowSmartAdornments) {
  Adornment& smart = world.MakeAdornment("Smart", &container);
  // Under the grid, which starts where the notes are (an adornment is among
  // the children: only some of them move), not under the notes.
  constexpr double kTop = 31.5, kHeight = 2e7;
  NoteWorld::Placed(smart, 0, kTop, 1e4, kHeight);
  smart.Set("AgentQuery", std::string("$Name==\"nobody\""));
  std::vector<CNode*> notes;
  for (int i = 0; i < 400; ++i) {
    notes.push_back(&world.Make("n" + std::to_string(i), &container, 100 + i, 30, 3, 1));
  }
  Run(NodeCleanupAction::kGridNarrow);
  for (const CNode* note : notes) {
    EXPECT_FALSE(note->OnAdornment(&smart)) << note->Name();
    EXPECT_GT(Where(note).second, kTop + kHeight) << note->Name();
    EXPECT_LT(Where(note).second, kTop + kHeight + 40) << note->Name();
  }
}

TEST_F(CleanupTest, RowsColumnsAndBoxesLineTheNotesUp) {
  struct Case {
    int kind;
    int count;
    Points expected;
  };
  // Notes 3 by 1 and spacing 0.5: steps of 3.5 across and 1.5 down. The row and
  // column start where the first note is, (20, 30); the box at the origin.
  const Case cases[] = {
      {NodeCleanupAction::kRow, 3, {{20, 30}, {23.5, 30}, {27, 30}}},
      {NodeCleanupAction::kColumn, 3, {{20, 30}, {20, 31.5}, {20, 33}}},
      // A ring two wide and four high, clockwise from the top left.
      {NodeCleanupAction::kBox,
       8,
       {{0, 0}, {3.5, 0}, {3.5, 1.5}, {3.5, 3}, {3.5, 4.5}, {0, 4.5}, {0, 3}, {0, 1.5}}},
      // Twelve: a top and a bottom row of three, a right column of five, and the
      // rest up the left.
      {NodeCleanupAction::kBox,
       12,
       {{0, 0},
        {3.5, 0},
        {7, 0},
        {7, 1.5},
        {7, 3},
        {7, 4.5},
        {7, 6},
        {3.5, 6},
        {0, 6},
        {0, 4.5},
        {0, 3},
        {0, 1.5}}},
      // One note makes no box.
      {NodeCleanupAction::kBox, 1, {{20, 30}}},
  };
  for (const Case& c : cases) {
    NoteWorld fresh;
    CNode& box = fresh.Make("Container", nullptr, 0, 0, 10, 8);
    std::vector<CNode*> notes;
    for (int i = 0; i < c.count; ++i) {
      notes.push_back(&fresh.Make("n" + std::to_string(i), &box, 20 + 3.25 * i, 30 - 2.5 * i));
    }
    NodeCleanupAction::Make(c.kind, &box)->Redo();
    EXPECT_EQ(Where(notes), c.expected) << "kind " << c.kind << " of " << c.count;
  }
}

TEST_F(CleanupTest, NudgeScalesPositionsAndUndoRestoresThemExactly) {
  std::vector<CNode*> notes = MakeNotes(3);
  const Points start = Where(notes);  // (20, 30), (23.25, 27.5), (26.5, 25)
  Run(NodeCleanupAction::kSpreadApart);
  EXPECT_EQ(Where(notes), (Points{{24, 36}, {28, 33}, {31.75, 30}}));  // on the quarter grid
  undoer.UndoAction();
  EXPECT_EQ(Where(notes), start);

  // Drawing together after spreading apart does not come back: 0.96 of the start.
  undoer.RedoAction();
  Run(NodeCleanupAction::kDrawTogether);
  EXPECT_EQ(Where(notes), (Points{{19.25, 28.75}, {22.5, 26.5}, {25.5, 24}}));
  undoer.UndoAction();
  undoer.UndoAction();
  EXPECT_EQ(Where(notes), start);
}

TEST_F(CleanupTest, UndoAndRedoReplayTheFirstArrangement) {
  std::vector<CNode*> notes = MakeNotes(8);
  const Points start = Where(notes);
  Run(NodeCleanupAction::kColumn);
  const Points arranged = Where(notes);
  EXPECT_EQ(arranged[7], Point(20, 40.5));

  // The user moves a note meanwhile; undo and redo use the recorded places.
  undoer.UndoAction();
  EXPECT_EQ(Where(notes), start);
  notes[0]->DoMoveTo(&container, 50, 50);
  undoer.RedoAction();
  EXPECT_EQ(Where(notes), arranged);

  // A second arrangement is undone to the first, and the first to the start.
  Run(NodeCleanupAction::kBox);
  EXPECT_EQ(
      Where(notes),
      (Points{{0, 0}, {3.5, 0}, {3.5, 1.5}, {3.5, 3}, {3.5, 4.5}, {0, 4.5}, {0, 3}, {0, 1.5}}));
  undoer.UndoAction();
  EXPECT_EQ(Where(notes), arranged);
  undoer.UndoAction();
  EXPECT_EQ(Where(notes), start);
  EXPECT_EQ(OutlineOrder(container),
            (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7"}));
}

TEST_F(CleanupTest, TheCommandKindsMakeTheirArrangements) {
  MakeNotes(1);
  struct Case {
    int kind;
    const std::type_info* type;
  };
  const Case cases[] = {
      {1, &typeid(NodeCleanupAction)},
      {2, &typeid(NodeCleanupAction)},
      {3, &typeid(NodeCleanupAction)},
      {4, &typeid(NodeCleanupAction)},
      {5, &typeid(NodeCleanupRowAction)},
      {6, &typeid(NodeCleanupColumnAction)},
      {7, &typeid(NodeCleanupBoxAction)},
      {8, &typeid(NodeNudgeAction)},
      {9, &typeid(NodeNudgeAction)},
      {0, nullptr},
      {10, nullptr},
  };
  for (const Case& c : cases) {
    const auto action = NodeCleanupAction::Make(c.kind, &container);
    if (c.type == nullptr) {
      EXPECT_EQ(action, nullptr) << c.kind;
      continue;
    }
    ASSERT_NE(action, nullptr) << c.kind;
    EXPECT_EQ(typeid(*action), *c.type) << c.kind;
    EXPECT_EQ(action->GetDescriptionIndex(), NodeAction::kCleanup);
    EXPECT_EQ(action->GetNode(), &container);
  }
  // Without a container or children there is nothing to post.
  EXPECT_EQ(NodeCleanupAction::Make(1, nullptr), nullptr);
  EXPECT_EQ(NodeCleanupAction::Make(1, &world.Make("Empty")), nullptr);
}

}  // namespace
