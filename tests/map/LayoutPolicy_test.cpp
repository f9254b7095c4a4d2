// The layout policies' geometry: frames from note attributes at a scale, nested
// notes in containers, hit tests, and the defaults views rely on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapLayoutPolicy.h"
#include "map/MapWorld.h"
#include "map/SimpleLayoutPolicy.h"
#include "map/TovraMapLayoutPolicy.h"
#include "platform/GuiApplication.h"
#include "support/FakeActionLanguage.h"
#include "support/ScopedInstall.h"

namespace {

using map_test::MapWorld;

// The pane handed to the passes over the root's children. Notes may lie far outside it and still
// get their full frames.
const SRect kWindow(0, 0, 400, 300);

// Runs layout policies over a small world and reads the resulting frames back from the table. Pass
// works on the shared world and table; tests that go through many rows build a fresh world and
// table for each row instead, so that no note or record carries over.
class LayoutPolicyTest : public ::testing::Test {
 protected:
  // The records are freed before the members go, since the table does not do so by itself.
  ~LayoutPolicyTest() override { map.Clear(); }

  // One pass of the policy over the root's children.
  void Pass(LayoutPolicy& policy, double scale) {
    // The order matters: the flags are cleared first, the policy sets them again on the records it
    // reaches, and the cleanup then frees those still unmarked. Cleaning up before the policy has
    // run would throw away every record.
    map.MarkAllNodesUnused();
    policy.Prepare(scale, world.Root(), map, kWindow, 12);
    policy.Layout(scale, world.Root(), map, kWindow);
    map.CleanupUnusedEntries();
  }
  SRect FrameOf(const Node& note) const {
    const LayoutInfo* record = map.Get(&note);
    // A frame that none of the expected values equal, so a missing record shows up as a failed
    // comparison and not as a null dereference.
    return record != nullptr ? record->frame : SRect(-1, -1, -1, -1);
  }

  MapWorld world;
  LayoutMap map;
  TovraMapLayoutPolicy tovra{3};
};

TEST_F(LayoutPolicyTest, MapNotesTakeTheirFramesFromTheirAttributes) {
  struct Row {
    double x, y, width, height, scale;
    SRect frame;
  };
  // Each side is the attribute times the scale, with a 2-pixel gap all round. In the first row the
  // left edge is 1 * 36 + 2 = 38, the top 2 * 36 + 2 = 74, the width 4 * 36 - 4 = 140 and the
  // height 36 - 4 = 32, which gives 178 and 106 for the right and bottom.
  const Row rows[] = {
      {1, 2, 4, 1, 36, SRect(38, 74, 178, 106)},
      // Left of and above the origin.
      {-3.5, -1, 2, 1, 36, SRect(-124, -34, -56, -2)},
      // Far beyond what 16 bits hold.
      {2000, 1500, 3, 2, 36, SRect(72002, 54002, 72106, 54070)},
      {1.5, 0.25, 2, 1, 13.5, SRect(22, 5, 45, 14)},
      // A fractional position below the origin floors, not truncates.
      {-0.5, -0.25, 1, 1, 10, SRect(-3, -1, 3, 5)},
  };
  for (const Row& row : rows) {
    MapWorld fresh;
    LayoutMap records;
    CNode& note = fresh.Make("n", nullptr, row.x, row.y, row.width, row.height);
    tovra.Prepare(row.scale, fresh.Root(), records, kWindow, 12);
    tovra.Layout(row.scale, fresh.Root(), records, kWindow);
    ASSERT_NE(records.Get(&note), nullptr);
    EXPECT_EQ(records.Get(&note)->frame, row.frame) << row.x << "," << row.y << " at " << row.scale;
    // The policy itself leaves the title covering the whole frame.
    EXPECT_EQ(records.Get(&note)->titleRect, row.frame);
    // A local table is not covered by the fixture's destructor, so its records are freed here.
    records.Clear();
  }
}

// In a document that works titles out from idle time, a title's room is
// measured on the note's name until then: no display expression is evaluated
// while laying out.
TEST_F(LayoutPolicyTest, ATitleWaitingForIdleTimeIsMeasuredOnTheName) {
  // Measuring a title lays its text out.
  EnsureGuiApplication();
  ScopedInstall<FakeActionLanguage> language;
  std::string title;
  // Forty repeats make 440 characters, far more than the one-letter name, so the two measurements
  // cannot come out alike by chance.
  for (int word = 0; word < 40; ++word) title += "worked out ";
  language->answers["costly"] = title;
  world.services.fillsTitles = true;
  CNode& note = world.Make("n", nullptr, 1, 1, 4, 1);
  note.Set("DisplayExpression", std::string("costly"));
  Pass(tovra, 36);
  const LayoutInfo* record = map.Get(&note);
  ASSERT_NE(record, nullptr);
  const SRect named = tovra.CalculateTextRect(*record);
  EXPECT_EQ(language->evaluations, 0);

  // Even a time budget of zero fills one title, so idle work always moves forward.
  EXPECT_EQ(world.services.titles.Fill(std::chrono::nanoseconds(0)).GetCount(), 1u);
  EXPECT_EQ(language->evaluations, 1);
  const SRect titled = tovra.CalculateTextRect(*record);
  // Width and height are added because a longer text may grow across, down or both.
  EXPECT_GT(titled.Width() + titled.Height(), named.Width() + named.Height())
      << "the title takes more room than the name";
  // Measuring the filled title uses the stored text and does not evaluate the expression again.
  EXPECT_EQ(language->evaluations, 1);
}

TEST_F(LayoutPolicyTest, AnAdornmentWithoutASizeIsASmallSquare) {
  Adornment& adornment = world.Area("a", 1, 1, 0, 0);
  // Zero size less the 4-pixel gap would be negative, so a floor of 2 pixels applies, the same at
  // each scale.
  for (double scale : {8.0, 36.0, 78.4}) {
    Pass(tovra, scale);
    const SRect frame = FrameOf(adornment);
    EXPECT_EQ(frame.Width(), 2) << scale;
    EXPECT_EQ(frame.Height(), 2) << scale;
  }
}

TEST_F(LayoutPolicyTest, ChildrenOfAContainerSitAroundItsCentre) {
  struct Row {
    double scale, interiorScale, scrollX, scrollY, childX, childY, childWidth;
    SRect frame;
  };
  // The child's scale is the map's scale divided by InteriorScale. In the first row that is 36 / 6
  // = 6, so a 2 by 1 child measures 12 by 6 from the centre (72, 36). In the third, the truncated
  // scale 27 puts the centre at 27 * 4 / 2 = 54, and the offset (1 - 0.5) * 27.5 / 6 = 2.29 brings
  // the left edge to 56.
  const Row rows[] = {
      // At its own position (0, 0) the child's top-left is the container's centre.
      {36, 6, 0, 0, 0, 0, 2, SRect(72, 36, 84, 42)},
      // Narrower than half a unit: still 4 pixels wide.
      {36, 6, 0, 0, 0, 0, 0.25, SRect(72, 36, 76, 42)},
      // The half-size comes from the truncated scale, the offset from the real one.
      {27.5, 6, 0.5, 0, 1, -0.5, 2, SRect(56, 24, 65, 28)},
      // Scrolled: the container shows a point further right at its centre.
      {36, 3, 2, 1, 2, 1, 2, SRect(72, 36, 96, 48)},
  };
  for (const Row& row : rows) {
    MapWorld fresh;
    LayoutMap records;
    CNode& container = fresh.Make("c", nullptr, 0, 0, 4, 2);
    container.SetDouble("InteriorScale", row.interiorScale);
    container.SetDouble("MapScrollX", row.scrollX);
    container.SetDouble("MapScrollY", row.scrollY);
    CNode& child = fresh.Make("child", &container, row.childX, row.childY, row.childWidth, 1);
    tovra.Prepare(row.scale, fresh.Root(), records, kWindow, 12);
    tovra.Layout(row.scale, fresh.Root(), records, kWindow);
    ASSERT_NE(records.Get(&child), nullptr);
    // The flag tells nested notes from those directly on the map.
    EXPECT_TRUE(records.Get(&child)->inside);
    EXPECT_EQ(records.Get(&child)->frame, row.frame) << row.scale << " IS " << row.interiorScale;
    records.Clear();
  }
}

TEST_F(LayoutPolicyTest, ThePlainMapCentresEqualBoxesOnTheNotesPositions) {
  MapLayoutPolicy plain(6);
  CNode& note = world.Make("n", nullptr, 1, 2, 9, 9);
  CNode& child = world.Make("child", &note, 0, 0);
  Pass(plain, 36);
  // The note's 9 by 9 size plays no part: the box is 72 by 36 around (1 * 36, 2 * 36) = (36, 72).
  EXPECT_EQ(FrameOf(note), SRect(0, 54, 72, 90));
  // A sixth of the size, centred on the container's centre.
  EXPECT_EQ(FrameOf(child), SRect(30, 69, 42, 75));
}

// A drop moves the note under the target: on the target's title or body into
// its interior, elsewhere to the point itself; copies and aliases as asked.
TEST_F(LayoutPolicyTest, ADropMovesTheNoteToWhereItLandsAsOneEdit) {
  // The fake writes each edit down as a line of text, so one comparison at the end checks the kind
  // of edit, the bundle, the parent, the position and the order.
  FakeEditingActions& editing = *world.editing;
  MapLayoutPolicy plain(3);
  CNode& box = world.Make("box", nullptr, 2, 2);
  CNode& note = world.Make("note", nullptr, 5, 5);
  CNode& other = world.Make("other", nullptr, 6, 5);
  Pass(plain, 36);
  ASSERT_EQ(FrameOf(box), SRect(36, 54, 108, 90));
  // The dragged note and the bundle are passed separately; each drop has to carry both notes in a
  // single edit.
  const NodeVector both(std::vector<Node*>{&note, &other});
  // Over the map this is (90 / 36, 63 / 36) = (2.5, 1.75). Inside the box, whose centre is (72,
  // 72), it is (18 / 36 * 3, -9 / 36 * 3) = (1.5, -0.75).
  const SPoint point(90, 63);
  // The background (part 0) and a part the interior does not take: the point itself.
  plain.MoveTo(36, world.Root(), 0, point, &note, map, kWindow, false, false, both);
  plain.MoveTo(36, &box, 5, point, &note, map, kWindow, false, false, both);
  // The title and the body: from the frame's centre, three times larger.
  plain.MoveTo(36, &box, 1, point, &note, map, kWindow, false, false, both);
  // The first flag asks for duplicates and the second, on the next call, for aliases. The position
  // is worked out as for a move.
  plain.MoveTo(36, &box, 2, point, &note, map, kWindow, true, false, both);
  plain.MoveTo(36, &box, 2, point, &note, map, kWindow, false, true, both);
  EXPECT_EQ(editing.edits,
            (std::vector<std::string>{
                "MoveBundle note with note,other under " + world.Root()->Name() +
                    " at 2.5 1.75 elder box",
                "MoveBundle note with note,other under box at 2.5 1.75 elder box",
                "MoveBundle note with note,other under box at 1.5 -0.75 elder box",
                "DuplicateBundle note with note,other under box at 1.5 -0.75",
                "AliasBundle note with note,other under box at 1.5 -0.75"}));
}

TEST_F(LayoutPolicyTest, ADropOnTheMapsNotesCountsFromTheFramesWholeHalfAndTheScroll) {
  FakeEditingActions& editing = *world.editing;
  // 141 pixels wide: the centre is 70 pixels in, not 70.5.
  CNode& box = world.Make("box", nullptr, 1, 1, 4.03, 2);
  box.SetDouble("MapScrollX", 0.5);
  box.SetDouble("MapScrollY", -1);
  CNode& note = world.Make("note", nullptr, 5, 5);
  Pass(tovra, 36);
  ASSERT_EQ(FrameOf(box), SRect(38, 38, 179, 106));
  // The centre is (38 + 70, 38 + 34) = (108, 72), so the drop lies 18 pixels from it both ways. 18
  // / 36 * 3 = 1.5, and adding the scroll gives 1.5 + 0.5 = 2 and 1.5 - 1 = 0.5. Half a pixel more
  // in the centre would make x about 1.96.
  tovra.MoveTo(36, &box, 1, SPoint(126, 90), &note, map, kWindow, false, false, NodeVector(std::vector<Node*>{&note}));
  // Part 0 is counted from the map's origin, 126 / 36 = 3.5 and 90 / 36 = 2.5, with no centre,
  // interior scale or scroll.
  tovra.MoveTo(36, &box, 0, SPoint(126, 90), &note, map, kWindow, false, false, NodeVector(std::vector<Node*>{&note}));
  EXPECT_EQ(editing.edits,
            (std::vector<std::string>{"MoveBundle note with note under box at 2 0.5 elder box",
                                      "MoveBundle note with note under box at 3.5 2.5 elder box"}));
}

TEST_F(LayoutPolicyTest, ADropWithoutATargetRecordNoteOrScaleMovesNothing) {
  FakeEditingActions& editing = *world.editing;
  CNode& box = world.Make("box", nullptr, 1, 1);
  CNode& note = world.Make("note", nullptr, 5, 5);
  const SPoint point(10, 10);
  // No pass yet: the box has no record to drop into.
  tovra.MoveTo(36, &box, 2, point, &note, map, kWindow, false, false, NodeVector(std::vector<Node*>{&note}));
  Pass(tovra, 36);
  // With the pass done the box has its record, so from here on each call fails for one reason of
  // its own: no note, no target, or a scale of zero, by which no position can be divided.
  tovra.MoveTo(36, &box, 2, point, nullptr, map, kWindow, false, false, NodeVector{});
  tovra.MoveTo(36, nullptr, 0, point, &note, map, kWindow, false, false, NodeVector(std::vector<Node*>{&note}));
  tovra.MoveTo(0, &box, 0, point, &note, map, kWindow, false, false, NodeVector(std::vector<Node*>{&note}));
  EXPECT_TRUE(editing.edits.empty());
}

TEST_F(LayoutPolicyTest, RecordsOfNotesThatLeaveAreDroppedByTheNextPass) {
  CNode& a = world.Make("a", nullptr, 0, 0);
  CNode& b = world.Make("b", nullptr, 3, 0);
  Pass(tovra, 36);
  ASSERT_EQ(map.size(), 2u);
  // Taken while both records exist, so the drop by one shows that b's record was freed and not
  // merely taken out of the table.
  const int live = LayoutInfo::LiveCount();
  b.Unhook();
  Pass(tovra, 36);
  EXPECT_EQ(map.size(), 1u);
  EXPECT_NE(map.Get(&a), nullptr);
  EXPECT_EQ(LayoutInfo::LiveCount(), live - 1);
  // Puts b back under the root, so the world ends with the tree it built.
  world.Root()->AddSon(&b);
}

TEST_F(LayoutPolicyTest, FindNodeAtPrefersEarlierSiblingsNotesAndContainerTitles) {
  CNode& first = world.Make("first", nullptr, 0, 0, 4, 2);
  CNode& second = world.Make("second", nullptr, 1, 1, 4, 2);
  Adornment& adornment = world.Area("adornment", 6, 0, 4, 4);
  CNode& note = world.Make("over", nullptr, 7, 1, 1, 1);
  Pass(tovra, 36);
  // Overlap of the two siblings: the earlier one is drawn on top.
  EXPECT_EQ(tovra.FindNodeAt(SPoint(60, 60), map, true), map.Get(&first));
  // The small note wins over the adornment beneath it although the adornment was made first: notes
  // go before adornments whatever their order.
  EXPECT_EQ(tovra.FindNodeAt(SPoint(260, 50), map, true), map.Get(&note));
  EXPECT_EQ(tovra.FindNodeAt(SPoint(222, 130), map, true), map.Get(&adornment));
  EXPECT_EQ(tovra.FindNodeAt(SPoint(1000, 1000), map, true), nullptr);
  // The right and bottom edges lie outside.
  EXPECT_EQ(tovra.FindNodeAt(SPoint(177, 105), map, true), map.Get(&second));
  EXPECT_EQ(tovra.FindNodeAt(SPoint(178, 105), map, true), nullptr);
  EXPECT_EQ(tovra.FindNodeAt(SPoint(177, 106), map, true), nullptr);
}

TEST_F(LayoutPolicyTest, ANestedNoteYieldsToItsContainersTitle) {
  CNode& container = world.Make("c", nullptr, 0, 0, 4, 2);
  container.SetDouble("InteriorScale", 1);
  // At an interior scale of 1 the child's frame is (0, 0, 144, 72) and covers the whole container,
  // so only the rule about titles can decide between them.
  CNode& child = world.Make("child", &container, -2, -1, 4, 2);
  Pass(tovra, 36);
  LayoutInfo* outer = map.Get(&container);
  ASSERT_NE(map.Get(&child), nullptr);
  // The whole map note is its title until a drawing policy narrows it.
  EXPECT_EQ(tovra.FindNodeAt(SPoint(50, 50), map, true), outer);
  // A title bar across the top of the container wins over the nested note.
  outer->titleRect.SetBottom(outer->frame.Top() + 20);
  EXPECT_EQ(tovra.FindNodeAt(SPoint(50, 50), map, true), map.Get(&child));
  EXPECT_EQ(tovra.FindNodeAt(SPoint(50, 10), map, true), outer);
  // With the last argument false nested notes are passed over, and the same point gives the
  // container.
  EXPECT_EQ(tovra.FindNodeAt(SPoint(50, 50), map, false), outer);
}

TEST_F(LayoutPolicyTest, FindNodeNearOnlyFindsSelectedNotes) {
  CNode& note = world.Make("n", nullptr, 1, 1, 2, 1);  // frame (38, 38, 106, 70)
  Pass(tovra, 36);
  // 4 pixels past the right edge at 106. The last check uses a point 24 pixels past it, too far
  // even for a selected note.
  const SPoint justOutside(110, 50);
  EXPECT_EQ(tovra.FindNodeNear(justOutside, map, 2), nullptr);
  world.Select(note);
  EXPECT_EQ(tovra.FindNodeNear(justOutside, map, 2), map.Get(&note));
  EXPECT_EQ(tovra.FindNodeNear(SPoint(130, 50), map, 2), nullptr);
}

TEST_F(LayoutPolicyTest, QueriesOnTheArrangement) {
  for (int i = 0; i < 150; ++i) world.Make("n" + std::to_string(i), nullptr, i * 3, 0);
  Pass(tovra, 36);
  // The list is cut off at 101 entries although 150 notes have records.
  EXPECT_EQ(tovra.NodesForContextualMenu(map).size(), 101u);

  Node* a = world.Root()->Son();
  EXPECT_EQ(tovra.RangeSelect(a, a, map).size(), 1u);
  // Without a starting note the range begins at the note it ends on.
  EXPECT_EQ(tovra.RangeSelect(nullptr, a, map).at(0), a);

  double x = -1, y = -1;
  // The pixel position comes back in map units through x and y: 72 / 36 = 2 and 36 / 36 = 1.
  EXPECT_TRUE(tovra.CanCreateAt(36, SPoint(72, 36), nullptr, x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
  SimpleLayoutPolicy simple;
  // A refusal still writes to x and y, setting both to 0, so a caller must not expect its old
  // values to survive.
  EXPECT_FALSE(simple.CanCreateAt(36, SPoint(72, 36), nullptr, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(tovra.CanCreateIn(a));
  EXPECT_TRUE(simple.CanCreateIn(a));
}

TEST_F(LayoutPolicyTest, ScaleAndUnscaleAreRelativeToTheStandardScale) {
  // The standard scale is 36: 12 * 18 / 36 = 6, and back again 6 * 36 / 18 = 12.
  EXPECT_DOUBLE_EQ(tovra.Scale(18, 12), 6);
  EXPECT_DOUBLE_EQ(tovra.Unscale(18, 6), 12);
  // A scale of zero hands the value back unchanged instead of dividing by it.
  EXPECT_DOUBLE_EQ(tovra.Unscale(0, 6), 6);
}

TEST_F(LayoutPolicyTest, TheRoadmapNoteFillsThePane) {
  SimpleLayoutPolicy simple;
  CNode& note = world.Make("n");
  // The note itself is passed where the map policies get the root, and Prepare alone fills in its
  // record, without a call to Layout. The title takes the top 100 pixels, 20 to 120.
  simple.Prepare(36, &note, map, SRect(10, 20, 310, 320), 12);
  const LayoutInfo* record = map.Get(&note);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->frame, SRect(10, 20, 310, 320));
  EXPECT_EQ(record->titleRect, SRect(10, 20, 310, 120));
  EXPECT_TRUE(record->used);
  EXPECT_EQ(simple.AllowMargin(), 0);
}

TEST_F(LayoutPolicyTest, ChangingLayoutResetsRecordsButKeepsTheirNotes) {
  CNode& note = world.Make("n", nullptr, 1, 1);
  Pass(tovra, 36);
  LayoutInfo* record = map.Get(&note);
  record->expanded = false;
  record->textSize = 14;
  // The record stays in the table and keeps its note while its geometry and text size are cleared.
  // Naming a note, as the second call does, also opens and shows that note's record.
  tovra.ChangingLayout(map, nullptr);
  EXPECT_EQ(record->note, &note);
  EXPECT_FALSE(record->expanded);
  EXPECT_TRUE(record->frame.IsEmpty());
  EXPECT_EQ(record->textSize, 0);
  tovra.ChangingLayout(map, &note);
  EXPECT_TRUE(record->expanded);
  EXPECT_TRUE(record->visible);
}

TEST_F(LayoutPolicyTest, ANameThatFitsGetsItsWidthAndAMargin) {
  EnsureGuiApplication();
  CNode& note = world.Make("x", nullptr, 0, 0, 8, 1);
  Pass(tovra, 36);
  LayoutInfo& record = *map.Get(&note);
  const SRect text = tovra.CalculateTextRect(record);
  EXPECT_EQ(text.Left(), record.titleRect.Left());
  // A one-letter name needs less than the 20-pixel minimum.
  EXPECT_EQ(text.Width(), 24);
  EXPECT_GT(text.Height(), 2);

  note.SetName("a name far too long to fit into the few pixels its title has across");
  // Only the title is narrowed, to 60 pixels. The long name has to wrap inside it, so the text
  // grows in height.
  record.titleRect.SetRight(record.titleRect.Left() + 60);
  EXPECT_GT(tovra.CalculateTextRect(record).Height(), text.Height());
}

// Sets one attribute at a time to each value, on a container and its child alike, so a bad number
// enters both the outer frame and the interior arithmetic. Only survival and the presence of a
// record are checked, since no particular frame is promised for such input.
TEST_F(LayoutPolicyTest, AbsurdAttributesNeverBreakAPass) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {nan, inf, -inf, 1e300, -1e300, -5, 0};
  for (const char* attribute :
       {"Xpos", "Ypos", "Width", "Height", "InteriorScale", "MapScrollX", "MapScrollY"}) {
    for (double value : values) {
      MapWorld fresh;
      LayoutMap records;
      CNode& container = fresh.Make("c", nullptr, 1, 1, 4, 2);
      CNode& child = fresh.Make("child", &container, 0, 0, 2, 1);
      fresh.Make("other", nullptr, 3, 3);
      container.SetDouble(attribute, value);
      child.SetDouble(attribute, value);
      MapLayoutPolicy plain(6);
      // Both policies run over the same table, so the second one also has to cope with records the
      // first filled from the bad values.
      for (LayoutPolicy* policy :
           {static_cast<LayoutPolicy*>(&tovra), static_cast<LayoutPolicy*>(&plain)}) {
        policy->Prepare(36, fresh.Root(), records, kWindow, 12);
        policy->Layout(36, fresh.Root(), records, kWindow);
        EXPECT_NE(records.Get(&container), nullptr) << attribute << " " << value;
      }
      records.Clear();
    }
  }
}

}  // namespace
