/*
 * Checks how a column string such as "Name(120);Created(80);" and a pane's width become an outline
 * column and attribute columns, and how those widths answer hit tests and edits. Column 0 is the
 * outline and the attribute columns count from 1, a numbering the expectations share. Tables of
 * cases build a fresh layout for each row and compare its names and widths through two small
 * helpers. The written string is compared as well, since it carries the attribute columns but not
 * the outline's width.
 */
#include "map/ColumnLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The left edge is 10 rather than 0, so a layout that took the pane's right edge for its width
// would come out 10 too wide.
SRect Pane(int width) {
  return SRect(10, 20, 10 + width, 300);
}

std::vector<std::int32_t> Widths(const ColumnLayout& layout) {
  std::vector<std::int32_t> widths;
  // Runs from 0 through Columns() inclusive, so the result has one entry more than Names() gives.
  for (int i = 0; i <= layout.Columns(); ++i) widths.push_back(layout.GetWidth(i));
  return widths;
}

std::vector<std::string> Names(const ColumnLayout& layout) {
  std::vector<std::string> names;
  for (int i = 1; i <= layout.Columns(); ++i) names.push_back(layout.GetAttribute(i));
  return names;
}

TEST(ColumnLayout, ReadsTheColumnStringAndDividesThePane) {
  struct Case {
    std::string text;
    int paneWidth;
    std::vector<std::string> names;
    std::vector<std::int32_t> widths;  // the outline column first
    std::string written;
  };
  // The outline gets the pane less 100 for each column, whatever widths the columns state, and at
  // least 200. With "Name(120);Created(100);" in 800 that is 800 - 2 * 100 = 600, and three
  // columns in 250 give 200.
  const std::vector<Case> cases = {
      {"", 600, {}, {600}, ""},
      {"Name;Created(80);", 600, {"Name", "Created"}, {400, 100, 80}, "Name(100);Created(80);"},
      {"Name(120);Created(100);", 800, {"Name", "Created"}, {600, 120, 100},
       "Name(120);Created(100);"},
      {"A;B;C", 250, {"A", "B", "C"}, {200, 100, 100, 100}, "A(100);B(100);C(100);"},
      {";;Words(60);;", 300, {"Words"}, {200, 60}, "Words(60);"},  // empty items dropped
      {"_(50);", 300, {"_"}, {200, 50}, "_(50);"},
      {"Big(99999999999);Neg(-5);", 500, {"Big", "Neg"}, {300, ColumnLayout::kMaxWidth, 0},
       "Big(1000000);Neg(0);"},
  };
  for (const Case& c : cases) {
    const ColumnLayout layout(c.text, Pane(c.paneWidth));
    EXPECT_EQ(Names(layout), c.names) << c.text;
    EXPECT_EQ(Widths(layout), c.widths) << c.text;
    EXPECT_EQ(layout.ColumnString(), c.written) << c.text;
    // What it writes reads back the same.
    const ColumnLayout again(layout.ColumnString(), Pane(c.paneWidth));
    EXPECT_EQ(Names(again), c.names);
    EXPECT_EQ(Widths(again), c.widths);
  }
}

TEST(ColumnLayout, LeftEdgesTotalAndWidthsOutsideTheColumns) {
  const ColumnLayout layout("Name(120);Created(80);", Pane(600));
  EXPECT_EQ(layout.GetLeft(0), 0);
  EXPECT_EQ(layout.GetLeft(1), 400);
  EXPECT_EQ(layout.GetLeft(2), 520);
  EXPECT_EQ(layout.GetLeft(3), 520);  // the sum stops at the last column's left
  EXPECT_EQ(layout.xWidth(), 600);
  EXPECT_EQ(layout.TotalWidth(), 600);
  // A column that does not exist reports the default width of 100, while its attribute is empty.
  EXPECT_EQ(layout.GetWidth(7), 100);
  EXPECT_EQ(layout.GetAttribute(0), "");
  EXPECT_EQ(layout.GetAttribute(3), "");

  const ColumnLayout none("", Pane(480));
  EXPECT_EQ(none.Columns(), 0);
  EXPECT_EQ(none.GetWidth(0), 480);
  EXPECT_EQ(none.xWidth(), 480);
  EXPECT_EQ(none.WhichColumn(SPoint(479, 0)), 0);

  const ColumnLayout paneless("A(50);");
  EXPECT_EQ(Widths(paneless), (std::vector<std::int32_t>{200, 50}));
}

TEST(ColumnLayout, WidthsKeepTheirLeastValues) {
  struct Case {
    int column;
    long width;
    std::vector<std::int32_t> widths;
  };
  // Widening a column takes nothing from the outline: column 1 at 333 leaves it at 400, though the
  // sum then exceeds the pane. Numbers outside 0 to 2 change nothing.
  const std::vector<Case> cases = {
      {2, 10, {400, 100, 25}},    // an attribute column: at least 25
      {0, 150, {200, 100, 80}},   // the outline column: at least 200
      {1, 333, {400, 333, 80}},
      {-1, 333, {400, 100, 80}},  // no such column
      {3, 333, {400, 100, 80}},
      {1, 5000000000L, {400, ColumnLayout::kMaxWidth, 80}},
  };
  for (const Case& c : cases) {
    ColumnLayout layout("Name;Created(80);", Pane(600));
    layout.SetWidth(c.column, c.width);
    EXPECT_EQ(Widths(layout), c.widths) << c.column << " " << c.width;
  }
}

TEST(ColumnLayout, FindsColumnsAndEdgesUnderAPoint) {
  // Columns: outline 0-400, Name 400-520, Created 520-600.
  const ColumnLayout layout("Name(120);Created(80);", Pane(600));
  struct Case {
    int h;
    int edge;
    int column;
  };
  // An edge is caught up to 3 units to either side, so 397 to 403 give edge 1 and 0 means none. A
  // column owns its left boundary: 400 is already column 1. Points outside on either side, -1 as
  // well as 600, give one past the last column.
  const std::vector<Case> cases = {
      {0, 0, 0},    {396, 0, 0},   {397, 1, 0}, {400, 1, 1}, {403, 1, 1}, {404, 0, 1},
      {516, 0, 1},  {517, 2, 1},   {519, 2, 1}, {520, 2, 2}, {523, 2, 2}, {596, 0, 2},
      {597, 3, 2},  {600, 3, 3},   {603, 3, 3}, {604, 0, 3}, {-1, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layout.EdgeOfColumn(SPoint(c.h, 5)), c.edge) << c.h;
    EXPECT_EQ(layout.WhichColumn(SPoint(c.h, 5)), c.column) << c.h;
  }
  // Of two edges within reach, the leftmost wins.
  const ColumnLayout narrow("A(25);B(5);", Pane(300));
  EXPECT_EQ(narrow.EdgeOfColumn(SPoint(227, 0)), 2);
  EXPECT_EQ(narrow.EdgeOfColumn(SPoint(228, 0)), 2);
  EXPECT_EQ(narrow.EdgeOfColumn(SPoint(231, 0)), 3);
}

TEST(ColumnLayout, AddsDeletesAndRenamesColumns) {
  struct Case {
    std::string text;
    int paneWidth;
    int position;
    std::vector<std::string> names;
    std::vector<std::int32_t> widths;
  };
  // Position is the number of attribute columns that stay in front of the new one. For "A(150);"
  // in 600 the outline starts at 500; 500 + 150 reaches 600, so it shrinks to 600 - 250 = 350.
  const std::vector<Case> cases = {
      // Room enough: the outline column keeps its width.
      {"A(50);", 800, 1, {"A", "New"}, {700, 50, 100}},
      {"A(50);", 800, 9, {"A", "New"}, {700, 50, 100}},  // clamped to the end
      // The test counts the columns left of the last: a new first column reaches
      // the edge where a new last one does not.
      {"A(50);", 800, 0, {"New", "A"}, {650, 100, 50}},
      {"A(50);", 800, -3, {"New", "A"}, {650, 100, 50}},
      // Reaching the right edge narrows the outline column to what is left...
      {"A(200);B(100);", 600, 2, {"A", "B", "New"}, {200, 200, 100, 100}},
      {"A(150);", 600, 1, {"A", "New"}, {350, 150, 100}},
      // ...but never below 200, and the whole may be wider than the pane.
      {"A(300);B(200);", 600, 2, {"A", "B", "New"}, {200, 300, 200, 100}},
      {"", 300, 0, {"New"}, {200, 100}},
  };
  for (const Case& c : cases) {
    ColumnLayout layout(c.text, Pane(c.paneWidth));
    layout.AddColumn("New", c.position);
    EXPECT_EQ(Names(layout), c.names) << c.text << " at " << c.position;
    EXPECT_EQ(Widths(layout), c.widths) << c.text << " at " << c.position;
  }

  ColumnLayout layout("A(50);B(60);C(70);", Pane(800));
  layout.DeleteColumn(2);
  // Neither the outline nor a number past the end can be deleted; after B goes, only 1 and 2 are
  // left.
  layout.DeleteColumn(0);
  layout.DeleteColumn(3);
  EXPECT_EQ(layout.ColumnString(), "A(50);C(70);");
  // An empty name is written as "_", which reads back as a column, whereas an empty item would be
  // dropped.
  layout.SetAttribute(2, "");
  layout.SetAttribute(0, "X");
  layout.SetAttribute(3, "X");
  EXPECT_EQ(layout.ColumnString(), "A(50);_(70);");
}

TEST(ColumnLayout, ANewFrameKeepsWidthsUntilTheStringIsReadAgain) {
  ColumnLayout layout("A(50);", Pane(800));
  layout.SetWidth(1, 80);
  layout.Using(Pane(400));
  EXPECT_EQ(Widths(layout), (std::vector<std::int32_t>{700, 80}));
  // SetWidth did not touch the string kept for rereading, so A returns to 50 and the outline
  // becomes 400 - 100 = 300.
  layout.For(Pane(400));
  EXPECT_EQ(Widths(layout), (std::vector<std::int32_t>{300, 50}));
  // A copy is independent of its original.
  ColumnLayout copy(layout);
  copy.AddColumn("B", 1);
  EXPECT_EQ(layout.Columns(), 1);
  EXPECT_EQ(copy.Columns(), 2);
}

}  // namespace
