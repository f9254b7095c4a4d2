/*
 * Checks that a table of macros tells names apart by case, reads a missing name as empty without
 * adding it, and shares nothing with its copies.
 */
#include "model/document/MacroList.h"

#include <gtest/gtest.h>

namespace {

TEST(MacroListTest, NamesAreExactAndMissingMacrosReadEmpty) {
  MacroList macros;
  macros["greet"] = "Hello ^1^";
  macros["Greet"] = "HELLO";
  macros["blank"] = "";
  EXPECT_EQ(macros.Get("greet"), "Hello ^1^");
  EXPECT_EQ(macros.Get("Greet"), "HELLO");
  EXPECT_EQ(macros.Get("GREET"), "");
  EXPECT_EQ(macros.Get("blank"), macros.Get("missing"));
  EXPECT_EQ(macros.size(), 3u);
  // Names sort by character code, so "Greet" with its capital comes before "blank" and "greet".
  EXPECT_EQ(macros.begin()->first, "Greet");
}

TEST(MacroListTest, ACopySharesNothing) {
  MacroList macros;
  macros["greet"] = "Hello";
  MacroList copy(macros);
  copy["greet"] = "Goodbye";
  copy.erase("greet");
  EXPECT_EQ(macros.Get("greet"), "Hello");
  EXPECT_TRUE(copy.empty());
}

}  // namespace
