// The table of layout records and hit tests resolved over it.
#include <gtest/gtest.h>

#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapItem.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"

namespace {

using map_test::MapWorld;

// Gives each test a fresh world with two notes, a and b, and a bare table of records to work on
// directly. The tests compare the record pointers the table returns and the number of live
// records, which shows the calls that free a record, the calls that only drop an entry, and what a
// copy shares with its source.
class LayoutMapTest : public ::testing::Test {
 protected:
  // Letting a table go out of scope does not free its records, so they are cleared here, while the
  // notes they belong to still exist.
  ~LayoutMapTest() override { map.Clear(); }

  MapWorld world;
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  LayoutMap map;
};

TEST_F(LayoutMapTest, CreateForReusesARecordWithAnEmptyFrame) {
  LayoutInfo* record = map.CreateFor(&a);
  EXPECT_EQ(record->arrowSize, 4);
  EXPECT_TRUE(record->expanded);
  EXPECT_FALSE(record->visible);
  record->frame = SRect(1, 2, 3, 4);
  record->titleRect = SRect(1, 2, 3, 3);
  record->textSize = 9;
  EXPECT_EQ(map.CreateFor(&a), record);
  // Only the frame is blanked on reuse. The title rectangle and text size survive, so a caller
  // that needs them fresh has to set them.
  EXPECT_TRUE(record->frame.IsEmpty());
  EXPECT_EQ(record->titleRect, SRect(1, 2, 3, 3));
  EXPECT_EQ(record->textSize, 9);
  EXPECT_EQ(map.size(), 1u);
}

TEST_F(LayoutMapTest, OffsetMovesBothRectanglesOfEveryRecord) {
  for (Node* note : {static_cast<Node*>(&a), static_cast<Node*>(&b)}) {
    LayoutInfo* record = map.CreateFor(note);
    record->frame = SRect(10, 10, 20, 20);
    record->titleRect = SRect(10, 10, 20, 12);
    record->hoverRect = SRect(0, 0, 5, 5);
  }
  map.Offset(0, 0);
  EXPECT_EQ(map.Get(&a)->frame, SRect(10, 10, 20, 20));
  // 10 + 40000 = 40010 is past the 32767 that a signed 16-bit value holds, and 10 - 15 goes
  // negative. The hover rectangle stays where it was.
  map.Offset(-15, 40000);
  for (Node* note : {static_cast<Node*>(&a), static_cast<Node*>(&b)}) {
    EXPECT_EQ(map.Get(note)->frame, SRect(-5, 40010, 5, 40020));
    EXPECT_EQ(map.Get(note)->titleRect, SRect(-5, 40010, 5, 40012));
    EXPECT_EQ(map.Get(note)->hoverRect, SRect(0, 0, 5, 5));
  }
}

TEST_F(LayoutMapTest, UnusedAndDeletedRecordsAreDropped) {
  // Taken before the test makes a record, so the later comparisons hold whatever else is alive.
  const int live = LayoutInfo::LiveCount();
  map.CreateFor(&a)->used = true;
  map.CreateFor(&b)->used = true;
  // Marking clears the flags set above. With no layout pass to set them again, the cleanup removes
  // both entries and frees their records.
  map.MarkAllNodesUnused();
  map.CleanupUnusedEntries();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(LayoutInfo::LiveCount(), live);

  map.CreateFor(&a);
  // A null record still takes up an entry and counts in the size; Cleanup drops that entry and
  // leaves a's real record alone.
  map.Set(&b, nullptr);
  EXPECT_EQ(map.size(), 2u);
  map.Cleanup();
  EXPECT_EQ(map.size(), 1u);
  // b's entry is already gone, so this removal finds nothing to do; the next one frees a's record.
  map.Remove(&b);
  map.Remove(&a);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(LayoutInfo::LiveCount(), live);
}

TEST_F(LayoutMapTest, ACopySharesTheRecords) {
  map.CreateFor(&a);
  map.extraBounds = SRect(0, 0, 5, 5);
  map.TimelineBand(2.5);
  LayoutMap copy = map;
  map.Get(&a)->frame = SRect(1, 1, 9, 9);
  EXPECT_EQ(copy.Get(&a)->frame, SRect(1, 1, 9, 9));
  EXPECT_EQ(copy.extraBounds, SRect(0, 0, 5, 5));
  EXPECT_EQ(copy.TimelineBands(), std::vector<double>{2.5});
  map.Reset();
  // Reset blanks the record in place and does not free it: the copy still reads through the shared
  // pointer afterwards.
  EXPECT_TRUE(copy.Get(&a)->titleRect.IsEmpty());
}

// A copy finds records through its own entries: changing the table it came
// from, or assigning it another, leaves every lookup true to its own walk.
TEST_F(LayoutMapTest, LookupsFollowTheirOwnTableThroughCopiesAndChanges) {
  LayoutInfo* record = map.CreateFor(&a);
  LayoutMap copy = map;
  // Setting null and cleaning up drops the entry without freeing the record, which the copy goes
  // on using.
  map.Set(&a, nullptr);
  map.Cleanup();
  EXPECT_EQ(map.Get(&a), nullptr);
  EXPECT_EQ(copy.Get(&a), record);
  // This record lives on the stack, so no table holding it here may free it.
  LayoutInfo other;
  copy.Set(&b, &other);
  EXPECT_EQ(map.Get(&b), nullptr);
  LayoutMap assigned;
  assigned = copy;
  copy.Set(&b, nullptr);
  copy.Cleanup();
  copy.Set(&a, nullptr);
  EXPECT_EQ(assigned.Get(&b), &other);
  EXPECT_EQ(assigned.Get(&a), record);
  for (const auto& [note, found] : assigned) EXPECT_EQ(assigned.Get(note), found);
  EXPECT_EQ(assigned.size(), 2u);
  // The fixture's table gave up its entry for this record, so its Clear would no longer reach it.
  delete record;
}

TEST_F(LayoutMapTest, RecordsAskTheirNotes) {
  // A record without a note answers no to each question instead of following a null pointer.
  LayoutInfo none;
  EXPECT_FALSE(none.IsAdornment() || none.IsContainer() || none.IsSelected() || none.HasBadge());
  LayoutInfo* record = map.CreateFor(&a);
  record->note = &a;
  EXPECT_FALSE(record->HasBadge());
  a.Set("Badge", std::string("star"));
  EXPECT_TRUE(record->HasBadge());
  EXPECT_FALSE(record->IsAdornment());
  Adornment& area = world.Area("area", 5, 5, 4, 4);
  LayoutInfo* areaRecord = map.CreateFor(&area);
  areaRecord->note = &area;
  EXPECT_TRUE(areaRecord->IsAdornment());
  world.Select(a);
  EXPECT_TRUE(record->IsSelected());
}

// Part codes by rectangle: the title bar across the top of a note is 1, the rest
// 2; a selected note's handles, 6 pixels outside its right edge, are 105.
class FakeDrawing : public DrawingPolicy {
 public:
  void DrawNode(const LayoutInfo*, const SRect&, bool) override {}
  int GetPart(const LayoutInfo* record, const LayoutMap& map, const SPoint& point) override {
    if (record == nullptr) return kBackground;
    SRect handles = record->frame;
    handles.Inflate(6, 0);
    if (record->IsSelected() && !record->frame.PtInRect(point) && handles.PtInRect(point)) {
      return 105;
    }
    if (!record->frame.PtInRect(point)) return kBackground;
    return point.v < record->frame.Top() + 10 ? 1 : 2;
  }
  int BackgroundPart() const override { return kBackground; }
  // The handles' code 105 lies above the limit; background 0, title 1 and body 2 lie below it.
  bool PartIsOutsideBody(int part) const override { return part > 100; }

  static constexpr int kBackground = 0;
};

class MapItemTest : public LayoutMapTest {
 protected:
  // Resolves a point in two steps: the constructor makes a first hit from the table, then
  // ResolveConflicts settles it against the notes nearby. Both steps read the same table, so Pass
  // has to run first.
  MapItem HitAt(const SPoint& point) {
    MapItem item(point, map, &drawing, &policy, true);
    item.ResolveConflicts(point, 2, map);
    return item;
  }
  void Pass() {
    policy.Prepare(36, world.Root(), map, SRect(0, 0, 400, 300), 12);
    policy.Layout(36, world.Root(), map, SRect(0, 0, 400, 300));
  }

  FakeDrawing drawing;
  TovraMapLayoutPolicy policy{1};
};

TEST_F(MapItemTest, AContainersTitleWinsOverANoteNestedBeneathIt) {
  CNode& container = world.Make("c", nullptr, 0, 4, 4, 2);  // (2, 146, 142, 214)
  container.SetDouble("InteriorScale", 1);
  CNode& nested = world.Make("nested", &container, -2, -1, 4, 2);
  Pass();
  // A pass makes the title as large as the frame. Cutting it to rows 146 to 155 matches the ten
  // rows FakeDrawing calls part 1 and leaves the rest of the container to the nested note.
  map.Get(&container)->titleRect.SetBottom(156);
  const MapItem onTitle = HitAt(SPoint(50, 150));
  EXPECT_EQ(onTitle.note, &container);
  EXPECT_EQ(onTitle.part, 1);
  const MapItem inside = HitAt(SPoint(50, 180));
  EXPECT_EQ(inside.note, &nested);
  EXPECT_TRUE(inside.IsInside());
}

TEST_F(MapItemTest, AHandleJustOutsideASelectedNoteHitsThatNote) {
  a.SetDouble("Width", 2);
  Pass();  // a at (2, 2, 70, 34)
  // 3 pixels past the right edge at 70 and within the 6 that the handles reach, so only the
  // selection decides between background and part 105.
  const SPoint handle(73, 20);
  EXPECT_EQ(HitAt(handle).record, nullptr);
  EXPECT_EQ(HitAt(handle).part, FakeDrawing::kBackground);
  world.Select(a);
  const MapItem item = HitAt(handle);
  EXPECT_EQ(item.note, &a);
  EXPECT_EQ(item.part, 105);
  EXPECT_EQ(HitAt(SPoint(300, 280)).record, nullptr);
}

}  // namespace
