// The child table: one row per child from the note's TableExpression, the
// heading, how many rows fit, where each lies and how wide the columns grow.
#include "map/drawing/ChildTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "language/parser/AgentActionLanguage.h"
#include "map/MapWorld.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"
#include "support/TemporaryFolder.h"

namespace {

using map_test::MapWorld;

// Each test builds notes in a MapWorld, sets table attributes on a container, lets For fill a
// ChildTable and then reads its rows, heading, widths or rectangles. Most tables use a QuartzDC
// over a small canvas, and the drawing test uses a recorder to read the calls. The fixture
// installs the action language the expressions need before each test and takes it out again
// afterwards.
class ChildTableTest : public ::testing::Test {
 protected:
  ChildTableTest() { AgentActionLanguage::Install(); }
  ~ChildTableTest() override { ActionLanguage::Install(nullptr); }

  Canvas canvas{300, 200};
  // Holds the address of the canvas image, so canvas has to stay declared first: it is then built
  // before dc and destroyed after it.
  QuartzDC dc{&canvas.image};
  MapWorld world;
};

TEST_F(ChildTableTest, RowsComeFromTheExpressionForEachChildButAdornmentsAndSeparators) {
  Node& box = world.Make("box");
  world.Make("alpha", &box).SetDouble("Width", 4);
  world.MakeAdornment("backdrop", &box);
  world.Make("rule", &box).SetBoolean("Separator", true);
  world.Make("beta", &box).SetDouble("Width", 6);
  // The bar in the result separates cells, so alpha with Width 4 gives the row "alpha|4" with two
  // columns.
  box.Set("TableExpression", "$Name+\"|\"+$Width");
  box.Set("TableHeading", "\"Name|Width\"");

  ChildTable table(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  table.For(&box);
  EXPECT_EQ(table.Rows(), (std::vector<std::string>{"alpha|4", "beta|6"}));
  EXPECT_EQ(table.Heading(), "Name|Width") << "quotes trimmed";
  ASSERT_EQ(table.ColumnWidths().size(), 2u);

  // The only child is a separator, which leaves no rows, and without rows there are no columns to
  // measure.
  Node& ruled = world.Make("ruled");
  world.Make("only", &ruled).SetBoolean("Separator", true);
  ruled.Set("TableExpression", "$Name");
  ChildTable empty(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  empty.For(&ruled);
  EXPECT_TRUE(empty.Rows().empty());
  EXPECT_TRUE(empty.ColumnWidths().empty());
}

// Without rows the count is 0 whatever the text. Otherwise the wider side wins: "a|b" with "x|y|z"
// gives 3, and an empty row still counts as one column.
TEST_F(ChildTableTest, ColumnsCountTheFirstRowOrTheTextWhenWider) {
  struct Case {
    std::vector<std::string> rows;
    std::string text;
    int columns;
  } cases[] = {
      {{}, "a|b|c", 0},       {{""}, "", 1},         {{"a|b"}, "", 2},
      {{"a|b"}, "x|y|z", 3}, {{"a|b|c", "d"}, "x", 3},
  };
  for (const Case& c : cases) {
    ChildTable table(&dc, SRect(0, 0, 200, 100), 12, nullptr);
    for (const std::string& row : c.rows) table.Add(row);
    EXPECT_EQ(table.Cols(c.text), c.columns) << c.text;
  }
}

TEST_F(ChildTableTest, WholeRowsFitBelowTheHeading) {
  Node& box = world.Make("box");
  for (int i = 0; i < 10; ++i) world.Make("child" + std::to_string(i), &box);
  box.Set("TableExpression", "$Name");
  struct Case {
    std::string heading;
    int height;
    int rowHeight;
    int visible;
    int firstTop;
  } cases[] = {
      {"", 100, 12, 8, 0},      // 100 / 12 = 8 whole rows
      {"Name", 100, 12, 7, 16}, // one fewer, the first 4 below the heading's row
      {"", 200, 12, 10, 0},     // no more than the children
      {"", 100, 0, 0, 0},       // no row height, no rows
  };
  for (const Case& c : cases) {
    // The heading set in the last case is empty and stays on the box, so the table built after the
    // loop starts its rows at the top.
    box.Set("TableHeading", c.heading);
    ChildTable table(&dc, SRect(0, 0, 200, c.height), c.rowHeight, nullptr);
    table.For(&box);
    EXPECT_EQ(table.VisibleRows(), c.visible) << c.heading << " " << c.height;
    if (c.visible > 0) {
      EXPECT_EQ(table.RowBounds(0).Top(), c.firstTop) << c.heading;
    }
  }
  ChildTable table(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  table.For(&box);
  // Row 8 starts at 8 * 12 = 96 and is cut at the bottom bound of 100, although VisibleRows counts
  // only the 8 whole rows before it. Row 9 would start at 108.
  EXPECT_EQ(table.RowBounds(8), SRect(0, 96, 200, 100));
  EXPECT_EQ(table.RowBounds(9), SRect()) << "below the bounds";
}

TEST_F(ChildTableTest, ColumnsAreCappedThenShareTheSpareWidth) {
  const std::string wideCell(80, 'W');
  Node& box = world.Make("box");
  world.Make("wide", &box);
  box.Set("TableExpression", "\"" + wideCell + "|\"+\"" + wideCell + "\"");
  ChildTable wide(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  wide.For(&box);
  ASSERT_EQ(wide.ColumnWidths().size(), 2u);
  // Three quarters of 200 is 150, less half of the row height 12.
  EXPECT_EQ(wide.ColumnWidths()[0], 150 - 6) << "three quarters less half a row";
  // Both cells hold the same text, so whatever the second width has over the first is the gap.
  EXPECT_EQ(wide.ColumnWidths()[1], 144 + 10) << "no spare width: the least gap";

  Node& small = world.Make("small");
  world.Make("narrow", &small);
  small.Set("TableExpression", "\"a|a\"");
  ChildTable narrow(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  narrow.For(&small);
  ASSERT_EQ(narrow.ColumnWidths().size(), 2u);
  const int first = narrow.ColumnWidths()[0];
  EXPECT_LT(first, 30);
  // Two columns under 30 leave more than 140 spare, and the gap stops at 5 * 12 = 60.
  EXPECT_EQ(narrow.ColumnWidths()[1], first + 60) << "the gap is at most five rows";
}

TEST_F(ChildTableTest, AnUntrustedDocumentsTableRunsNoCommand) {
  TemporaryFolder folder;
  const std::filesystem::path mark = folder.Path() / "ran";
  Node& box = world.Make("box");
  world.Make("child", &box);
  // Cleared before For, so the command is refused when the row is made. The call contributes empty
  // text and the rest of the expression still counts, which leaves "|x".
  world.services.trusted = false;
  box.Set("TableExpression", "runCommand(\"touch " + mark.string() + "\")+\"|x\"");
  ChildTable table(&dc, SRect(0, 0, 200, 100), 12, nullptr);
  table.For(&box);
  EXPECT_EQ(table.Rows(), (std::vector<std::string>{"|x"}));
  // The touch command would have created this file, so its absence shows that nothing ran.
  EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(ChildTableTest, CellsAreDrawnColumnByColumnUnderTheHeadingLine) {
  Node& box = world.Make("box");
  world.Make("short", &box).Set("Badge", "a");
  world.Make("long", &box).Set("Badge", "b|c|extra");
  // The first row "a" has one cell and the heading two, so the table has two columns and "extra"
  // falls outside them.
  box.Set("TableExpression", "$Badge");
  box.Set("TableHeading", "First|Second");
  RecordingDC recorder;
  ChildTable table(&recorder, SRect(0, 0, 200, 100), 12, nullptr);
  table.For(&box);
  table.Draw();
  std::vector<std::string> cells;
  for (const std::string& call : recorder.calls) {
    // Takes the word between "TextBox " and the next space, so the cell texts in this test must
    // not contain spaces.
    if (call.rfind("TextBox ", 0) == 0) cells.push_back(call.substr(8, call.find(' ', 8) - 8));
  }
  // A short row leaves its missing cells empty; cells past the columns are not
  // drawn.
  EXPECT_EQ(cells, (std::vector<std::string>{"First", "Second", "a", "b", "c"}));
  EXPECT_NE(std::find(recorder.calls.begin(), recorder.calls.end(), "MoveTo (0,14)"),
            recorder.calls.end())
      << "the heading's line 2 pixels below its row";
}

}  // namespace
