// Charts of a container's children: which values are plotted and how they are
// scaled, the line, bar and xy charts drawn, and expressions that must not reach
// outside an untrusted document or fail the drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "map/drawing/MapDrawing.h"
#include "map/drawing/Plot.h"
#include "map/drawing/QuietEvaluation.h"
#include "support/ScriptedQuestions.h"
#include "model/values/Value.h"
#include "support/TemporaryFolder.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapDrawingTest;

class PlotTest : public MapDrawingTest {
 protected:
  PlotTest() {
    world.Define("Amount", Value::kNumber);
    world.Define("Other", Value::kNumber);
  }
  // A container at (0, 0, 100, 60) whose children have the amounts.
  CNode& Container(const std::vector<double>& amounts, const std::vector<double>& others = {}) {
    CNode& container = Note("container", SRect(0, 0, 100, 60));
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      CNode& child = world.Make("child" + std::to_string(i), &container);
      child.SetDouble("Amount", amounts[i]);
      if (i < others.size()) child.SetDouble("Other", others[i]);
    }
    return container;
  }
  std::unique_ptr<Plot> Make(const Node& container, const std::string& pattern) {
    return Plot::Create(&Record(container), pattern, Record(container).frame, PColor::White(),
                        PColor::Black());
  }
};

TEST_F(PlotTest, ValuesAreScaledFromTheSmallestOnTheBottomToTheLargestOnTheTop) {
  // Heights are pixels up from the bottom of the 60-pixel frame. Without bounds, 2 among 1 to 3
  // gives (2 - 1) / 2 of 60, which is 30. Bounds clamp: -5 and 50 within 0 to 10 become 0 and 60.
  // Where the bounds are equal there is no range to divide by, and a value above them goes to the
  // top, the rest to the bottom; equal values all stay at 0.
  struct Case {
    std::string pattern;
    std::vector<double> amounts;
    std::vector<double> heights;
  };
  for (const Case& c : std::vector<Case>{
           {"plot($Amount)", {1, 2, 3}, {0, 30, 60}},
           {"plot($Amount, 0, 6)", {1, 2, 3}, {10, 20, 30}},
           {"plot($Amount,2,2)", {1, 2, 3}, {0, 0, 60}},
           {"plot($Amount)", {4, 4, 4}, {0, 0, 0}},
           {"bargraph($Amount,0,10)", {-5, 5, 50}, {0, 30, 60}}}) {
    CNode& container = Container(c.amounts);
    const std::unique_ptr<Plot> plot = Make(container, c.pattern);
    EXPECT_EQ(plot->Values(), c.amounts) << c.pattern;
    // The raw amounts can be read before this call; the heights are worked out by it and so are
    // read after.
    plot->Scale();
    EXPECT_EQ(plot->Scaled(), c.heights) << c.pattern;
    records.clear();
  }
}

TEST_F(PlotTest, KindComesFromTheWordsInThePattern) {
  CNode& container = Container({1, 2});
  EXPECT_EQ(Make(container, "plot($Amount)")->GetKind(), Plot::kLine);
  EXPECT_EQ(Make(container, "bargraph($Amount)")->GetKind(), Plot::kBars);
  EXPECT_EQ(Make(container, "xyplot($Amount,$Other)")->GetKind(), Plot::kXY);
  // Both words are present and xyplot wins. The cast checks that the object really is an XYPlot,
  // not just one that reports that kind.
  const std::unique_ptr<Plot> both = Make(container, "bargraph-xyplot($Amount,$Other)");
  EXPECT_EQ(both->GetKind(), Plot::kXY);
  EXPECT_NE(dynamic_cast<XYPlot*>(both.get()), nullptr);
}

TEST_F(PlotTest, AdornmentsAreNotPlottedAndABarePatternHasNothingToPlot) {
  CNode& container = Container({1, 2});
  // The adornment is a child with an amount of its own, so a count of 2 shows that it was passed
  // over and not that it lacked a value.
  world.MakeAdornment("area", &container).SetDouble("Amount", 9);
  EXPECT_EQ(Make(container, "plot($Amount)")->Points(), 2);
  EXPECT_EQ(Make(container, "plot")->Points(), 0);
  EXPECT_EQ(Make(container, "plotline")->Points(), 0);
}

TEST_F(PlotTest, LineChartRisesFromTheBottomLeftToTheTopRight) {
  CNode& container = Container({1, 2, 3});
  BodyRecorder dc;
  // Points are spread evenly from the left edge to the right, and a height of 30 becomes y = 60 -
  // 30. The last two lines drop to the bottom right and return to the bottom left, enclosing the
  // area to fill.
  Make(container, "plot($Amount)")->Draw(&dc);
  const std::vector<std::string> expected{"MoveTo (0,60)", "LineTo (50,30)", "LineTo (100,0)",
                                          "LineTo (100,60)", "LineTo (0,60)"};
  // Calls are picked out by name, so this checks the order within each kind but not how moves and
  // lines alternate.
  std::vector<std::string> path = dc.Only("MoveTo");
  for (const std::string& line : dc.Only("LineTo")) path.push_back(line);
  EXPECT_EQ(path, expected);
  EXPECT_EQ(dc.Only("Opacity"), std::vector<std::string>{"Opacity 0.75"});
  EXPECT_GE(dc.First("FillPath"), 0);
}

TEST_F(PlotTest, BarChartMakesOneFlatStepPerValue) {
  CNode& container = Container({1, 2, 3, 4});
  BodyRecorder dc;
  // With bounds of 0 to 4 a value of 1 is worth 15 pixels; without them it would be the minimum
  // and have no height. Four bars share 100 pixels, so the path runs 25 flat, then straight up to
  // the next, as from (25,45) to (25,30).
  Make(container, "bargraph($Amount,0,4)")->Draw(&dc);
  const std::vector<std::string> expected{"LineTo (25,45)", "LineTo (25,30)", "LineTo (50,30)",
                                          "LineTo (50,15)", "LineTo (75,15)", "LineTo (75,0)",
                                          "LineTo (100,0)", "LineTo (100,60)", "LineTo (0,60)"};
  EXPECT_EQ(dc.Only("MoveTo"), std::vector<std::string>{"MoveTo (0,45)"});
  EXPECT_EQ(dc.Only("LineTo"), expected);
}

TEST_F(PlotTest, XYPointsAreJoinedInOrderOfX) {
  CNode& container = Container({3, 1, 2}, {10, 0, 5});
  BodyRecorder dc;
  const std::unique_ptr<Plot> plot = Make(container, "xyplot($Amount,$Other)");
  // In order of x the pairs are (1, 0), (2, 5) and (3, 10), which scale to (0, 60), (50, 30) and
  // (100, 0). A marker is 4 pixels square and centred on its point, hence -2 and 58 for the first.
  plot->Draw(&dc);
  // One marker per point, then the shaded area under them.
  const std::vector<std::string> markers = dc.Only("FillRect");
  ASSERT_GE(markers.size(), 3u);
  EXPECT_EQ(markers[0], "FillRect [-2,58,4,4]");
  EXPECT_EQ(markers[1], "FillRect [48,28,4,4]");
  EXPECT_EQ(markers[2], "FillRect [98,-2,4,4]");
  EXPECT_GE(dc.First("ClipToPath"), 0);
  EXPECT_EQ(dc.Only("Linear").size(), 1u);
}

TEST_F(PlotTest, TooFewValuesOrTooLowARectangleDrawNothing) {
  CNode& one = Container({5});
  BodyRecorder dc;
  Make(one, "plot($Amount)")->Draw(&dc);
  Make(one, "xyplot($Amount,$Amount)")->Draw(&dc);
  EXPECT_TRUE(dc.calls.empty());
  const std::unique_ptr<Plot> low = Plot::Create(&Record(one), "plot($Amount)", SRect(0, 0, 100, 2),
                                                 PColor::White(), PColor::Black());
  low->Draw(&dc);
  EXPECT_TRUE(dc.calls.empty());
}

TEST_F(PlotTest, TheBodyShowsThePlotOrItsColourWhenThereIsNothingToPlot) {
  CNode& container = Container({1, 2, 3});
  container.Set("Color", "#ffffff");
  container.Set("PlotColor", "#000000");
  // Border and shadow are off so that the plot alone can darken the body. Its line runs from (0,
  // 60) to (100, 0): (95, 55) is below it and shaded, (5, 5) is above it and keeps the white
  // Color.
  container.SetLong("Border", 0);
  container.SetBoolean("Shadow", false);
  container.Set("Pattern", "plot($Amount)");
  Canvas canvas = Rendered(container);
  EXPECT_LT(canvas.At(95, 55).lightness(), 100) << canvas.Describe(95, 55);
  EXPECT_TRUE(canvas.IsWhite(5, 5)) << canvas.Describe(5, 5);
  container.Set("Pattern", "plot");
  EXPECT_EQ(Recorded(container).First("FillPath"), -1);
}

TEST_F(PlotTest, AnUntrustedDocumentsPlotRunsNoCommand) {
  TemporaryFolder folder;
  const std::filesystem::path mark = folder.Path() / "ran";
  CNode& container = Container({1, 2});
  world.services.trusted = false;
  const std::string pattern = "plot(runCommand(\"touch " + mark.string() + "\"))";
  const std::unique_ptr<Plot> plot = Make(container, pattern);
  EXPECT_EQ(plot->Values(), (std::vector<double>{0, 0}));
  EXPECT_FALSE(std::filesystem::exists(mark));
  // Shows that the command did get as far as the service. A pattern that failed to parse could
  // also leave zeros and no file.
  EXPECT_FALSE(world.services.askedToRun.empty());
}

// Painting asks nobody anything: with the questions put aside, a document not
// yet trusted takes "no" for now without an answer being kept.
TEST(QuietEvaluationTest, PutsTheQuestionsAsideForItsScopeOnly) {
  // Install hands back the questions that were in place; they are kept and put back at the end,
  // since the installed ones are shared by whatever test runs next.
  std::unique_ptr<Questions> before = Questions::Install(std::make_unique<ScriptedQuestions>());
  Questions* installed = Questions::Installed();
  {
    const QuietEvaluation quiet;
    EXPECT_EQ(Questions::Installed(), nullptr);
    {
      const QuietEvaluation nested;
      EXPECT_EQ(Questions::Installed(), nullptr);
    }
    // The inner scope restores what it found, which was nothing. Had it brought back the scripted
    // questions, the outer scope would stop being quiet halfway.
    EXPECT_EQ(Questions::Installed(), nullptr);
  }
  EXPECT_EQ(Questions::Installed(), installed);
  Questions::Install(std::move(before));
}

}  // namespace
