// Routing links between note frames, bending them, their arrowheads and labels,
// and one link drawn into an image.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "map/Arrow.h"
#include "map/BezierLinkPolicy.h"
#include "map/LinkInfo.h"
#include "map/MapWorld.h"
#include "model/links/Link.h"
#include "model/links/LinkStyle.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"
#include "support/FakeLinks.h"

namespace {

using map_test::MapWorld;

// Each link starts from this rectangle. The middles of its sides are the points where a route can
// leave it: (100, 25) on the right, (50, 50) below, (50, 0) above and (0, 25) on the left.
const SRect kSource(0, 0, 100, 50);

// Routes a link between two rectangles without laying out a map: Route fills a record with the
// rectangles and lets a policy work out the path, and the tests then read the path or draw the
// record into an image.
class LinkPolicyTest : public ::testing::Test {
 protected:
  // A full link from kSource to the destination, routed by the policy.
  LinkInfo& Route(LinkPolicy& policy, const SRect& dest, int priority = 0, int arrowSize = 12) {
    // The old record is freed here, so a reference from an earlier call must not be used after the
    // next one.
    record = std::make_unique<LinkInfo>(&link, 36, arrowSize, LinkInfo::kLink, priority);
    // Both rectangles have to be in place before Layout, which reads them to choose the sides and
    // the path.
    record->sourceRect = kSource;
    record->destRect = dest;
    policy.Layout(*record);
    return *record;
  }

  MapWorld world;
  CNode& from = world.Make("from");
  CNode& to = world.Make("to");
  // Keeps pointers to the two notes, so it has to be declared after them; the record below points
  // to the link in turn.
  FakeLink link{&from, &to};
  std::unique_ptr<LinkInfo> record;
  PlainLinkPolicy plain;
  BezierLinkPolicy bezier;
};

TEST_F(LinkPolicyTest, PadsFollowWhereTheDestinationLies) {
  struct Row {
    const char* where;
    SRect dest;
    SPoint start, end;
    double startTangent, endTangent;
  };
  // A tangent of 0 stands for a side left or entered horizontally, and 1000 or -1000 for a
  // vertical one, where a true slope would be infinite. In the fifth row the route leaves by the
  // right side and enters from above, so the two ends differ.
  const Row rows[] = {
      {"beside, same height", SRect(200, 0, 300, 50), SPoint(100, 25), SPoint(200, 25), 0, 0},
      {"straight below", SRect(0, 200, 100, 250), SPoint(50, 50), SPoint(50, 200), 1000, -1000},
      {"straight above", SRect(0, -200, 100, -150), SPoint(50, 0), SPoint(50, -150), -1000, 1000},
      {"far right, a little lower", SRect(400, 60, 500, 110), SPoint(100, 25), SPoint(400, 85), 0,
       0},
      {"right and lower, columns close", SRect(130, 100, 230, 150), SPoint(100, 25),
       SPoint(180, 100), 0, -1000},
      {"left, same height", SRect(-300, 0, -200, 50), SPoint(0, 25), SPoint(-200, 25), 0, 0},
      // Far beyond 16 bits.
      {"far away", SRect(90000, 0, 90100, 50), SPoint(100, 25), SPoint(90000, 25), 0, 0},
  };
  for (const Row& row : rows) {
    LinkInfo& routed = Route(plain, row.dest);
    ASSERT_EQ(routed.path.Count(), 2) << row.where;
    EXPECT_EQ(routed.path[0], row.start) << row.where;
    EXPECT_EQ(routed.path[1], row.end) << row.where;
    EXPECT_EQ(routed.sourceTangent, row.startTangent) << row.where;
    EXPECT_EQ(routed.destTangent, row.endTangent) << row.where;
  }
}

TEST_F(LinkPolicyTest, ABezierRouteBendsThroughItsControlPoints) {
  const SRect dest(400, 200, 500, 250);  // right pad (100, 25) to top pad (450, 200)
  struct Row {
    int priority;
    SPoint control1, control2;
  };
  // For priority 0 the bend lies two thirds of the way across and down: 100 + 350 * 2 / 3 = 333
  // and 25 + 175 * 2 / 3 = 141. For priority 2 it lies half way, at 275 and 112, so links with the
  // same ends take different curves.
  for (const Row& row : {Row{0, SPoint(333, 25), SPoint(450, 141)},
                         Row{2, SPoint(275, 25), SPoint(450, 112)}}) {
    LinkInfo& routed = Route(bezier, dest, row.priority);
    ASSERT_EQ(routed.path.Count(), 128);
    EXPECT_EQ(routed.path[0], SPoint(100, 25));
    EXPECT_EQ(routed.path[127], SPoint(450, 200));
    SLine::ControlPoints control;
    SLine::BezierControlPoints(control, routed.path[0], routed.path[127], routed.sourceTangent,
                               routed.destTangent, row.priority);
    EXPECT_EQ(control[1], row.control1) << row.priority;
    EXPECT_EQ(control[2], row.control2) << row.priority;
  }
  // Half way along: (P0 + 3 C1 + 3 C2 + P3) / 8 for priority 0.
  EXPECT_EQ(Route(bezier, dest).path[64], SPoint(362, 90));
}

TEST_F(LinkPolicyTest, FlatShortAndLinearRoutesStayStraight) {
  // Two points mean a straight line, where a curve has 128. The first route is level, the second
  // has no room to bend, and the third would bend but for the link's style.
  EXPECT_EQ(Route(bezier, SRect(200, 0, 300, 50)).path.Count(), 2);
  EXPECT_EQ(Route(bezier, SRect(105, 5, 205, 55)).path.Count(), 2);  // 5 pixels apart
  link.style = LinkStyle(LinkStyle::kLinear);
  EXPECT_EQ(Route(bezier, SRect(400, 200, 500, 250)).path.Count(), 2);
}

TEST_F(LinkPolicyTest, ArrowheadsNarrowWithSizeAndPointAlongTheRoute) {
  Canvas canvas(300, 60);
  QuartzDC dc(&canvas.image);
  struct Row {
    int size;
    bool drawn;
    double halfAngle;
  };
  // The sizes sit on either side of the limits: no head below 6, a wide one from 6 to 9, and a
  // narrow one from 10.
  for (const Row& row : {Row{0, false, 0}, Row{5, false, 0}, Row{6, true, std::numbers::pi / 6},
                         Row{9, true, std::numbers::pi / 6}, Row{10, true, std::numbers::pi / 12}}) {
    LinkInfo& routed = Route(plain, SRect(200, 0, 300, 50), 0, row.size);
    // Drawing is what makes the head; Layout alone leaves it null.
    plain.Draw(&dc, routed);
    ASSERT_EQ(routed.arrow != nullptr, row.drawn) << row.size;
    if (row.drawn) {
      EXPECT_DOUBLE_EQ(routed.arrow->HalfAngle(), row.halfAngle) << row.size;
    }
  }
  LinkInfo& routed = Route(plain, SRect(200, 0, 300, 50), 0, 12);
  plain.Draw(&dc, routed);
  Arrow& head = *routed.arrow;
  EXPECT_DOUBLE_EQ(head.Direction(), 0);
  const SPolygon& triangle = head.Polygon();
  EXPECT_EQ(triangle.GetPoint(0), SPoint(200, 25));
  // The two back corners lie 12 pixels from the tip, 15 degrees to either side of the line: about
  // (188.4, 28.1) and (188.4, 21.9). They are compared unrounded, because whole pixels would hide
  // a small error in the angle.
  EXPECT_NEAR(triangle.GetFPoint(1).x, 200 - 12 * std::cos(std::numbers::pi / 12), 1e-9);
  EXPECT_NEAR(triangle.GetFPoint(1).y, 25 + 12 * std::sin(std::numbers::pi / 12), 1e-9);
  EXPECT_NEAR(triangle.GetFPoint(2).y, 25 - 12 * std::sin(std::numbers::pi / 12), 1e-9);
  // Routing again drops the head made for the old route.
  plain.Layout(routed);
  EXPECT_EQ(routed.arrow, nullptr);
}

TEST_F(LinkPolicyTest, TheArrowBaseLiesMoreThanAnArrowBackAlongACurve) {
  LinkInfo& routed = Route(bezier, SRect(400, 200, 500, 250));
  const SPoint tip = routed.path[127];
  const SPoint base = PlainLinkPolicy::ArrowBase(routed);
  const double dh = base.h - tip.h, dv = base.v - tip.v;
  // Compared as squares: 144 is the arrow size 12 times itself. A base nearer than that would let
  // the direction follow only the last few pixels of the curve.
  EXPECT_GT(dh * dh + dv * dv, 144);
  // The route comes down into the top pad: the head points down.
  EXPECT_LT(std::abs(base.h - tip.h), std::abs(base.v - tip.v));
}

TEST_F(LinkPolicyTest, LabelsOfLaterLinksSitLower) {
  // The box is copied out before the next Route frees the record it came from.
  const SRect first = PlainLinkPolicy::LabelBox(Route(plain, SRect(400, 200, 500, 250), 0), 40);
  const SRect third = PlainLinkPolicy::LabelBox(Route(plain, SRect(400, 200, 500, 250), 2), 40);
  EXPECT_EQ(third.Top() - first.Top(), 20);
  // A third of the way from the source pad (100, 25) toward (450, 200).
  EXPECT_EQ(first, SRect(216 - 25, 83 - 10, 216 + 25, 83 + 10));
}

TEST_F(LinkPolicyTest, ALinkDrawnIntoAnImage) {
  Canvas canvas(300, 60);
  QuartzDC dc(&canvas.image);
  // An empty name keeps label text out of the pixels checked below.
  link.SetName("");
  LinkInfo& routed = Route(plain, SRect(200, 0, 300, 50));
  plain.Draw(&dc, routed);
  // On the line at v 25; 5 pixels lower the image is still blank, and so is the part that lies
  // inside the source rectangle.
  EXPECT_FALSE(canvas.IsWhite(150, 25)) << canvas.Describe(150, 25);
  EXPECT_TRUE(canvas.IsWhite(150, 30)) << canvas.Describe(150, 30);
  EXPECT_TRUE(canvas.IsWhite(50, 25)) << canvas.Describe(50, 25);
  // The head fills a triangle back from the tip.
  EXPECT_FALSE(canvas.IsWhite(195, 26)) << canvas.Describe(195, 26);
  EXPECT_FALSE(canvas.IsWhite(191, 27)) << canvas.Describe(191, 27);
  EXPECT_TRUE(canvas.IsWhite(195, 30)) << canvas.Describe(195, 30);
}

TEST_F(LinkPolicyTest, TheNeighbourhoodIsDrawnOpaqueAndTheRestFaded) {
  for (bool inNeighbourhood : {false, true}) {
    Canvas canvas(300, 60);
    QuartzDC dc(&canvas.image);
    plain.SetNeighborhoodOpacity(0.25);
    LinkInfo& routed = Route(plain, SRect(200, 0, 300, 50));
    // Set after routing, because each Route starts with a new record.
    routed.SetNeighborhood(inNeighbourhood);
    link.style = LinkStyle(LinkStyle::kBold);
    plain.Draw(&dc, routed);
    // Bold, marching dashes: look along the line for its darkest pixel.
    int darkest = 255;
    for (int x = 110; x < 180; ++x) darkest = std::min(darkest, qGray(canvas.image.pixel(x, 25)));
    if (inNeighbourhood) {
      EXPECT_LT(darkest, 40);
    } else {
      // Black at a quarter opacity over white comes out near 255 * 0.75 = 191, well clear of both
      // limits.
      EXPECT_GT(darkest, 150);
    }
  }
}

TEST_F(LinkPolicyTest, LabelsNeedAVisibleNameAndALegibleSize) {
  struct Row {
    std::string name;
    int textSize;
    bool drawn;
  };
  for (const Row& row : {Row{"Label", 12, true}, Row{"Label", 6, false}, Row{"", 12, false}}) {
    Canvas canvas(300, 120);
    QuartzDC dc(&canvas.image);
    dc.SetFont("DejaVu Sans", 12);
    link.SetName(row.name);
    plain.SetTextSize(row.textSize);
    LinkInfo& routed = Route(plain, SRect(0, 100, 100, 150));  // straight down, label at v 66
    // Only the label is drawn, without its line, so a dark pixel in the box can only come from the
    // text.
    plain.DrawPathname(&dc, routed);
    const SRect box = PlainLinkPolicy::LabelBox(routed, 60);
    const int dark = canvas.DarkPixels(box.Left(), box.Top(), box.Right(), box.Bottom());
    EXPECT_EQ(dark > 0, row.drawn) << row.name << " at " << row.textSize;
  }
}

// The painter passes over labels that lie above or below what it paints: a
// label must never be passed over where it paints a pixel, whatever its size
// and however far its priority moves it down.
TEST_F(LinkPolicyTest, ALabelIsPassedOverOnlyWhereItPaintsNothing) {
  struct Row {
    int textSize;
    int priority;
  };
  for (const Row& row : {Row{12, 0}, Row{12, 3}, Row{24, 0}, Row{24, 5}}) {
    SCOPED_TRACE(std::to_string(row.textSize) + " points, priority " + std::to_string(row.priority));
    Canvas canvas(300, 400);
    QuartzDC dc(&canvas.image);
    dc.SetFont("DejaVu Sans", 12);
    link.SetName("A label of some width");
    plain.SetTextSize(row.textSize);
    LinkInfo& routed = Route(plain, SRect(0, 100, 100, 150), row.priority);
    plain.DrawPathname(&dc, routed);
    // The first and last rows with ink are read from the image itself, so the check does not lean
    // on the label arithmetic it is testing.
    int top = -1, bottom = -1;
    for (int y = 0; y < 400; ++y) {
      if (canvas.DarkPixels(0, y, 300, y + 1) == 0) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    // If nothing had been drawn, the checks below would prove nothing.
    ASSERT_GE(top, 0);
    // One-row strips at the very edges of the ink are the hardest case: an estimate even a pixel
    // too short would fail here.
    EXPECT_TRUE(plain.LabelMayShowIn(routed, SRect(0, top, 300, top + 1)));
    EXPECT_TRUE(plain.LabelMayShowIn(routed, SRect(0, bottom, 300, bottom + 1)));
    // Only the rows count. This narrow strip spans the full height, so the label may show in it
    // wherever it lies across.
    EXPECT_TRUE(plain.LabelMayShowIn(routed, SRect(250, 0, 260, 400)));
    // The passing over must also happen: strips well below and well above the label are ruled out,
    // which an answer of yes to everything would fail.
    EXPECT_FALSE(plain.LabelMayShowIn(routed, SRect(0, 300, 300, 400)));
    EXPECT_FALSE(plain.LabelMayShowIn(routed, SRect(0, -400, 300, -300)));
  }
}

}  // namespace
