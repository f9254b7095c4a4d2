// Rows of a note list: where the icon, badge and name go, how a selected row
// differs, an alias's italic name and a name of several lines shown on its row.
#include "map/drawing/NodeListDrawingPolicy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "map/LayoutInfo.h"
#include "map/MapWorld.h"
#include "map/drawing/MapDrawing.h"
#include "model/notes/AliasNode.h"
#include "model/notes/Node.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapWorld;

// Remembers whether the last style it made was italic.
class RowPolicy : public NodeListDrawingPolicy {
 public:
  std::unique_ptr<TextBoxStyle> CreateStyleFor(const LayoutInfo* info, int size,
                                               int leading) const override {
    std::unique_ptr<TextBoxStyle> style =
        NodeListDrawingPolicy::CreateStyleFor(info, size, leading);
    italic = style != nullptr && style->italic;
    return style;
  }
  mutable bool italic = false;
};

TEST(NodeListRowTest, IconBadgeAndTitleAcrossTheRow) {
  RowPolicy policy;
  const struct {
    SRect row;
    SRect icon;
    SRect badge;
    int titleLeft;
  } cases[] = {
      {SRect(0, 0, 300, 20), SRect(4, 0, 24, 20), SRect(29, 2, 45, 18), 50},
      // 149 wide or less: no icon, no badge, the name from x = 10.
      {SRect(0, 0, 149, 20), SRect(0, 0, 0, 0), SRect(5, 2, 5, 2), 10},
      {SRect(0, 40, 300, 55), SRect(4, 40, 19, 55), SRect(24, 40, 24, 40), 29},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(policy.IconRect(nullptr, c.row), c.icon) << c.row.ToString();
    EXPECT_EQ(policy.BadgeRect(nullptr, c.row), c.badge) << c.row.ToString();
    EXPECT_EQ(policy.TitleRect(nullptr, c.row).Left(), c.titleLeft) << c.row.ToString();
  }
}

class NodeListRowDrawingTest : public ::testing::Test {
 protected:
  NodeListRowDrawingTest() { EnsureGuiApplication(); }

  BodyRecorder Drawn(Node& note, bool selected) {
    LayoutInfo record;
    record.note = &note;
    record.frame = SRect(0, 0, 300, 20);
    record.visible = true;
    BodyRecorder dc;
    policy.UseDC(&dc);
    policy.DrawNode(&record, record.frame, selected);
    policy.SetDC(new QuickdrawDC);
    return dc;
  }

  MapWorld world;
  RowPolicy policy;
};

TEST_F(NodeListRowDrawingTest, ASelectedRowIsShadedAndAnAliasIsItalic) {
  CNode& note = world.Make("listed");
  EXPECT_TRUE(Drawn(note, false).Only("Linear").empty());
  EXPECT_FALSE(Drawn(note, true).Only("Linear").empty());
  EXPECT_FALSE(Drawn(note, false).Only("TextBox listed").empty());
  EXPECT_FALSE(policy.italic);
  Drawn(world.MakeAlias(note), false);
  EXPECT_TRUE(policy.italic);
}

// A name that holds line breaks draws as one line: nothing of it falls on
// the rows below.
TEST_F(NodeListRowDrawingTest, ANameOfSeveralLinesIsDrawnOnItsRow) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"Two\rlines", "Two lines"}, {"A\r\nB\nC\tD", "A B C D"}, {"ends\r", "ends "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    CNode& note = world.Make(c.name);
    const std::vector<std::string> texts = Drawn(note, false).Only("TextBox ");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(std::string("TextBox ") + c.shown + " [", 0), 0u) << texts[0];
  }
}

}  // namespace
