#include "otherviews/ChartLayoutPolicy.h"

#include <gtest/gtest.h>

#include "framework/FrameworkTest.h"
#include "otherviews/OutlineWorld.h"

namespace otherviews_test {
namespace {

const SRect kPane(0, 0, 800, 600);

class ChartLayoutTest : public FrameworkTest, public OutlineWorld {};

// At scale 36 a leaf is 164 x 22 and a container 147 x 22 (the triangle's
// room); each leaf takes its height and a gap of 13; a parent sits level with
// the middle of three leaves; columns are a box and 16 pixels apart.
TEST_F(ChartLayoutTest, AContainerWithThreeLeavesAtScale36) {
  ChartLayoutPolicy policy;
  LayOut(policy, projects, 36, kPane);
  struct Box {
    const Node* note;
    SRect frame;
  };
  // Alpha's own child makes it a container; it is expanded, so Task is shown.
  const std::vector<Box> boxes = {
      {projects, SRect(10, 45, 157, 67)},
      {alpha, SRect(173, 10, 320, 32)},
      {task, SRect(336, 10, 500, 32)},
      {beta, SRect(173, 45, 337, 67)},
      {gamma, SRect(173, 80, 337, 102)},
  };
  for (const Box& box : boxes) {
    EXPECT_TRUE(Record(box.note).visible) << box.note->Name();
    EXPECT_EQ(Record(box.note).frame, box.frame) << box.note->Name();
    EXPECT_EQ(Record(box.note).textSize, 16) << box.note->Name();
  }
  EXPECT_EQ(Record(beta).y, 35);
  EXPECT_EQ(Record(projects).y, 35);  // 105 - 105 / 2 - 35 / 2
}

TEST_F(ChartLayoutTest, BoxSizesFollowTheScale) {
  struct Case {
    double scale;
    SRect leaf;
    int textSize;
  };
  for (const Case& c : {Case{36, SRect(0, 0, 164, 22), 16}, Case{18, SRect(0, 0, 84, 14), 8}}) {
    LayoutInfo info;
    info.note = beta;
    ChartLayoutPolicy policy;
    policy.CalcSize(c.scale, info, kPane);
    EXPECT_EQ(info.frame, c.leaf) << c.scale;
    EXPECT_EQ(info.textSize, c.textSize) << c.scale;
    EXPECT_EQ(info.layoutScale, c.scale);
  }
}

TEST_F(ChartLayoutTest, ALongNameWidensALeafTo400) {
  Node* wordy = Note("A leaf whose name is far too long to fit on one line of a chart box", gamma);
  ChartLayoutPolicy policy;
  LayOut(policy, projects, 36, kPane);
  const LayoutInfo& info = Record(wordy);
  EXPECT_EQ(info.frame.Width(), 400);
  EXPECT_GE(info.frame.Height(), 22);
}

// An only child smaller than its parent moves down by half the difference.
TEST_F(ChartLayoutTest, AnOnlySmallerChildIsCentredOnItsParent) {
  Node* wordy = Note("A parent whose long name needs several lines in its box here", gamma);
  Node* only = Note("Only", wordy);
  ChartLayoutPolicy policy;
  map.Clear();
  LayOut(policy, wordy, 36, kPane);
  const LayoutInfo& parent = Record(wordy);
  const LayoutInfo& child = Record(only);
  ASSERT_GT(parent.frame.Height(), child.frame.Height());
  EXPECT_EQ(child.frame.Top() - parent.frame.Top(),
            (parent.frame.Height() - child.frame.Height()) / 2);
}

TEST_F(ChartLayoutTest, CollapsingHidesTheSubtree) {
  ChartLayoutPolicy policy;
  LayOut(policy, projects, 36, kPane);
  EXPECT_TRUE(Record(alpha).expanded);
  policy.Expand(36, alpha, nullptr, map, kPane, false, false);
  LayOut(policy, projects, 36, kPane);
  EXPECT_FALSE(Record(task).visible);
  // Without Task's row Alpha is a single box again.
  EXPECT_EQ(Record(alpha).frame.Top(), 10);
  EXPECT_EQ(Record(beta).frame.Top(), 45);
}

}  // namespace
}  // namespace otherviews_test
