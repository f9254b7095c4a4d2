// The plain map drawing policy: its title band, body, part codes, and what it
// draws for a note, a container's nested notes and a note with text.
#include "map/drawing/MapDrawingPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapWorld.h"
#include "map/PartCode.h"
#include "model/notes/Node.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {

using map_test::MapWorld;

// The override counts and paints nothing. The count is not reset between draws, so a test has to
// expect the running total.
class CountingPolicy : public MapDrawingPolicy {
 public:
  void DrawDogEar(const LayoutInfo* info, const SRect& rect) override { ++dogEars; }
  int dogEars = 0;
};

class MapDrawingPolicyTest : public ::testing::Test {
 protected:
  ~MapDrawingPolicyTest() override { map.Clear(); }

  LayoutInfo& Place(Node& note, const SRect& frame, bool inside = false) {
    LayoutInfo& record = *map.CreateFor(&note);
    record.note = &note;
    record.frame = frame;
    record.layoutScale = 36;
    record.visible = true;
    record.inside = inside;
    return record;
  }
  // The record is looked up in the map, so the note must have been placed first. The bounds are
  // larger than the frames used here.
  void DrawOn(DC* dc, Node& note) {
    policy.Draw(dc, map.Get(&note), SRect(0, 0, 400, 300), map, false, true);
  }

  MapWorld world;
  LayoutMap map;
  CountingPolicy policy;
};

// Smaller fractions are tried first: 52 and 60 take a quarter (13 and 15), but 40 needs a third,
// since a quarter is only 10. Heights of 20 and 4 cannot reach 13 and end at half, 10 and 2.
TEST_F(MapDrawingPolicyTest, TheTitleBandIsTheFirstFractionThatReaches13Pixels) {
  const struct {
    int height;
    int band;
  } cases[] = {{40, 13}, {100, 15}, {20, 10}, {52, 13}, {60, 15}, {4, 2}};
  // The rectangles start at 10 rather than 0, so the band must be measured from the rectangle's
  // own top.
  for (const auto& c : cases) {
    EXPECT_EQ(policy.TitleRect(nullptr, SRect(0, 10, 50, 10 + c.height)),
              SRect(0, 10, 50, 10 + c.band))
        << c.height;
  }
  // The band of a height of 40 ends at 13; the body starts one pixel below it and stays one pixel
  // inside the other three sides.
  EXPECT_EQ(policy.BodyRect(nullptr, SRect(0, 0, 50, 40)), SRect(1, 14, 49, 39));
}

TEST_F(MapDrawingPolicyTest, PartCodes) {
  CNode& note = world.Make("note");
  // At a height of 40 the title band runs from 100 to 113, which puts y = 105 in the title and y =
  // 130 in the body. The edge points lie outside the frame, 3 and 7 pixels from the middle of a
  // side.
  LayoutInfo& record = Place(note, SRect(100, 100, 200, 140));
  const struct {
    std::string what;
    SPoint point;
    int part;
  } cases[] = {
      {"3 above the top's middle", SPoint(150, 97), PartCode::kEdge},
      {"left of the left's middle", SPoint(93, 120), PartCode::kEdge},
      {"title band", SPoint(150, 105), PartCode::kTitle},
      {"body", SPoint(150, 130), PartCode::kBody},
      {"outside", SPoint(250, 130), PartCode::kNothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(policy.GetPart(&record, map, c.point), c.part) << c.what;
  }
  // A nested note has no edge to grab, so the point that was an edge before now hits nothing.
  // Without a record the same point counts as background.
  record.inside = true;
  EXPECT_EQ(policy.GetPart(&record, map, SPoint(150, 97)), PartCode::kNothing);
  EXPECT_EQ(policy.GetPart(nullptr, map, SPoint(150, 97)), PartCode::kBackground);
}

TEST_F(MapDrawingPolicyTest, AShallowBodyGetsNoBevel) {
  CNode& note = world.Make("note");
  LayoutInfo& record = Place(note, SRect(0, 0, 100, 40));
  const auto lines = [&](const SRect& rect) {
    RecordingDC dc;
    policy.UseDC(&dc);
    policy.DrawInteriorBevel(&record, rect);
    // The policy outlives this local context, so it is given another one before dc goes out of
    // scope.
    policy.SetDC(new QuickdrawDC);
    return std::count(dc.calls.begin(), dc.calls.end(), "BeginPath");
  };
  // A body of h pixels below a band of h / 2 leaves h - h / 2 - 2 for the rings.
  EXPECT_EQ(lines(SRect(0, 0, 100, 8)), 0);
  // 9 - 4 - 2 leaves 3 pixels, one more than the height of 8 does, and that is enough for two
  // rings. A height of 20 leaves 8 but still gets only three.
  EXPECT_EQ(lines(SRect(0, 0, 100, 9)), 8) << "room for two rings of four edges";
  EXPECT_EQ(lines(SRect(0, 0, 100, 20)), 12) << "three rings";
}

TEST_F(MapDrawingPolicyTest, OnlyNotesWithTextGetADogEar) {
  CNode& bare = world.Make("bare");
  CNode& texted = world.Make("texted");
  texted.SetText("words");
  Place(bare, SRect(10, 10, 110, 60));
  Place(texted, SRect(10, 70, 110, 120));
  RecordingDC dc;
  DrawOn(&dc, bare);
  EXPECT_EQ(policy.dogEars, 0);
  // The total goes from 0 to 1, so this one draw added exactly one dog ear.
  DrawOn(&dc, texted);
  EXPECT_EQ(policy.dogEars, 1);
}

TEST_F(MapDrawingPolicyTest, NotesAreFramedInTheirColourWithNestedNotesInside) {
  CNode& box = world.Make("box");
  box.Set("Color", "#0000ff");
  CNode& inner = world.Make("inner", &box);
  inner.Set("Color", "#ff0000");
  Place(box, SRect(10, 10, 190, 130));
  Place(inner, SRect(40, 60, 120, 100), true);
  Canvas canvas(200, 140);
  {
    QuartzDC dc(&canvas.image);
    // Without antialiasing a thin frame line keeps its full colour instead of blending with the
    // white around it, so single pixels on the frames can be checked.
    dc.Antialias(false);
    // Only the box is drawn by name; the inner note's red frame appears because drawing a
    // container also draws the notes inside it.
    DrawOn(&dc, box);
  }
  EXPECT_TRUE(canvas.Near(100, 10, QColor(0, 0, 255), 10)) << canvas.Describe(100, 10);
  EXPECT_TRUE(canvas.Near(80, 60, QColor(255, 0, 0), 10)) << canvas.Describe(80, 60);
  EXPECT_TRUE(canvas.IsWhite(80, 80)) << "a nested note is only framed";
}

}  // namespace
