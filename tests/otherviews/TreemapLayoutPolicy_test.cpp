#include "otherviews/TreemapLayoutPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/edits/notes/NodeEditingActions.h"
#include "model/seams/EditingActions.h"
#include "otherviews/OutlineWorld.h"
#include "support/ScopedInstall.h"

namespace {

using otherviews_test::OutlineWorld;

class TreemapLayoutTest : public OutlineWorld, public ::testing::Test {
 protected:
  void LayOut(Node* viewed, const SRect& pane) { OutlineWorld::LayOut(policy, viewed, 36, pane); }
  bool Shown(const Node* note) const {
    const LayoutInfo* info = map.Get(note);
    return info != nullptr && info->visible;
  }
  std::vector<std::string> ChildNames(const Node* note) const {
    std::vector<std::string> names;
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }

  ScopedInstall<NodeEditingActions, EditingActions> editing;
  TreemapLayoutPolicy policy;
};

// An 800 by 400 pane: the viewed box inset 5, its children side by side
// below a 12-pixel title strip in cells of (780 - 15 + 5) / 3 = 256, and
// Alpha's one child stacked below Alpha's own strip.
TEST_F(TreemapLayoutTest, AWidePaneSplitsTheChildrenSideBySideAndTheirChildrenStacked) {
  LayOut(projects, SRect(0, 0, 800, 400));
  struct Case {
    const Node* note;
    SRect frame;
    bool sideBySide;
  };
  const Case cases[] = {
      {projects, SRect(5, 5, 795, 395), true},
      {alpha, SRect(10, 22, 266, 390), false},
      {beta, SRect(271, 22, 527, 390), false},
      {gamma, SRect(532, 22, 788, 390), false},
      {task, SRect(15, 39, 261, 385), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note->Name());
    EXPECT_EQ(Record(c.note).frame, c.frame);
    EXPECT_EQ(Record(c.note).spare, c.sideBySide);
    EXPECT_TRUE(Record(c.note).expanded);
    EXPECT_EQ(Record(c.note).layoutScale, TreemapLayoutPolicy::kDrawingScale);
  }
  EXPECT_FALSE(Shown(elsewhere));
}

TEST_F(TreemapLayoutTest, ATallPaneStacksTheChildren) {
  LayOut(projects, SRect(0, 0, 400, 800));
  EXPECT_FALSE(Record(projects).spare);
  // Inner height 795 - 10 - 12 = 768 less the gaps: (768 - 15 + 5) / 3 = 252.
  EXPECT_EQ(Record(alpha).frame, SRect(10, 22, 390, 274));
  EXPECT_EQ(Record(beta).frame, SRect(10, 279, 390, 531));
  EXPECT_TRUE(Record(alpha).spare);
}

TEST_F(TreemapLayoutTest, ThreeChildrenInThreeHundredPixelsGetCellsOfNinetySix) {
  LayOut(projects, SRect(0, 0, 320, 100));
  EXPECT_EQ(Record(alpha).frame.Left(), 10);
  EXPECT_EQ(Record(alpha).frame.Width(), 96);
  EXPECT_EQ(Record(beta).frame.Left(), 111);
  EXPECT_EQ(Record(gamma).frame.Left(), 212);
  EXPECT_EQ(Record(gamma).frame.Width(), 96);
}

TEST_F(TreemapLayoutTest, ABoxWithoutRoomForItsChildrenIsShadedAndTheirsAreLeftOut) {
  // Alpha's cell is 28 high: its strip leaves 28 - 10 - 12 = 6 for Task,
  // above 5; at 40 wide and 20 high there is no room below the strip.
  LayOut(projects, SRect(0, 0, 140, 60));
  EXPECT_TRUE(Record(alpha).expanded);
  LayOut(projects, SRect(0, 0, 300, 40));
  EXPECT_FALSE(Record(alpha).expanded);
  EXPECT_FALSE(Shown(task));
  EXPECT_TRUE(Shown(beta));
}

// A share of either side below zero shades the box, even where the cells
// along the split would be wide enough: the children are not laid out.
TEST_F(TreemapLayoutTest, AShareOfTheHeightBelowZeroShadesTheBoxOfChildrenSideBySide) {
  // Inner height 35 - 10 - 10 - 12 = 3: a share of (3 - 15 + 5) / 3 = -2,
  // though each width share is (780 - 15 + 5) / 3 = 256.
  LayOut(projects, SRect(0, 0, 800, 35));
  EXPECT_TRUE(Record(projects).spare);
  EXPECT_FALSE(Record(projects).expanded);
  EXPECT_EQ(map.size(), 1U);
  // Stacked in an inner width of 23 - 20 = 3, a width share below zero does the same.
  LayOut(projects, SRect(0, 0, 23, 800));
  EXPECT_FALSE(Record(projects).spare);
  EXPECT_FALSE(Record(projects).expanded);
  EXPECT_EQ(map.size(), 1U);
}

TEST_F(TreemapLayoutTest, PanesTooSmallOrEmptyLayNothingOut) {
  for (const SRect& pane : {SRect(0, 0, 0, 0), SRect(0, 0, 9, 400), SRect(0, 0, 400, 9)}) {
    LayOut(projects, pane);
    EXPECT_TRUE(map.empty());
  }
  LayOut(nullptr, SRect(0, 0, 800, 400));
  EXPECT_TRUE(map.empty());
  // A note without children is one box.
  LayOut(beta, SRect(0, 0, 800, 400));
  EXPECT_EQ(map.size(), 1U);
  EXPECT_TRUE(Record(beta).expanded);
}

TEST_F(TreemapLayoutTest, SeparatorsShowOnlyWithChildren) {
  Node* rule = Note("rule", projects);
  rule->SetBoolean("Separator", true);
  LayOut(projects, SRect(0, 0, 800, 400));
  EXPECT_FALSE(Shown(rule));
  EXPECT_EQ(policy.CountChildren(projects), 3);
  Note("under", rule);
  LayOut(projects, SRect(0, 0, 800, 400));
  EXPECT_TRUE(Shown(rule));
}

TEST_F(TreemapLayoutTest, TenThousandChildrenShadeTheBoxInsteadOfHanging) {
  for (int i = 0; i < 10000; ++i) Note("n" + std::to_string(i), elsewhere);
  LayOut(elsewhere, SRect(0, 0, 800, 400));
  EXPECT_FALSE(Record(elsewhere).expanded);
  EXPECT_EQ(map.size(), 1U);
  // Wide enough for a 5-pixel cell each side by side, the share of the
  // height is still below zero: slivers are not laid out.
  LayOut(elsewhere, SRect(0, 0, 200000, 400));
  EXPECT_FALSE(Record(elsewhere).expanded);
  EXPECT_EQ(map.size(), 1U);
}

TEST_F(TreemapLayoutTest, APointFindsTheDeepestBoxUnderIt) {
  LayOut(projects, SRect(0, 0, 800, 400));
  struct Case {
    SPoint point;
    const Node* found;
  };
  const Case cases[] = {{SPoint(100, 200), task}, {SPoint(100, 30), alpha},
                        {SPoint(300, 200), beta},  {SPoint(8, 8), projects},
                        {SPoint(2, 2), nullptr}};
  for (const Case& c : cases) {
    const LayoutInfo* info = policy.FindNodeAt(c.point, map, false);
    EXPECT_EQ(info != nullptr ? info->note : nullptr, c.found) << c.point.h << "," << c.point.v;
  }
}

// The target's frame along its split is cut into n + 1 slots: the first
// makes the dropped note the first child, slot k puts it after child k.
TEST_F(TreemapLayoutTest, ADropGoesInTheSlotItsPointFallsIn) {
  struct Case {
    int x;
    std::vector<std::string> children;
  };
  // Projects spans 5..795: four slots of 790 / 4 = 197 pixels; a point
  // past the last slot goes last too.
  const Case cases[] = {
      {10, {"Elsewhere", "Alpha", "Beta", "Gamma"}},
      {210, {"Alpha", "Elsewhere", "Beta", "Gamma"}},
      {600, {"Alpha", "Beta", "Gamma", "Elsewhere"}},
      {794, {"Alpha", "Beta", "Gamma", "Elsewhere"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    LayOut(projects, SRect(0, 0, 800, 400));
    policy.MoveTo(36, projects, 2, SPoint(c.x, 200), elsewhere, map, SRect(), false, false,
                  NodeVector());
    EXPECT_EQ(ChildNames(projects), c.children);
    elsewhere->MoveTo(root, projects, false, false, NodeVector());
  }
}

TEST_F(TreemapLayoutTest, ADropOnALeafMakesItsFirstChild) {
  LayOut(projects, SRect(0, 0, 800, 400));
  policy.MoveTo(36, beta, 2, SPoint(300, 200), gamma, map, SRect(), false, false, NodeVector());
  EXPECT_EQ(gamma->Father(), beta);
  EXPECT_EQ(ChildNames(projects), (std::vector<std::string>{"Alpha", "Beta"}));
}

}  // namespace
