// Names shown that display expressions compute in the real language, on real
// notes: an expression that reads its own note's name shown, directly or by a
// way round, reads the plain name instead of recursing without end; a title
// that read the clock is worked out again when a view asks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/document/ShownNames.h"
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

// The titles wait for idle time, as in the program's documents. A title that
// read the clock is worked out again when a view asks after the clock moved,
// with no edit, but not when asked at once again, as the redraw that shows it
// asks; a title of attributes alone stays kept.
TEST_F(DisplayNameTest, ATitleThatReadTheClockIsWorkedOutAgainWhenAViewAsksLater) {
  constexpr std::chrono::seconds kWhole{10};
  constexpr std::uint32_t kSecond = 60;
  document.services.fillsTitles = true;
  ShownNames& titles = document.services.titles;
  const std::string clockTitle = "\"at \"+date(\"now\")";
  alpha.Set("DisplayExpression", clockTitle);
  beta.Set("DisplayExpression", "$Name+\"!\"");
  ShownNames::Of(alpha);
  ShownNames::Of(beta);
  EXPECT_EQ(titles.Fill(kWhole).GetCount(), 2u);
  const std::string noon = ShownNames::Of(alpha);
  EXPECT_EQ(noon, "at " + Short(MakeTime(2024, 6, 1, 12, 0)));
  EXPECT_FALSE(titles.Waiting()) << "asked again at once: kept";

  clock.Clock().SetNow(MakeTime(2024, 6, 2, 9, 30));
  clock.Clock().AdvanceTicks(kSecond);
  EXPECT_EQ(ShownNames::Of(beta), "Beta!");
  EXPECT_FALSE(titles.Waiting()) << "a title of attributes alone is kept";
  EXPECT_EQ(ShownNames::Of(alpha), noon) << "the title before while it waits";
  ASSERT_TRUE(titles.Waiting());
  const NodeVector changed = titles.Fill(kWhole);
  ASSERT_EQ(changed.GetCount(), 1u);
  EXPECT_EQ(changed[0], &alpha);
  EXPECT_EQ(ShownNames::Of(alpha), "at " + Short(MakeTime(2024, 6, 2, 9, 30)));
  EXPECT_FALSE(titles.Waiting()) << "the redraw that shows the new title starts nothing";

  clock.Clock().AdvanceTicks(kSecond);
  ShownNames::Of(alpha);
  EXPECT_TRUE(titles.Fill(kWhole).empty()) << "worked out again, the same title: no view is told";
}

}  // namespace
