/*
 * Gives tab-separated texts to a table and checks how they are split into cells, which type each
 * column gets, and what notes result. The constructor parses and decides whether the text is a
 * table at all; For then builds one note for each row below the header under the target. A text
 * that is no table has zero rows, and For leaves the target alone. The static cell tests and
 * preparations at the end are checked without a table.
 */
#include "document/import/Spreadsheet.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "model/attributes/Attribute.h"
#include "support/NoteWorld.h"

using imported_tree::Tree;

namespace {

class SpreadsheetTest : public testing::Test {
 protected:
  Node* Note(const std::string& name) { return world.model.FindNodeNamed(name); }
  int TypeOf(const std::string& name) { return world.Get(name)->GetType(); }

  NoteWorld world;
  Node& target = world.Make("Fruit");
};

TEST_F(SpreadsheetTest, RowsBecomeNotesSideBySideWithTypedAttributes) {
  Spreadsheet table("Name\tPrice\tDue Date\tRipe\n"
                    "Apple\t$1,200.50\t1/2/2009\t1\n"
                    "Pear\t3\ttoday\t0\n");
  ASSERT_TRUE(table.IsValid());
  // The header counts as a row, so three rows give two notes.
  EXPECT_EQ(table.rows(), 3u);
  EXPECT_EQ(table.cols(), 4u);
  table.For(&target);
  EXPECT_EQ(Tree(&target), "Apple, Pear");
  // A column's type must suit all its cells: $1,200.50 and 3 make numbers, 1/2/2009 and today make
  // dates. Ripe holds just 1 and 0, which would also pass as numbers, yet becomes a boolean.
  EXPECT_EQ(TypeOf("Price"), Spreadsheet::kNumber);
  EXPECT_EQ(TypeOf("Due_Date"), Spreadsheet::kDate);
  EXPECT_EQ(TypeOf("Ripe"), Spreadsheet::kBoolean);
  EXPECT_EQ(Note("Apple")->GetDouble("Price"), 1200.5);
  EXPECT_EQ(Note("Pear")->GetDouble("Price"), 3);
  EXPECT_TRUE(Note("Apple")->GetBoolean("Ripe"));
  EXPECT_FALSE(Note("Pear")->GetBoolean("Ripe"));
  EXPECT_EQ(Note("Apple")->GetString("KeyAttributes"), "Name;Price;Due_Date;Ripe");
  double appleX = 0, pearX = 0, y = 0;
  Note("Apple")->GetPosition(appleX, y);
  Note("Pear")->GetPosition(pearX, y);
  // Notes stand in one line, each starting where the one before ends plus the spacing.
  EXPECT_EQ(pearX, appleX + Note("Apple")->GetWidth() + Spreadsheet::kSpacing);
}

TEST_F(SpreadsheetTest, ATextColumnFillsTheTextAndAnEmptyHeaderIsSkipped) {
  Spreadsheet table("Name\tText\t\tKind\nA\tfirst words\tlost\tx\nB\tsecond\tlost\n");
  // The Text column goes into the note's text and is left out of its key attributes, as is the
  // column with no header. Row B has three fields against four headers, and being one short is
  // still accepted.
  table.For(&target);
  EXPECT_EQ(Note("A")->GetText(), "first words");
  EXPECT_EQ(Note("A")->GetString("KeyAttributes"), "Name;Kind");
  EXPECT_EQ(Note("A")->GetString("Kind"), "x");
  // A row one field short sets its last attribute empty.
  EXPECT_EQ(Note("B")->GetString("Kind"), "");
}

TEST_F(SpreadsheetTest, WhatIsNotATableChangesNothing) {
  // Empty, a header without rows, a single column, a row wider than its header (3 fields to 2), a
  // row two fields short (2 to 4), and a blank first line, which ends the table before it starts.
  for (const char* text : {"", "Name\tPrice\n", "single column\nrow\n",
                           "Name\tPrice\nApple\t1\t2\n", "Name\tA\tB\tC\nApple\t1\n",
                           "\nName\tPrice\nApple\t1\n"}) {
    Spreadsheet table(text);
    EXPECT_FALSE(table.IsValid()) << text;
    EXPECT_EQ(table.rows(), 0u);
    table.For(&target);
    EXPECT_EQ(target.Son(), nullptr);
  }
}

TEST_F(SpreadsheetTest, ABlankLineEndsTheTableAndLineEndsOfEveryConventionReadAlike) {
  for (const char* text : {"Name\tN\rA\t1\rB\t2\r\rC\t3\r", "Name\tN\r\nA\t1\r\nB\t2\r\n\r\nC\t3\r\n",
                           "Name\tN\nA\t1\nB\t2\n\nC\t3\n"}) {
    Spreadsheet table(text);
    // Header, A and B make three rows; C comes after the blank line and is not read. A carriage
    // return followed by a line feed has to count as one break, or the first such pair would look
    // like a blank line.
    EXPECT_EQ(table.rows(), 3u) << text;
    EXPECT_EQ(table.at(2, 0), "B");
    EXPECT_EQ(table.at(2, 1), "2");
  }
}

TEST_F(SpreadsheetTest, QuotedRunsKeepTabsAndLineBreaksInOneCell) {
  Spreadsheet table("Name\tNote\n\"Big\tApple\"\t\"two\nlines \\\"quoted\\\"\"\nPear\t\"open\n");
  ASSERT_TRUE(table.IsValid());
  EXPECT_EQ(table.rows(), 3u);
  // The enclosing quotes stay in the cell, while a backslash before an inner quote is dropped. A
  // quote left open takes the rest of the text, its final line break included.
  EXPECT_EQ(table.at(1, 0), "\"Big\tApple\"");
  EXPECT_EQ(table.at(1, 1), "\"two\nlines \"quoted\"\"");
  EXPECT_EQ(table.at(2, 1), "\"open\n");
}

TEST_F(SpreadsheetTest, IdentityColumnsDoNotTouchTheNotesOwnIdentity) {
  Spreadsheet("Name\tID\tCreator\nA\t1\tsomeone\n").For(&target);
  EXPECT_NE(Note("A")->GetID().GetID(), 1u);
  EXPECT_NE(Note("A")->GetString("Creator"), "someone");
}

TEST(SpreadsheetCellsTest, CellsAreTestedAndPreparedAsTheirColumnsType) {
  struct Case {
    const char* cell;
    bool numeric;
    const char* number;
    bool boolean;
  };
  // An empty cell passes as number and boolean alike, so gaps do not spoil a column's type, and it
  // prepares to 0. Currency signs, blanks and commas are stripped: $1,200.50 gives 1200.50. A
  // minus counts only in front and a second point disqualifies; such cells come back unchanged.
  // The boolean words depend on case, as True is not one.
  for (const Case& each : {
           Case{"", true, "0", true},
           Case{"$1,200.50", true, "1200.50", false},
           Case{"-3", true, "-3", false},
           Case{"3-", false, "3-", false},
           Case{"1.2.3", false, "1.2.3", false},
           Case{"\u00A3 12", true, "12", false},
           Case{"\u20AC7", true, "7", false},
           Case{"1", true, "1", true},
           Case{"yes", false, "yes", true},
           Case{"True", false, "True", false},
       }) {
    SCOPED_TRACE(each.cell);
    EXPECT_EQ(Spreadsheet::CouldBeNumeric(each.cell), each.numeric);
    EXPECT_EQ(Spreadsheet::PrepareNumeric(each.cell), each.number);
    EXPECT_EQ(Spreadsheet::CouldBeBoolean(each.cell), each.boolean);
  }
  EXPECT_EQ(Spreadsheet::PrepareBoolean("yes"), "1");
  EXPECT_EQ(Spreadsheet::PrepareBoolean("no"), "");
  EXPECT_EQ(Spreadsheet::MakeAttributeName("Due Date/2"), "Due_Date_2");
  EXPECT_TRUE(Spreadsheet::CouldBeDate("1/2/2009"));
  EXPECT_FALSE(Spreadsheet::CouldBeDate("pear"));
}

}  // namespace
