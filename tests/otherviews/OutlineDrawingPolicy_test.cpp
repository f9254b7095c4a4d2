#include "otherviews/OutlineDrawingPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/ColumnLayout.h"
#include "map/PartCode.h"
#include "framework/FrameworkTest.h"
#include "otherviews/OutlineWorld.h"

namespace otherviews_test {
namespace {

class OutlineDrawingTest : public FrameworkTest, public OutlineWorld {
 protected:
  LayoutInfo Row(Node* note, const SRect& frame, int textSize) {
    LayoutInfo info;
    info.note = note;
    info.frame = frame;
    info.textSize = textSize;
    info.visible = true;
    return info;
  }
};

// The triangle is 16 pixels a step, as high as the text (plus 4) and the row
// allow; rows below text size 8 have no check box.
TEST_F(OutlineDrawingTest, TriangleAndCheckboxFollowTheTextSize) {
  struct Case {
    int policySize;
    int rowSize;
    int rowHeight;
    int triangle;
    int checkbox;
  };
  const std::vector<Case> cases = {
      {12, 12, 16, 16, 12}, {30, 30, 40, 32, 30}, {60, 60, 50, 48, 48},
      {12, 7, 16, 16, 0},   {4, 4, 10, 16, 0},
  };
  for (const Case& c : cases) {
    OutlineDrawingPolicy policy;
    policy.SetTextSize(c.policySize);
    const LayoutInfo info = Row(alpha, SRect(10, 10, 400, 10 + c.rowHeight), c.rowSize);
    const SRect triangle = policy.WidgetRect(&info, info.frame);
    EXPECT_EQ(triangle, SRect(10, 10, 10 + c.triangle, 10 + c.triangle)) << c.policySize;
    EXPECT_EQ(policy.CheckboxRect(&info, info.frame).Width(), c.checkbox) << c.rowSize;
  }
}

TEST_F(OutlineDrawingTest, PlainPartCodes) {
  OutlineDrawingPolicy policy;
  policy.SetTextSize(12);
  const LayoutInfo info = Row(alpha, SRect(10, 10, 400, 26), 12);
  // The title starts right of the 16-pixel triangle, at 30; 1 to 25 inside it.
  struct Case {
    SPoint point;
    int part;
  };
  const std::vector<Case> cases = {
      {SPoint(5, 15), 0},                          // left of the row
      {SPoint(12, 12), PartCode::kExpandWidget},   // the triangle of a container
      {SPoint(40, 12), 5},                         // upper half of the title
      {SPoint(40, 20), 6},                         // lower half
      {SPoint(30 + 5 * 14 + 1, 12), 7},            // far right: more than five title heights
  };
  LayoutMap none;
  for (const Case& c : cases) {
    EXPECT_EQ(policy.GetPart(&info, none, c.point), c.part) << c.point.h << "," << c.point.v;
  }
  EXPECT_EQ(policy.GetPart(nullptr, none, SPoint(12, 12)), 0);
  // A leaf has no triangle: the same point is in the title's upper half.
  const LayoutInfo leaf = Row(beta, info.frame, 12);
  EXPECT_EQ(policy.GetPart(&leaf, none, SPoint(12, 12)), 5);
}

// "Name(150);Created;_(30);" over 700 pixels: the outline column keeps 400,
// then 150, 100 and 30.
TEST_F(OutlineDrawingTest, ProductRowsAndColumnsOverASevenHundredPixelPane) {
  TovraOutlineDrawingPolicy policy;
  policy.SetTextSize(12);
  ColumnLayout columns("Name(150);Created;_(30);", SRect(0, 0, 700, 500));
  policy.UseColumnLayout(&columns);
  const LayoutInfo info = Row(alpha, SRect(10, 10, 690, 26), 12);
  struct Rect {
    const char* what;
    SRect actual;
    SRect expected;
  };
  const std::vector<Rect> rects = {
      {"triangle", policy.WidgetRect(&info, info.frame), SRect(10, 10, 26, 26)},
      {"icon", policy.IconRect(&info, info.frame), SRect(28, 10, 44, 22)},
      {"link handle", policy.GetLinkWidgetRect(&info, info.frame), SRect(44, 10, 56, 22)},
      {"badge", policy.BadgeRect(&info, info.frame), SRect(57, 10, 73, 26)},
      {"title", policy.TitleRect(&info, info.frame), SRect(73, 11, 400, 25)},
      {"column 1", policy.ColumnRect(&info, info.frame, 1), SRect(404, 11, 546, 25)},
      {"column 2", policy.ColumnRect(&info, info.frame, 2), SRect(554, 11, 646, 25)},
      {"column 3", policy.ColumnRect(&info, info.frame, 3), SRect(654, 11, 676, 25)},
      {"column 2 check box", policy.ColumnCheckboxRect(&info, info.frame, 2),
       SRect(594, 12, 606, 24)},
  };
  for (const Rect& r : rects) EXPECT_EQ(r.actual, r.expected) << r.what;
  EXPECT_EQ(policy.GetColumn(1), "Name");
  EXPECT_EQ(policy.GetColumn(2), "Created");

  struct Hit {
    SPoint point;
    int part;
    int column;
  };
  const std::vector<Hit> hits = {
      {SPoint(30, 12), 15, 0},   // upper half of the icon
      {SPoint(30, 20), 16, 0},   // lower half of the icon: never 14
      {SPoint(60, 12), PartCode::kBadge, 0},
      {SPoint(450, 15), PartCode::kColumnCell, 1},
      {SPoint(600, 15), PartCode::kColumnCell, 2},
      {SPoint(550, 15), PartCode::kColumnCell, 0},  // between two columns' insets
      {SPoint(100, 20), 6, 0},
  };
  LayoutMap none;
  for (const Hit& h : hits) {
    EXPECT_EQ(policy.GetPart(&info, none, h.point), h.part) << h.point.h;
    EXPECT_EQ(policy.ColumnHitBy(&info, h.point), h.column) << h.point.h;
  }
  EXPECT_EQ(policy.GetPart(nullptr, none, SPoint(30, 12)), 10);

  // Without columns the title runs to the row's end.
  policy.UseColumnLayout(nullptr);
  EXPECT_EQ(policy.TitleRect(&info, info.frame).Right(), 690);
}

TEST_F(OutlineDrawingTest, DropsAreShownAsLinesOrAFrame) {
  TovraOutlineDrawingPolicy policy;
  policy.SetTextSize(12);
  const LayoutInfo info = Row(alpha, SRect(10, 10, 400, 26), 12);
  struct Case {
    int part;
    SRect region;
  };
  for (const Case& c : {Case{5, SRect(10, 10, 400, 11)}, Case{6, SRect(10, 25, 400, 26)},
                        Case{7, SRect(61, 25, 400, 26)}, Case{16, SRect(9, 9, 401, 27)}}) {
    SRect region;
    policy.DragHighlightRegionFor(region, &info, c.part);
    EXPECT_EQ(region, c.region) << c.part;
  }
}

TEST_F(OutlineDrawingTest, BooleanColumnsAndTheTextSizeFactor) {
  TovraOutlineDrawingPolicy policy;
  policy.SetTextSize(12);
  ColumnLayout columns("Checked;Created;", SRect(0, 0, 700, 500));
  policy.UseColumnLayout(&columns);
  const LayoutInfo info = Row(alpha, SRect(10, 10, 690, 26), 12);
  EXPECT_TRUE(policy.IsBoolean(&info, 1));
  EXPECT_FALSE(policy.IsBoolean(&info, 2));
  policy.FontSizeFactor(alpha, 200);
  EXPECT_EQ(alpha->GetLong("OutlineTextSize"), 200);
  EXPECT_EQ(policy.TextSize(alpha), alpha->OutlineTextSize(12));
  EXPECT_GT(policy.TextSize(alpha), 12);
}

}  // namespace
}  // namespace otherviews_test
