// Where the parts of a drawn note lie and which part a point hits, for plain
// notes, containers, agents, adornments and leaf-shaped notes, selected or not.
#include "map/drawing/NoteGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/LayoutInfo.h"
#include "map/MapWorld.h"
#include "map/PartCode.h"
#include "model/notes/Node.h"

namespace {

using map_test::MapWorld;

// Layout records are filled in by hand, so no layout pass runs and the expected rectangles follow
// from the frame given. Selection and attributes stay outside the record, with the world and its
// notes.
class NoteGeometryTest : public ::testing::Test {
 protected:
  // A record for the note at the frame, drawn at 50 pixels per map unit.
  LayoutInfo RecordFor(Node& note, const SRect& frame) {
    LayoutInfo record;
    record.note = &note;
    record.frame = frame;
    record.layoutScale = 50;
    record.visible = true;
    return record;
  }
  // Results such as titleRect and hoverRect are written back into the record passed here, so it
  // has to outlive the geometry. The null third setting means that no outline narrows the title.
  NoteGeometry Geometry(const LayoutInfo& record, int border = 2, int textSize = 12) {
    return NoteGeometry(record, {border, textSize, nullptr});
  }

  MapWorld world;
};

// The part is a plain int because resize handles are reported as 100 plus their number in
// ResizeHandleRect: the right middle one, number 4, is 104.
struct PartCase {
  std::string what;
  SPoint point;
  int part;
};

void ExpectParts(const NoteGeometry& geometry, const std::vector<PartCase>& cases) {
  for (const PartCase& c : cases) {
    EXPECT_EQ(geometry.PartAt(c.point), c.part) << c.what;
  }
}

// Number 0 is the frame inset by one pixel, 1 to 8 are the handles, and 9 shows that a number past
// the last gives an empty rectangle. The bottom middle handle starts 2 below the frame, at 152,
// while the bottom corners start 1 above its edge, at 149.
TEST_F(NoteGeometryTest, ResizeHandlesLieJustOutsideTheFrameClockwiseFromTopLeft) {
  const SRect frame(100, 100, 200, 150);
  const std::vector<SRect> expected = {
      SRect(101, 101, 199, 149), SRect(96, 96, 101, 101),   SRect(148, 96, 152, 101),
      SRect(199, 96, 204, 101),  SRect(199, 123, 204, 127), SRect(199, 149, 204, 154),
      SRect(148, 152, 152, 157), SRect(96, 149, 101, 154),  SRect(96, 123, 101, 127),
      SRect(),
  };
  for (int i = 0; i < int(expected.size()); ++i) {
    EXPECT_EQ(NoteGeometry::ResizeHandleRect(frame, i), expected[i]) << "handle " << i;
  }
}

TEST_F(NoteGeometryTest, TitleBarHeightFollowsTheMinimumAndTitleHeight) {
  // With text size 26 the minimum is 30: a quarter of the frame is 25, too low, so the third, 33,
  // is taken. At 36 the minimum is 40 and the half, 50, is the first above it; at 56 even the half
  // is below 60. A TitleHeight of 0.2 asks for 10 pixels, and one of 10 asks for 500, cut to a
  // Height of 2 units.
  struct Case {
    int textSize;
    double titleHeight;
    int expected;
  } cases[] = {
      // Without TitleHeight: the first of a quarter, a third and a half of the
      // 100-pixel frame above the minimum (text size + 4), else the minimum.
      {12, 0, 25},
      {26, 0, 33},
      {36, 0, 50},
      {56, 0, 60},
      // TitleHeight in map units at 50 pixels per unit, when above the minimum.
      {12, 1, 50},
      // Below the minimum: the minimum when three quarters of the frame exceed it.
      {12, 0.2, 16},
      // Never more than the note's Height.
      {12, 10, 100},
  };
  Node& box = world.Make("box", nullptr, 0, 0, 4, 2);
  // The child turns the note into a container with a title bar; a childless note's title fills its
  // frame instead.
  world.Make("inner", &box);
  for (const Case& c : cases) {
    box.SetDouble("TitleHeight", c.titleHeight);
    const LayoutInfo record = RecordFor(box, SRect(0, 0, 200, 100));
    EXPECT_EQ(Geometry(record, 2, c.textSize).TitleBarHeight(), c.expected)
        << c.textSize << " " << c.titleHeight;
  }
}

TEST_F(NoteGeometryTest, AMinimumTallerThanTheNoteIsTheNotesHeight) {
  // 0.2 map units are 10 pixels, below the minimum of 12 + 4 = 16, so the bar is cut down and
  // takes the whole note.
  Node& box = world.Make("box", nullptr, 0, 0, 4, 0.2);
  world.Make("inner", &box);
  const LayoutInfo record = RecordFor(box, SRect(0, 0, 200, 10));
  EXPECT_EQ(Geometry(record).TitleBarHeight(), 10);
}

TEST_F(NoteGeometryTest, TitleAndBodyOfPlainNotesContainersAndAgents) {
  Node& plain = world.Make("plain");
  Node& badged = world.Make("badged");
  badged.Set("Badge", "person");
  Node& box = world.Make("box", nullptr, 0, 0, 4, 2);
  world.Make("inner", &box);
  Node& agent = world.MakeAgent("agent");
  agent.SetDouble("Height", 2);

  const SRect note(100, 100, 200, 150), big(0, 0, 200, 100);
  // A badge takes 16 more pixels off a plain title's right side: 200 - 16 - 1 = 183. A container's
  // bar spans the full width, while an agent's is inset by half the border at left and right and
  // measured up from the bottom, 100 - 25 = 75. The body is what remains, for a plain note just
  // the bottom row.
  struct Case {
    std::string what;
    LayoutInfo record;
    SRect title;
    SRect body;
  } cases[] = {
      // A plain note's title fills it inside half the border.
      {"plain", RecordFor(plain, note), SRect(101, 101, 199, 149), SRect(100, 149, 200, 150)},
      {"badge shortens the title", RecordFor(badged, note), SRect(101, 101, 183, 149),
       SRect(100, 149, 200, 150)},
      {"container's bar on top", RecordFor(box, big), SRect(0, 0, 200, 25),
       SRect(0, 25, 200, 100)},
      {"agent's bar at the bottom", RecordFor(agent, big), SRect(1, 75, 199, 100),
       SRect(0, 0, 200, 75)},
  };
  for (Case& c : cases) {
    const NoteGeometry geometry = Geometry(c.record);
    EXPECT_EQ(geometry.TitleRect(), c.title) << c.what;
    // TitleRect has a side effect: it stores its answer in the record the geometry was built on,
    // so this check has to follow the call above.
    EXPECT_EQ(c.record.titleRect, c.title) << c.what << ": kept in the record";
    EXPECT_EQ(geometry.BodyRect(c.record.frame), c.body) << c.what;
  }
}

TEST_F(NoteGeometryTest, AShapedNotesTitleIsWhatItsOutlineLeaves) {
  Node& oval = world.Make("oval");
  const LayoutInfo record = RecordFor(oval, SRect(100, 100, 200, 150));
  // Stands in for a shape's own title adjustment; no Shape is set on the note. It adds to the half
  // border: 100 + 10 + 1 = 111 and 200 - 10 - 1 = 189.
  const auto narrower = [](const SRect& r) {
    SRect inner = r;
    inner.Inset(10, 0);
    return inner;
  };
  EXPECT_EQ(NoteGeometry(record, {2, 12, narrower}).TitleRect(), SRect(111, 101, 189, 149));
}

TEST_F(NoteGeometryTest, BadgesSitInTheirCorners) {
  Node& plain = world.Make("plain");
  Node& box = world.Make("box");
  world.Make("inner", &box);
  Node& agent = world.MakeAgent("agent");
  Adornment& area = world.Area("area", 0, 0, 4, 4);
  // Notes have badges 16 pixels square, flush with the corner; adornments have them 32 square and
  // 2 pixels in. A missing badge takes two forms: an empty rectangle at the note's top-right
  // corner, or NoWidget for an adornment. No Badge is set here, so the place is given whether or
  // not there is a picture.
  struct Case {
    std::string what;
    Node* note;
    SRect rect;
    SRect badge;
  } cases[] = {
      {"plain: top right", &plain, SRect(100, 100, 200, 150), SRect(184, 100, 200, 116)},
      {"15 high: none", &plain, SRect(100, 100, 200, 115), SRect(200, 100, 200, 100)},
      {"container: bottom right", &box, SRect(100, 100, 200, 150), SRect(184, 134, 200, 150)},
      {"agent: top right", &agent, SRect(100, 100, 200, 150), SRect(184, 100, 200, 116)},
      {"adornment: 32 square", &area, SRect(0, 0, 100, 100), SRect(66, 2, 98, 34)},
      {"small adornment: none", &area, SRect(0, 0, 100, 39), NoteGeometry::NoWidget()},
  };
  for (const Case& c : cases) {
    const LayoutInfo record = RecordFor(*c.note, c.rect);
    EXPECT_EQ(Geometry(record).BadgeRect(c.rect), c.badge) << c.what;
  }
}

// kBody also answers for points in the frame that no other part claims: (100, 125) is left of the
// title, which starts at 101, yet outside BodyRect's bottom row. Edges are found where the side
// handles would be, with some slack: (205, 125) is past the right handle's end at 204 and still
// counts. A corner is no edge, hence nothing at (98, 98).
TEST_F(NoteGeometryTest, PartsOfAPlainNote) {
  Node& plain = world.Make("plain");
  const LayoutInfo record = RecordFor(plain, SRect(100, 100, 200, 150));
  const NoteGeometry geometry = Geometry(record);
  ExpectParts(geometry, {
                            {"title", SPoint(150, 125), PartCode::kTitle},
                            {"frame outside the title", SPoint(100, 125), PartCode::kBody},
                            {"badge corner", SPoint(190, 105), PartCode::kBadge},
                            {"3 above the top's middle", SPoint(150, 97), PartCode::kEdge},
                            {"right of the right's middle", SPoint(205, 125), PartCode::kEdge},
                            {"far below", SPoint(150, 170), PartCode::kNothing},
                            {"no handles", SPoint(98, 98), PartCode::kNothing},
                            {"no lock widget", SPoint(190, 140), PartCode::kTitle},
                            {"no prototype tab", SPoint(170, 160), PartCode::kNothing},
                        });
  LayoutInfo interior = record;
  interior.inside = true;
  EXPECT_EQ(Geometry(interior).PartAt(SPoint(150, 97)), PartCode::kNothing)
      << "interior notes have no edges";
}

TEST_F(NoteGeometryTest, PartsOfASelectedNote) {
  Node& plain = world.Make("plain");
  // Selection changes the answer for points also tried on the unselected note: (205, 125) and (98,
  // 98) become handles, (170, 160) the prototype tab and (190, 140) the lock widget.
  world.Select(plain);
  const LayoutInfo record = RecordFor(plain, SRect(100, 100, 200, 150));
  ExpectParts(Geometry(record),
              {
                  {"2 right of the right handle", SPoint(205, 125), 104},
                  {"top-left handle", SPoint(98, 98), 101},
                  {"bottom handle", SPoint(150, 155), 106},
                  {"link widget", SPoint(143, 140), PartCode::kLinkWidget},
                  {"prototype tab below", SPoint(170, 160), PartCode::kPrototypeTab},
                  {"lock widget below the badge", SPoint(190, 140), PartCode::kLockWidget},
                  {"badge", SPoint(190, 105), PartCode::kBadge},
                  {"title", SPoint(120, 110), PartCode::kTitle},
              });
}

TEST_F(NoteGeometryTest, TitleBarEdgesOfSelectedCollections) {
  Node& box = world.Make("box", nullptr, 0, 0, 4, 2);
  world.Make("inner", &box);
  Node& agent = world.MakeAgent("agent");
  agent.SetDouble("Height", 2);
  const SRect frame(0, 0, 200, 100);
  const LayoutInfo boxRecord = RecordFor(box, frame), agentRecord = RecordFor(agent, frame);

  ExpectParts(Geometry(boxRecord), {{"unselected: title", SPoint(100, 22), PartCode::kTitle},
                                    {"body", SPoint(100, 50), PartCode::kBody},
                                    {"badge at the bottom", SPoint(190, 90), PartCode::kBadge}});
  // The record made before this call still serves, because PartAt looks up the selection when it
  // is asked about a point.
  world.Select(box);
  ExpectParts(Geometry(boxRecord),
              {{"around the bar's bottom", SPoint(100, 22), PartCode::kTitleBarEdge},
               {"below the strip", SPoint(100, 31), PartCode::kBody}});
  world.Select(agent);
  // The agent's bar starts at 75, and the strip around that line takes in 72, which is above the
  // bar. Lower down, the link widget in the middle goes before the title, which is still hit at
  // (50, 90).
  ExpectParts(Geometry(agentRecord),
              {{"around the bar's top", SPoint(100, 72), PartCode::kTitleBarEdge},
               {"title bar", SPoint(50, 90), PartCode::kTitle},
               {"link widget over the bar", SPoint(100, 90), PartCode::kLinkWidget},
               {"badge at the top", SPoint(190, 5), PartCode::kBadge}});
}

TEST_F(NoteGeometryTest, LeafWidgetsOfSelectedLeafShapes) {
  Node& leaf = world.Make("leaf");
  leaf.Set("Shape", "leaf");
  leaf.SetDouble("LeafBend", 0);
  leaf.SetDouble("LeafBase", 0.5);
  leaf.SetDouble("LeafTip", 0.5);
  world.Select(leaf);
  const SRect frame(100, 100, 200, 150);
  const LayoutInfo record = RecordFor(leaf, frame);
  const NoteGeometry geometry = Geometry(record);
  // All three widgets lie outside the frame, so PartAt has to try them before it gives up on a
  // point beyond the edges. The first starts 10 right of the frame at half its height, the second
  // 15 below the bottom, and the third ends at the top edge.
  EXPECT_EQ(geometry.LeafWidgetRect(frame), SRect(210, 125, 216, 131));
  EXPECT_EQ(geometry.LeafShapeWidgetRect(frame), SRect(185, 165, 191, 171));
  EXPECT_EQ(geometry.LeafDirectionWidgetRect(frame), SRect(110, 90, 118, 100));
  ExpectParts(geometry, {{"leaf", SPoint(212, 127), PartCode::kLeafWidget},
                         {"leaf shape", SPoint(187, 167), PartCode::kLeafShapeWidget},
                         {"leaf direction", SPoint(112, 95), PartCode::kLeafDirectionWidget}});

  leaf.Set("Shape", "oval");
  // The geometry built earlier sees the new Shape, since the note's attribute is read when the
  // widget is asked for.
  EXPECT_EQ(geometry.LeafWidgetRect(frame), SRect()) << "only leaf shapes have them";
  EXPECT_TRUE(NoteGeometry::IsLeaf("lotus"));
  EXPECT_TRUE(NoteGeometry::IsLeaf("banner"));
  EXPECT_FALSE(NoteGeometry::IsLeaf("Leaf"));
}

TEST_F(NoteGeometryTest, WidgetsOfNarrowOrShortNotes) {
  Node& plain = world.Make("plain");
  world.Select(plain);
  const SRect narrow(100, 100, 120, 150), shortNote(100, 100, 200, 120);
  const LayoutInfo record = RecordFor(plain, narrow);
  const NoteGeometry geometry = Geometry(record);
  // Without room the link widget shrinks to an empty rectangle at the centre. The rectangle passed
  // in decides, not the record's frame: the geometry built on the narrow frame also answers for
  // the short one.
  EXPECT_EQ(geometry.LinkWidgetRect(narrow), SRect(110, 125, 110, 125));
  EXPECT_EQ(geometry.LinkWidgetRect(shortNote), SRect(150, 110, 150, 110));
  plain.SetPrototype(&world.Make("prototype"), false);
  EXPECT_EQ(geometry.PrototypeRect(SRect(100, 100, 200, 150)), SRect(134, 150, 200, 164));
}

TEST_F(NoteGeometryTest, SelectedAdornmentsHaveLockAndStickyWidgetsBelowTheBadge) {
  Adornment& area = world.Area("area", 0, 0, 4, 3);
  const LayoutInfo tall = RecordFor(area, SRect(0, 0, 200, 150));
  // Widgets go down the right side in steps of 34, a 32-pixel square and a gap of 2, from 2 to 36
  // to 70. The sticky one would end at 102, past this frame's 90, so a point there falls through
  // to the title.
  const LayoutInfo shorter = RecordFor(area, SRect(0, 0, 200, 90));
  ExpectParts(Geometry(tall), {{"unselected: title", SPoint(180, 50), PartCode::kTitle}});
  world.Select(area);
  EXPECT_EQ(Geometry(tall).LockWidgetRect(tall.frame), SRect(166, 36, 198, 68));
  EXPECT_EQ(Geometry(tall).StickyWidgetRect(tall.frame), SRect(166, 70, 198, 102));
  ExpectParts(Geometry(tall), {{"badge", SPoint(180, 20), PartCode::kBadge},
                               {"lock", SPoint(180, 50), PartCode::kLockWidget},
                               {"sticky", SPoint(180, 80), PartCode::kStickyWidget}});
  ExpectParts(Geometry(shorter), {{"no room for sticky", SPoint(180, 80), PartCode::kTitle}});
}

TEST_F(NoteGeometryTest, HoverTipsFindRoomAroundTheNote) {
  Node& plain = world.Make("plain");
  const SRect bounds(0, 0, 800, 600);
  const auto twenty = [](int) { return 20; };
  // A tip is the title's width plus 10, held between 32 and 250, by the text's height plus 16, and
  // keeps 5 pixels off the note. To the right of the note at 570 it would end at 606, so it moves
  // up by 6. When the right has no room it goes below, and where that would end at 595 + 36 = 631,
  // above.
  struct Case {
    std::string what;
    SRect frame;
    int titleWidth;
    SRect tip;
  } cases[] = {
      {"right, at most 250 wide", SRect(100, 100, 200, 150), 300, SRect(205, 100, 455, 136)},
      {"at least 32 wide", SRect(100, 100, 200, 150), 5, SRect(205, 100, 237, 136)},
      {"right, moved up", SRect(100, 570, 200, 590), 100, SRect(205, 564, 315, 600)},
      {"below, moved left", SRect(700, 100, 790, 150), 100, SRect(690, 155, 800, 191)},
      {"above", SRect(700, 560, 790, 590), 100, SRect(690, 519, 800, 555)},
  };
  for (const Case& c : cases) {
    LayoutInfo record = RecordFor(plain, c.frame);
    EXPECT_EQ(Geometry(record).HoverRect(bounds, c.titleWidth, twenty), c.tip) << c.what;
    EXPECT_EQ(record.hoverRect, c.tip) << c.what << ": kept";
  }

  // Within 100 by 40 there is no room right, below or above for a tip of 50 by 36, so it goes left
  // although it runs past the bounds. The text's 100 is cut to 20.
  LayoutInfo cramped = RecordFor(plain, SRect(10, 5, 90, 35));
  const SRect tip =
      Geometry(cramped).HoverRect(SRect(0, 0, 100, 40), 40, [](int) { return 100; });
  EXPECT_EQ(tip, SRect(-45, 5, 5, 41)) << "left, the text at most half the bounds high";
  // The stored hoverRect comes back without a look at the new bounds or width, which is why the
  // loop above makes a record for each case.
  EXPECT_EQ(Geometry(cramped).HoverRect(bounds, 300, twenty), tip) << "until cleared";
}

}  // namespace
