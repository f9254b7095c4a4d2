/*
 * Lays out a small tree of real notes with the plain and the product outline policies and checks
 * the record each note gets: visibility, depth, frame and expansion. The fixture owns the notes
 * and the one layout map that passes and policies share. A first LayOut creates the records,
 * Expand then changes their expansion flags at once, and another LayOut is needed before new
 * frames can be read. Tests without that second pass check the flags alone.
 */
#include "otherviews/OutlineLayoutPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "framework/FrameworkTest.h"
#include "map/ColumnLayout.h"
#include "otherviews/OutlineTree.h"
#include "otherviews/OutlineWorld.h"

namespace otherviews_test {
namespace {

const SRect kPane(0, 0, 700, 500);

// FrameworkTest is the first base, so it is constructed before the document and its notes and
// destroyed after them.
class OutlineLayoutTest : public FrameworkTest, public OutlineWorld {};

// What one note's record should hold; depth is compared with the record's x.
struct Row {
  const Node* note;
  bool visible;
  double depth;
  SRect frame;
};

// A missing record ends this helper, leaving later rows unchecked, but the calling test goes on.
void ExpectRows(const LayoutMap& map, const std::vector<Row>& rows,
                const std::string& what) {
  for (const Row& row : rows) {
    const LayoutInfo* info = map.Get(row.note);
    ASSERT_NE(info, nullptr) << what << ": " << row.note->Name();
    EXPECT_EQ(info->visible, row.visible) << what << ": " << row.note->Name();
    // A hidden row must still have a record, but its depth and frame are not compared, so tables
    // may leave the frame empty.
    if (row.visible) {
      EXPECT_EQ(info->x, row.depth) << what << ": " << row.note->Name();
      EXPECT_EQ(info->frame, row.frame) << what << ": " << row.note->Name();
    }
  }
}

// A plain outline of a container: the container is the first row, its
// children are indented by twice the row height, a collapsed note's
// descendants take no space.
TEST_F(OutlineLayoutTest, PlainRowsAreIndentedByDepthAndCollapsedNotesHideTheirRows) {
  OutlineLayoutPolicy policy;
  LayOut(policy, projects, 16, kPane);
  // With a scale of 16 each level indents by 2 * 16 = 32, so Task at depth 2 will start at 64 once
  // shown.
  ExpectRows(map,
             {{projects, true, 0, SRect(0, 10, 700, 26)},
              {alpha, true, 1, SRect(32, 26, 700, 42)},
              {task, false, 2, {}},
              {beta, true, 1, SRect(32, 42, 700, 58)},
              {gamma, true, 1, SRect(32, 58, 700, 74)}},
             "collapsed");
  // y is the row's place among the shown rows, with the container ahead of Alpha: Beta is 2 while
  // Task is hidden, and once Task takes 2, Gamma moves to 4.
  EXPECT_EQ(Record(alpha).y, 1);
  EXPECT_EQ(Record(beta).y, 2);

  policy.Expand(16, alpha, nullptr, map, kPane, false, false);
  LayOut(policy, projects, 16, kPane);
  ExpectRows(map,
             {{alpha, true, 1, SRect(32, 26, 700, 42)},
              {task, true, 2, SRect(64, 42, 700, 58)},
              {beta, true, 1, SRect(32, 58, 700, 74)}},
             "Alpha expanded");
  EXPECT_EQ(Record(task).y, 2);
  EXPECT_EQ(Record(gamma).y, 4);
}

TEST_F(OutlineLayoutTest, ExpandingWithDescendantsOrSiblingsSpreadsTheNewState) {
  // Task and Beta each need a child, or opening them would reveal no row to check.
  Node* step = Note("Step", task);
  Node* other = Note("Other", beta);
  OutlineLayoutPolicy policy;
  LayOut(policy, projects, 16, kPane);
  // The last flag spreads the new state to descendants: Task opens with Alpha, while its sibling
  // Beta stays closed.
  policy.Expand(16, alpha, nullptr, map, kPane, false, true);
  EXPECT_TRUE(Record(alpha).expanded);
  EXPECT_TRUE(Record(task).expanded);
  EXPECT_FALSE(Record(beta).expanded);
  LayOut(policy, projects, 16, kPane);
  EXPECT_TRUE(Record(step).visible);
  EXPECT_EQ(Record(step).x, 3);

  // Expand toggles. Alpha is open here, so it closes, and the flag before last gives its siblings
  // that same state instead of flipping each one; opening Beta next opens all three.
  policy.Expand(16, alpha, nullptr, map, kPane, true, false);
  EXPECT_FALSE(Record(alpha).expanded);
  EXPECT_FALSE(Record(gamma).expanded);
  policy.Expand(16, beta, nullptr, map, kPane, true, false);
  for (const Node* sibling : {alpha, beta, gamma}) EXPECT_TRUE(Record(sibling).expanded);
  LayOut(policy, projects, 16, kPane);
  EXPECT_TRUE(Record(other).visible);
}

// Rows never straddle a page: the row is pushed to the page's top and every
// later row with it.
TEST_F(OutlineLayoutTest, RowsDoNotStraddlePages) {
  std::vector<Node*> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(Note("Row " + std::to_string(i), gamma));
  OutlineLayoutPolicy policy;
  policy.SetPageHeight(100);
  // Gamma is the viewed note, so its children show without a call to Expand.
  LayOut(policy, gamma, 16, kPane);
  // Gamma 10-26, rows 26, 42, 58, 74, then 90-106 crosses 100 and moves.
  const std::vector<std::int32_t> tops = {26, 42, 58, 74, 100, 116, 132, 148};
  // Heights are checked too: the fifth row moves whole from 90 to 100 and is not stretched over
  // the gap.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Record(rows[i]).frame.Top(), tops[i]) << i;
    EXPECT_EQ(Record(rows[i]).frame.Height(), 16) << i;
  }
}

// The document root has no row: its children are the first level.
TEST_F(OutlineLayoutTest, TheProductOutlineOfTheDocumentRootStartsAtItsChildren) {
  TovraOutlineLayoutPolicy policy;
  // The text size sets the indent here, 2 * 12 = 24 a level, where the plain policy takes it from
  // the scale.
  policy.SetTextSize(12);
  LayOut(policy, root, 16, kPane);
  EXPECT_FALSE(Record(root).visible);
  EXPECT_TRUE(Record(root).expanded);
  // A reference into the map, not a copy: the height read through it at the end relies on this
  // record staying in place through the second pass.
  const LayoutInfo& first = Record(projects);
  EXPECT_TRUE(first.visible);
  EXPECT_EQ(first.x, 0);
  EXPECT_EQ(first.frame.Top(), 10);
  EXPECT_EQ(first.frame.Left(), 10);
  EXPECT_EQ(first.frame.Right(), 690);
  EXPECT_FALSE(Record(alpha).visible);
  // The scale is the least pitch of the rows.
  const LayoutInfo& second = Record(elsewhere);
  // A row 20 high would put the next one at 30, while one 14 high would still put it at 26.
  EXPECT_EQ(second.frame.Top(), 10 + std::max(16, first.frame.Height()));

  policy.Expand(16, projects, nullptr, map, kPane, false, false);
  LayOut(policy, root, 16, kPane);
  // Indented by twice the row height (the root's text size, 12).
  EXPECT_EQ(Record(alpha).frame.Left(), 10 + 24);
  EXPECT_EQ(Record(alpha).frame.Right(), 690);  // rows keep their right edge
  EXPECT_EQ(Record(alpha).frame.Top(), 10 + std::max(16, first.frame.Height()));
}

TEST_F(OutlineLayoutTest, DeepRowsInANarrowPaneKeepFiftyPixels) {
  Node* deep = task;
  for (int i = 0; i < 4; ++i) deep = Note("Level " + std::to_string(i), deep);
  TovraOutlineLayoutPolicy policy;
  policy.SetTextSize(12);
  const SRect narrow(0, 0, 120, 400);
  LayOut(policy, projects, 16, narrow);
  policy.Expand(16, alpha, nullptr, map, narrow, false, true);
  LayOut(policy, projects, 16, narrow);
  for (const Node* note : {alpha, task, deep}) {
    const LayoutInfo& info = Record(note);
    // Alpha is indented 24 and keeps 100 - 24 = 76, Task 48 and keeps 52. The deepest note, at
    // depth 6, is indented 144, so it gets the minimum of 50 and starts at 154, beyond the pane's
    // right edge.
    const int indent = int(24 * info.x);
    const int width = 120 - 20;
    EXPECT_EQ(info.frame.Left(), 10 + indent) << note->Name();
    EXPECT_EQ(info.frame.Width(), width <= indent + 50 ? 50 : width - indent) << note->Name();
  }
}

// "NameLeading" adds its leading to every line of a name that wraps.
TEST_F(OutlineLayoutTest, NameLeadingGrowsWrappedRows) {
  const std::string name =
      "A name long enough to need more than one line in a row of an outline this narrow";
  // The two notes share a name and a parent, so only the leading can make their heights differ.
  Node* plain = Note(name, projects);
  Node* led = Note(name, projects);
  led->SetLong("NameLeading", 4);
  TovraOutlineLayoutPolicy policy;
  policy.SetTextSize(12);
  const SRect pane(0, 0, 400, 500);
  LayOut(policy, projects, 16, pane);
  const int plainHeight = Record(plain).frame.Height();
  ASSERT_GT(plainHeight, 2 * 12) << "the name should wrap";
  // The line count is the plain height divided by the text size, rounded down: a height of 45
  // would mean 3 lines and 12 more pixels.
  EXPECT_EQ(Record(led).frame.Height(), plainHeight + (plainHeight / 12) * 4);
  EXPECT_EQ(Record(led).frame.Top(), Record(plain).frame.Top() + plainHeight);
}

// Row heights are cached per text size; with two or more attribute columns
// they are measured on every pass.
TEST_F(OutlineLayoutTest, RowHeightsAreCachedUnlessTwoColumnsShow) {
  struct Case {
    const char* columns;
    bool cached;
  };
  for (const Case& c : {Case{"", true}, Case{"Created;", true}, Case{"Created;Modified;", false}}) {
    // Drops the records of the previous case, whose cached heights would otherwise carry over.
    map.Clear();
    // The policy is handed this object's address, so it is declared first and outlives the policy.
    const ColumnLayout columns(c.columns, kPane);
    TovraOutlineLayoutPolicy policy;
    policy.SetTextSize(12);
    policy.WithColumnLayout(&columns);
    LayOut(policy, projects, 16, kPane);
    // spare1 holds the cached height; zero means that none is stored.
    EXPECT_EQ(Record(beta).spare1 > 0, c.cached) << c.columns;
    if (!c.cached) continue;
    // A new text size measures again.
    const int height = Record(beta).frame.Height();
    policy.SetTextSize(24);
    LayOut(policy, projects, 16, kPane);
    EXPECT_GT(Record(beta).frame.Height(), height) << c.columns;
    // ChangedSize empties the cache by itself, with no layout pass.
    policy.ChangedSize(map);
    EXPECT_EQ(Record(beta).spare1, 0);
  }
}

// The rows a Shift-click selects: collapsed notes stand for their subtree.
TEST_F(OutlineLayoutTest, RangeSelectionFollowsTheVisibleRows) {
  OutlineLayoutPolicy policy;
  LayOut(policy, projects, 16, kPane);
  auto names = [](const NodeVector& notes) {
    std::vector<std::string> out;
    for (const Node* note : notes) out.push_back(note->Name());
    return out;
  };
  EXPECT_EQ(names(policy.DoRangeSelect(alpha, gamma, map)),
            (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  // No layout pass follows, so the range has to take in Task from the expansion flag alone.
  policy.Expand(16, alpha, nullptr, map, kPane, false, false);
  EXPECT_EQ(names(policy.DoRangeSelect(alpha, beta, map)),
            (std::vector<std::string>{"Alpha", "Task", "Beta"}));
  // The range may start deeper than it ends: from Task it climbs out to Alpha's next siblings.
  EXPECT_EQ(names(policy.DoRangeSelect(task, gamma, map)),
            (std::vector<std::string>{"Task", "Beta", "Gamma"}));
}

TEST_F(OutlineLayoutTest, TheProductOutlineScrollsToTheLeftEdge) {
  TovraOutlineLayoutPolicy policy;
  // The result takes 50, the middle of 40 and 60, vertically, and 0 horizontally wherever the
  // rectangle lies.
  EXPECT_EQ(policy.ChooseScrollLoc(SRect(100, 40, 300, 60)), SPoint(0, 50));
  // Starting at -1 shows that the zeros below were written by the call.
  double x = -1, y = -1;
  EXPECT_TRUE(policy.CanCreateAt(16, SPoint(200, 200), projects, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace otherviews_test
