// Names shown that display expressions compute in the real language, on real
// notes: an expression that reads its own note's name shown, directly or by a
// way round, reads the plain name instead of recursing without end.
#include <gtest/gtest.h>

#include <string>

#include "model/notes/Node.h"
#include "support/ProjectsWorld.h"

namespace {

// Projects holds Alpha as its first child.
class DisplayNameTest : public testing::Test, public ProjectsWorld {};

TEST_F(DisplayNameTest, AnExpressionReadingItsOwnNameShownGetsThePlainName) {
  alpha.Set("DisplayExpression", "$DisplayName+\"!\"");
  EXPECT_EQ(alpha.DisplayName(), "Alpha!");
  EXPECT_EQ(alpha.GetString("DisplayName"), "Alpha!");
  EXPECT_EQ(beta.DisplayName(), "Beta");
}

TEST_F(DisplayNameTest, TwoNotesReadingEachOthersNameShown) {
  projects.Set("DisplayExpression", "\"a:\"+$DisplayName(child)");
  alpha.Set("DisplayExpression", "\"b:\"+$DisplayName(parent)");
  EXPECT_EQ(projects.DisplayName(), "a:b:Projects");
  EXPECT_EQ(alpha.DisplayName(), "b:a:Alpha");
}

TEST_F(DisplayNameTest, AnExpressionHeldInAnotherAttribute) {
  alpha.Set("Body", "$DisplayName");
  alpha.Set("DisplayExpression", "eval($Body)+\"?\"");
  EXPECT_EQ(alpha.DisplayName(), "Alpha?");
}

TEST_F(DisplayNameTest, TheHoverTitleMayReadTheNameShown) {
  alpha.Set("DisplayExpression", "$DisplayName+\"!\"");
  alpha.Set("HoverExpression", "$DisplayName+\"?\"");
  EXPECT_EQ(alpha.HoverTitle(), "Alpha!?");
}

}  // namespace
