// Macros expanded by do() and plot expression lists evaluated for a note.
#include "language/functions/Macro.h"

#include <gtest/gtest.h>

#include <string>

#include "language/functions/ActionArgList.h"
#include "support/ProjectsWorld.h"

namespace {

// Checks how macro texts are filled in and how lists of plot expressions become numbers. The first
// test calls Macro::Do directly with a list whose item 0 is the macro's name, so $1 is the first
// real argument. The fixture below stores macros in the model and reaches them through do() in an
// expression, then evaluates ActionArgList items for a note.
struct Case {
  const char* text;
  const char* arguments;  // items joined by ";"
  const char* expansion;
};

TEST(MacroTest, ReferencesEscapesAndMissingArguments) {
  const Case cases[] = {
      {"[$1][$2]", "letter;Ann", "[Ann][]"},
      {"$2.", "letter;Ann", "$2."},
      {"$0", "letter", "letter"},
      {"$1", "letter;'quoted'", "quoted"},
      {"$1", "letter;\"quoted\"", "quoted"},
      {"$6 $12 $5", "letter", "$6 $12 "},
      {"$5.00", "letter", "$5.00"},
      {"$07", "letter", "$7"},
      {"\\$1", "letter;Ann", "$1"},
      {"\\\\ \\\" \\' \\x", "letter", "\\ \" ' \\x"},
      {"cost $", "letter", "cost $"},
      {"$x $$", "letter", "$x $$"},
      {"$1$2", "m;a;b", "ab"},
      {"$10", "m;1;2;3;4;5;6;7;8;9;ten", "ten"},
      {"  spaced  ", "m", "  spaced  "},
      {"\\", "m", "\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Macro(c.text).Do(ArgList(c.arguments, ';')), c.expansion) << c.text;
  }
}

class MacroCallTest : public testing::Test, public ProjectsWorld {
 protected:
  MacroCallTest() {
    model.SetMacro("letter", "Dear $1, $2");
    model.SetMacro("name", "$0");
    // The bars keep the three arguments apart, so a dropped or shifted one is visible in the
    // result.
    model.SetMacro("tally", "[$1|$2|$3]");
  }
};

TEST_F(MacroCallTest, DoExpandsTheDocumentsMacroWithTheArgumentValues) {
  const Case cases[] = {
      {"do(letter, Ann)", "", "Dear Ann, "},
      {"do(letter, \"Ann\", $Status)", "", "Dear Ann, active"},
      {"do(name)", "", "name"},
      // A list value gives one argument per item; empty items are dropped.
      {"do(tally, $Tags)", "", "[a|b|]"},
      {"do(tally, 'x;;y')", "", "[x|y|]"},
      {"do(unknown, Ann)", "", ""},
      {"do", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluate(c.text, &alpha), c.expansion) << c.text;
}

TEST_F(MacroCallTest, PlotItemsEvaluateAsNumbers) {
  alpha.Set("Count", "12.5");
  alpha.Set("Status", "3 apples");
  const ActionArgList plot("$Width;$Count;$Status;$Kind;$Done;;", ';');
  // The empty items after the last two semicolons are not counted. GetFor gives 0 for an index
  // outside the list, such as 5 or -1.
  ASSERT_EQ(plot.size(), 5u);
  EXPECT_EQ(plot.GetFor(&alpha, 0), 7);
  EXPECT_EQ(plot.GetFor(&alpha, 1), 12.5);
  EXPECT_EQ(plot.GetFor(&alpha, 2), 3);
  EXPECT_EQ(plot.GetFor(&alpha, 3), 0);
  EXPECT_EQ(plot.GetFor(&alpha, 4), 0);
  EXPECT_EQ(plot.GetFor(&alpha, 5), 0);
  EXPECT_EQ(plot.GetFor(&alpha, -1), 0);
  EXPECT_EQ(plot.GetFor(&beta, 0), 3) << "the default Width of the program's notes";
}

TEST_F(MacroCallTest, PlotDatesGiveTheirSecondsSince1904) {
  const ActionArgList plot("$Due", ';');
  EXPECT_EQ(plot.GetFor(&alpha, 0), static_cast<double>(STime::For(Short(due)).GetNew()));
  // Tells the epochs apart: a date in March 2024 is about 3.79e9 seconds after 1904 but only about
  // 1.7e9 after 1970.
  EXPECT_GT(plot.GetFor(&alpha, 0), 3.7e9);
}

}  // namespace
