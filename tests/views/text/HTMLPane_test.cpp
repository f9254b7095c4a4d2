// The previews' read-only pane: text set and appended piece by piece in the
// colours given, the default ruler and tab stops, nothing typed into it.
#include "views/text/HTMLPane.h"

#include <gtest/gtest.h>

#include "framework/TestCommander.h"
#include "framework/PaneTest.h"
#include "framework/text/TextTags.h"

namespace {

class HTMLPaneTest : public PaneTest {
 protected:
  HTMLPaneTest() {
    window = MakeWindow(SRect(100, 100, 420, 340));
    window->SetSuperCommander(&application);
    pane = new HTMLPane(Info(2000, SRect(10, 10, 310, 210), window), SViewInfo{}, STextViewInfo{}, window);
    pane->FinishCreate();
    window->Show();
  }
  // The commander is a member and is destroyed right after this body, so the window must let go of
  // it first.
  ~HTMLPaneTest() override { window->SetSuperCommander(nullptr); }

  RGBColor ColorAt(std::int32_t offset) {
    RGBColor color{};
    pane->GetOneAttribute(offset, TextTag::kColor, &color, sizeof color);
    return color;
  }
  std::vector<double> Stops() {
    // One entry more than the most stops there can be; entries left at zero are unused and skipped
    // below. The size is passed in bytes, four to an entry, and a stop is 16.16 fixed point, so
    // dividing by 65536 gives points.
    std::vector<TextFixed> table(HTMLPane::kMaxTabStops + 1, 0);
    pane->GetOneAttribute(0, TextTag::kTabs, table.data(), std::int32_t(4 * table.size()));
    std::vector<double> stops;
    for (const TextFixed stop : table) {
      if (stop != 0) stops.push_back(stop / 65536.0);
    }
    return stops;
  }

  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  LWindow* window = nullptr;
  HTMLPane* pane = nullptr;
};

TEST_F(HTMLPaneTest, AppendedPiecesKeepTheirColoursAndTheirVeryBytes) {
  pane->Set("old text");
  pane->Clear();
  EXPECT_EQ(pane->GetText(), "");
  pane->Append("x\n", PColor(0xFFFF, 0, 0));
  // An empty piece must add nothing, so y follows at offset 2 in blue and no green appears.
  pane->Append("", PColor(0, 0xFFFF, 0));
  pane->Append("y & <z>", PColor(0, 0, 0xFFFF));
  pane->Cleanup();
  EXPECT_EQ(pane->GetText(), "x\ny & <z>") << "line feeds stay line feeds";
  EXPECT_EQ(ColorAt(0).red, 0xFFFF);
  EXPECT_EQ(ColorAt(0).blue, 0);
  EXPECT_EQ(ColorAt(2).blue, 0xFFFF);
  EXPECT_EQ(ColorAt(2).red, 0);
  std::int32_t start = -1, end = -1;
  pane->GetTextSelection(start, end);
  EXPECT_EQ(start, 0) << "the caret goes back to the start";
}

TEST_F(HTMLPaneTest, NothingTypedOrPastedChangesTheText) {
  pane->Set("shown");
  LCommander::SwitchTarget(pane);
  // With the whole text selected, a key that got through would replace all of it.
  pane->SetTextSelection(0, 5);
  Type(window, Qt::Key_A, "a");
  // Also tries the pane's own key method, without going through the window.
  pane->Key(U'b', 0);
  EXPECT_EQ(pane->GetText(), "shown");
  pane->Append(" more", PColor::Black());
  EXPECT_EQ(pane->GetText(), "shown more") << "the pane itself still writes";
}

TEST_F(HTMLPaneTest, SetGivesTheDefaultRulerAndATabEveryInch) {
  pane->Set("a\tb");
  EXPECT_EQ(Stops(), (std::vector<double>{72, 144, 216, 288, 360, 432, 504, 576}));
  TextFixed indent = 0;
  pane->GetOneAttribute(0, TextTag::kLeftIndent, &indent, sizeof indent);
  // Sixteen points in fixed point.
  EXPECT_EQ(indent, 16 << 16);
  pane->GetOneAttribute(0, TextTag::kRightIndent, &indent, sizeof indent);
  EXPECT_EQ(indent, 16 << 16);
}

TEST_F(HTMLPaneTest, TabStopsComeFromIntervalsInInches) {
  // Intervals add up, and the last one repeats until there are eight stops: "0.5;2" gives 36, then
  // 36 + 144 = 180, then 144 more each time. An empty list or an unreadable entry counts as one
  // inch, and -1 gives steps of 7 points.
  const struct {
    std::string list;
    std::vector<double> stops;
  } cases[] = {
      {"", {72, 144, 216, 288, 360, 432, 504, 576}},
      {"0.5;2", {36, 180, 324, 468, 612, 756, 900, 1044}},
      {"-1", {7, 14, 21, 28, 35, 42, 49, 56}},
      {"1;x;0.5", {72, 144, 180, 216, 252, 288, 324, 360}},
  };
  for (const auto& c : cases) EXPECT_EQ(HTMLPane::TabStops(c.list), c.stops) << c.list;
  std::string many;
  // Twenty-five intervals ask for more stops than fit, so the list has to be cut at the limit.
  for (int i = 0; i < 25; ++i) many += "1;";
  EXPECT_EQ(HTMLPane::TabStops(many).size(), std::size_t(HTMLPane::kMaxTabStops))
      << "the engine's table holds twenty stops";
}

}  // namespace
