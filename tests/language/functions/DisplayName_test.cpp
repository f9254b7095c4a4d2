// Names shown that display expressions compute in the real language, on real
// notes: an expression that reads its own note's name shown, directly or by a
// way round, reads the plain name instead of recursing without end; a title
// that read the clock is worked out again when a view asks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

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

// Clock titles are worked out again each once its second has passed,
// however many wait in line together: a drawing of an outline of many clock
// titles asks for each, and each shows what a fresh evaluation gives once idle
// time has worked the line; within its second a title stays kept.
TEST_F(DisplayNameTest, EveryClockTitleAskedAfterItsSecondIsWorkedOutAgain) {
  constexpr std::chrono::seconds kWhole{10};
  constexpr std::uint32_t kSecond = 60;
  document.services.fillsTitles = true;
  ShownNames& titles = document.services.titles;
  std::vector<Node*> notes;
  for (int i = 0; i < 59; ++i) {
    Node* note = model.MakeNode("clock " + std::to_string(i), &projects, nullptr, 0, 0);
    note->Set("DisplayExpression", std::string("\"at \"+date(\"now\")"));
    notes.push_back(note);
  }
  const auto draw = [&] {
    std::vector<std::string> shown;
    for (const Node* note : notes) shown.push_back(ShownNames::Of(*note));
    return shown;
  };
  draw();
  titles.Fill(kWhole);
  const std::vector<std::string> noon(notes.size(), "at " + Short(MakeTime(2024, 6, 1, 12, 0)));
  EXPECT_EQ(draw(), noon);

  const std::pair<STime, std::uint32_t> steps[] = {
      {MakeTime(2024, 6, 2, 9, 30), kSecond},
      {MakeTime(2024, 6, 3, 9, 30), kSecond + 1},
      {MakeTime(2024, 6, 4, 9, 30), 3 * kSecond},
  };
  for (const auto& [now, ticks] : steps) {
    clock.Clock().SetNow(now);
    clock.Clock().AdvanceTicks(ticks);
    draw();
    titles.Fill(kWhole);
    std::vector<std::string> fresh;
    for (const Node* note : notes) fresh.push_back(note->DisplayName());
    EXPECT_EQ(draw(), fresh) << Short(now);
    EXPECT_EQ(fresh.front(), "at " + Short(now));
    EXPECT_FALSE(titles.Waiting()) << "the drawing that shows them starts nothing";
  }

  clock.Clock().SetNow(MakeTime(2024, 6, 5, 9, 30));
  clock.Clock().AdvanceTicks(kSecond / 2);
  draw();
  EXPECT_FALSE(titles.Waiting()) << "within their second the titles stay";
}

}  // namespace
