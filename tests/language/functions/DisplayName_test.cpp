// Names shown that display expressions compute in the real language, on real
// notes: an expression that reads its own note's name shown, directly or by a
// way round, reads the plain name instead of recursing without end.
#include <gtest/gtest.h>

#include <string>

#include "language/parser/AgentActionLanguage.h"
#include "model/attributes/CachedAttribute.h"
#include "model/notes/Node.h"
#include "support/NotesWorld.h"

using notes_world::World;

namespace {

class DisplayNameTest : public ::testing::Test {
 protected:
  DisplayNameTest() {
    AgentActionLanguage::Install();
    AddComputedAttributes(*world.document.props);
  }

  World world;
  Node* alpha = world.Add("Alpha");
  Node* beta = world.Add("Beta", alpha);
};

TEST_F(DisplayNameTest, AnExpressionReadingItsOwnNameShownGetsThePlainName) {
  alpha->Set("DisplayExpression", "$DisplayName+\"!\"");
  EXPECT_EQ(alpha->DisplayName(), "Alpha!");
  EXPECT_EQ(alpha->GetString("DisplayName"), "Alpha!");
  EXPECT_EQ(beta->DisplayName(), "Beta");
}

TEST_F(DisplayNameTest, TwoNotesReadingEachOthersNameShown) {
  alpha->Set("DisplayExpression", "\"a:\"+$DisplayName(child)");
  beta->Set("DisplayExpression", "\"b:\"+$DisplayName(parent)");
  EXPECT_EQ(alpha->DisplayName(), "a:b:Alpha");
  EXPECT_EQ(beta->DisplayName(), "b:a:Beta");
}

TEST_F(DisplayNameTest, AnExpressionHeldInAnotherAttribute) {
  alpha->Set("Summary", "$DisplayName");
  alpha->Set("DisplayExpression", "eval($Summary)+\"?\"");
  EXPECT_EQ(alpha->DisplayName(), "Alpha?");
}

TEST_F(DisplayNameTest, TheHoverTitleMayReadTheNameShown) {
  alpha->Set("DisplayExpression", "$DisplayName+\"!\"");
  alpha->Set("HoverExpression", "$DisplayName+\"?\"");
  EXPECT_EQ(alpha->HoverTitle(), "Alpha!?");
}

}  // namespace
