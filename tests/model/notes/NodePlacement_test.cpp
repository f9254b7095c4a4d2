/*
 * Checks where notes come to stand on a map and how they relate there: snapping to the grid,
 * reading order, free places, overlap and the adornments beneath a note. Tests build a small
 * NoteWorld with given positions and sizes, ask one note or its container, and compare the answer
 * as text or as a list of names. Table-driven cases that add siblings start from a new world,
 * because notes left from an earlier case would be obstacles in the next. The placing methods
 * return their result through x and y, which for AvoidCollision are also the wished place, so
 * those variables carry state from call to call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/notes/Node.h"
#include "support/NoteWorld.h"

namespace {

// The note placed at (x, y) with that size; adornments come made at a size of
// their own.
template <typename Note>
Note& Placed(Note& note, double x, double y, double width = 2, double height = 1) {
  // Writes the attributes one by one, without going through SetPosition() and its snapping, and
  // returns the same note so that the call can wrap the one that makes it.
  note.SetDouble("Xpos", x);
  note.SetDouble("Ypos", y);
  note.SetDouble("Width", width);
  note.SetDouble("Height", height);
  return note;
}

// Joins both coordinates into one text, so a single failed comparison shows the whole place.
std::string Place(double x, double y) {
  return std::to_string(x) + ", " + std::to_string(y);
}

// Keeps the order of the notes, which the adornment tests rely on: there the order is part of the
// answer.
std::vector<std::string> Names(const NodeVector& notes) {
  std::vector<std::string> names;
  for (Node* note : notes) names.push_back(note->Name());
  return names;
}

}  // namespace

// Values go to the nearest quarter, and halves move away from zero: 1.125 lies midway between 1
// and 1.25 and gives 1.25, -1.125 gives -1.25. The value 1e12 is four million million quarters,
// too many for a 32-bit count.
TEST(NodePlacementTest, PositionsSnapToTheQuarterGrid) {
  NoteWorld doc;
  CNode& note = doc.Make("note", nullptr, 0, 0, 2, 1);
  const std::pair<double, double> cases[] = {
      {1.125, 1.25}, {-1.125, -1.25}, {0.1, 0.0}, {0.125, 0.25}, {2.37, 2.25}, {1e12, 1e12},
  };
  for (auto [v, snapped] : cases) EXPECT_EQ(note.Grid(v), snapped) << v;
  // 10.13 is 40.52 quarters, rounded to 41, which is 10.25; 3.9 is 15.6 quarters, rounded to 16,
  // which is 4.
  note.SetPosition(10.13, 3.9);
  double x = 0, y = 0;
  note.GetPosition(x, y);
  EXPECT_EQ(Place(x, y), Place(10.25, 4.0));
}

// ComparePosition() tells where the given place lies seen from the note: 1 after it, -1 before it,
// 0 on it. The row outranks the column, so (0, 3) comes after (3, 2) although it is further left.
TEST(NodePlacementTest, ReadingOrderIsTopToBottomThenLeftToRightThenIdentity) {
  NoteWorld doc;
  CNode& a = doc.Make("a", nullptr, 3, 2, 2, 1);
  CNode& b = doc.Make("b", nullptr, 1, 2, 2, 1);
  CNode& c = doc.Make("c", nullptr, 0, 5, 2, 1);
  CNode& twin = doc.Make("twin", nullptr, 3, 2, 2, 1);
  EXPECT_EQ(a.ComparePosition(3, 2), 0);
  EXPECT_EQ(a.ComparePosition(4, 2), 1);
  EXPECT_EQ(a.ComparePosition(0, 3), 1);
  EXPECT_EQ(a.ComparePosition(2, 2), -1);
  // For a bare place, equality counts as before. A drop exactly onto a note therefore lands behind
  // it in the order.
  EXPECT_TRUE(a.IsBefore(3, 2));
  EXPECT_FALSE(a.IsBefore(2, 2));
  EXPECT_TRUE(b.IsBefore(&a));
  EXPECT_FALSE(c.IsBefore(&a));
  // The same place: the identity decides, one way only.
  EXPECT_NE(a.IsBefore(&twin), twin.IsBefore(&a));
  // Comparing identities keeps two notes at one place from each claiming to be before the other,
  // which would upset a sort.
  EXPECT_EQ(a.IsBefore(&twin), a.GetID().Compare(twin.GetID()) == 1);
  try {
    // A null note is refused with a Failure, not answered with false.
    a.IsBefore(static_cast<const Node*>(nullptr));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

// The answer is the last child, in reading order, at or before the dropped place, or null when
// there is none. The moved note itself is passed over: c dropped at the end follows b, not c.
TEST(NodePlacementTest, ADroppedNoteFollowsTheChildrenBeforeItInReadingOrder) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  CNode& a = doc.Make("a", &map, 0, 0, 2, 1);
  CNode& b = doc.Make("b", &map, 5, 0, 2, 1);
  CNode& c = doc.Make("c", &map, 0, 3, 2, 1);
  CNode& stranger = doc.Make("stranger", nullptr, 0, 0, 2, 1);
  struct Case {
    const char* what;
    const Node* note;
    double x, y;
    const Node* after;
  };
  // The fourth case depends on snapping before comparing. As given, y = -0.1 lies above a's row
  // and would yield null; snapped to (0, 0) it equals a's place and yields a.
  const Case cases[] = {
      {"top left of the map", &stranger, -1, -1, nullptr},
      {"between a and b", &stranger, 2, 0, &a},
      {"after b on the next row", &stranger, 2, 1, &b},
      {"snapped onto a's place first", &stranger, 0.1, -0.1, &a},
      {"at the end", &stranger, 9, 9, &c},
      {"the last child dropped at the end", &c, 9, 9, &b},
      {"the middle child dropped after the last", &b, 7, 5, &c},
  };
  for (const Case& test : cases) {
    // The qualified call runs Node's own version even where the class of map overrides it.
    EXPECT_EQ(map.Node::PreceedsInMap(test.note, test.x, test.y), test.after) << test.what;
  }
}

// The notes are 2 wide and 1 high, and the gap is 0.5. Left of next at 4: 4 - 2 - 0.5 = 1.5.
// Midway between (0, 0) and (4, 2) is (2, 1). Right of after at 6: 6 + 2 + 0.5 = 8.5. In the last
// case 29 + 2 + 0.5 = 31.5 runs past the row's end, so x returns to 0 and y goes below the lowest
// sibling: 4 + 1 + 0.5 = 5.5.
TEST(NodePlacementTest, APlaceBetweenNeighbours) {
  struct Case {
    const char* what;
    // Each sibling as x, y; the first two are `after` and `next` when used.
    std::vector<std::pair<double, double>> siblings;
    bool useAfter, useNext;
    std::string place;
  };
  const Case cases[] = {
      {"no neighbours", {{7, 7}, {9, 9}}, false, false, Place(0, 0)},
      {"left of next", {{0, 0}, {4, 3}}, false, true, Place(1.5, 3)},
      {"midway when next is further right", {{0, 0}, {4, 2}}, true, true, Place(2, 1)},
      {"right of after otherwise", {{6, 1}, {0, 5}}, true, true, Place(8.5, 1)},
      {"right of after within the row", {{3, 2}, {0, 0}, {10, 0}}, true, false, Place(5.5, 2)},
      {"a new row past the row's end", {{29, 2}, {0, 0}, {30, 4}}, true, false, Place(0, 5.5)},
  };
  for (const Case& test : cases) {
    NoteWorld doc;
    CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
    std::vector<CNode*> siblings;
    for (auto [x, y] : test.siblings) siblings.push_back(&doc.Make("s", &map, x, y, 2, 1));
    // Made outside the map, so it is not one of the siblings. The new-row case still has to reckon
    // with the sibling at (30, 4), which it can reach through after's container.
    CNode& note = doc.Make("note", nullptr, 0, 0, 2, 1);
    double x = -1, y = -1;
    note.FindAPlaceNear(test.useAfter ? siblings[0] : nullptr, test.useNext ? siblings[1] : nullptr,
                        x, y);
    EXPECT_EQ(Place(x, y), test.place) << test.what;
    double cx = -1, cy = -1;
    // CalculateMapPosition() must agree with FindAPlaceNear() for the same neighbours. Starting
    // from -1 shows that both results are written, even when they are 0.
    note.Node::CalculateMapPosition(&map, test.useAfter ? siblings[0] : nullptr,
                                    test.useNext ? siblings[1] : nullptr, cx, cy);
    EXPECT_EQ(Place(cx, cy), test.place) << test.what;
  }
}

// A blocked note moves to the blocker's right edge and is tested again. From 10 it goes to 14,
// then to 16; there it still covers 16.5 and moves on to 17.5. A sibling of width 0 must be passed
// as well, or the search would not advance. When x would reach 101, the place becomes the left
// edge below the lowest bottom: 6 + 1 = 7, not the 3 of the wide sibling.
TEST(NodePlacementTest, AFreePlaceIsFoundNearACrowdedSpot) {
  struct Case {
    const char* what;
    // The siblings as x, y, width, height.
    std::vector<std::vector<double>> siblings;
    double x, y;
    std::string place;
  };
  const Case cases[] = {
      {"free already", {{10, 0, 4, 1}}, 0, 0, Place(0, 0)},
      {"on a sibling 4 wide", {{10, 0, 4, 1}}, 10, 0, Place(14, 0)},
      {"past a row of crowded siblings",
       {{10, 0, 4, 1}, {14, 0, 2, 1}, {16.5, 0, 1, 1}},
       10,
       0,
       Place(17.5, 0)},
      {"past a sibling without width", {{10, 0, 0, 1}}, 9, 0, Place(10.5, 0)},
      {"touching a sibling below counts", {{0, 1, 2, 1}}, 0, 0, Place(2, 0)},
      {"touching a sibling above does not", {{0, -1, 2, 1}}, 0, 0, Place(0, 0)},
      {"too far right: below every sibling", {{0, 0, 101, 3}, {50, 6, 2, 1}}, 0, 0, Place(0, 7)},
  };
  for (const Case& test : cases) {
    NoteWorld doc;
    CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
    for (const auto& s : test.siblings) doc.Make("s", &map, s[0], s[1], s[2], s[3]);
    CNode& note = doc.Make("note", nullptr, 0, 0, 2, 1);
    // Copied from the case because AvoidCollision() changes its arguments in place.
    double x = test.x, y = test.y;
    note.AvoidCollision(&map, x, y);
    EXPECT_EQ(Place(x, y), test.place) << test.what;
  }
}

TEST(NodePlacementTest, CollisionsLeaveOutWhatDoesNotStandOnTheMap) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  Placed(doc.MakeAdornment("adornment", &map), 0, 0, 10, 10);
  // This and the adornment cover the wished place completely, so counting either as an obstacle
  // would move the note.
  doc.Make("separator", &map, 0, 0, 10, 10).SetBoolean("Separator", true);
  CNode& note = doc.Make("note", &map, 0, 0, 2, 1);
  double x = 0, y = 0;
  note.AvoidCollision(&map, x, y);
  EXPECT_EQ(Place(x, y), Place(0, 0)) << "adornments, separators and the note itself";

  CNode& blocker = doc.Make("blocker", &map, 0, 0, 4, 1);
  // Without a container there is nothing to collide with and the place stays as it was, although a
  // blocker now stands there.
  note.AvoidCollision(nullptr, x, y);
  EXPECT_EQ(Place(x, y), Place(0, 0)) << "no container";
  note.AvoidCollision(&map, x, y);
  EXPECT_EQ(Place(x, y), Place(4, 0));
  blocker.Hide(true);
  map.AddSon(&blocker);  // a hidden note left among the children
  // The call before moved x to 4, so the wished place must be put back under the hidden note for
  // the next check to mean something.
  x = y = 0;
  note.AvoidCollision(&map, x, y);
  EXPECT_EQ(Place(x, y), Place(0, 0)) << "a hidden child stops the search";
}

// An agent may hold several aliases of one original at the same spot, and these must not push each
// other away. The exception depends on the container being an agent, not on the notes being
// aliases.
TEST(NodePlacementTest, InsideAnAgentOtherAliasesOfTheSameNoteDoNotCollide) {
  NoteWorld doc;
  CNode& original = doc.Make("original", nullptr, 0, 0, 2, 1);
  Agent& agent = doc.MakeAgent("agent");
  AliasNode& first = Placed(doc.MakeAlias(original), 0, 0);
  AliasNode& second = Placed(doc.MakeAlias(original), 0, 0);
  agent.AddSon(&first);
  agent.AddSon(&second);
  double x = 0, y = 0;
  second.AvoidCollision(&agent, x, y);
  EXPECT_EQ(Place(x, y), Place(0, 0));
  // Outside an agent another alias is an obstacle like any note.
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  map.AddSon(&first);
  map.AddSon(&second);
  // x and y are still 0 from the call before. Now the other alias, 2 wide, is in the way and the
  // place moves to 2.
  second.AvoidCollision(&map, x, y);
  EXPECT_EQ(Place(x, y), Place(2, 0));
}

// The search starts at the note's right edge plus 0.5, here 0 + 2 + 0.5, and steps by half a unit
// both right and down while a sibling has that exact position: (2.5, 0), (3, 0.5), (3.5, 1).
// Overlap does not matter here; the final place still lies partly over the sibling at (3, 0.5).
TEST(NodePlacementTest, APlaceRightOfTheNoteThatNoSiblingTakes) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  CNode& note = doc.Make("note", &map, 0, 0, 2, 1);
  double x = 0, y = 0;
  note.ChoosePositionNear(x, y);
  EXPECT_EQ(Place(x, y), Place(2.5, 0));
  // Made before the sibling that blocks the first place, so a single pass over the children in
  // order would miss it. The siblings have to be looked through again after a step.
  doc.Make("taken", &map, 3, 0.5, 2, 1);
  doc.Make("taken first", &map, 2.5, 0, 2, 1);
  note.ChoosePositionNear(x, y);
  EXPECT_EQ(Place(x, y), Place(3.5, 1));
}

TEST(NodePlacementTest, MapBoundsSpanTheChildrensPositions) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  // Nines show that an empty map writes zeros into the four results instead of leaving them alone.
  double left = 9, top = 9, right = 9, bottom = 9;
  map.GetMapBounds(left, top, right, bottom);
  EXPECT_EQ(Place(left, top) + " " + Place(right, bottom), Place(0, 0) + " " + Place(0, 0));
  doc.Make("a", &map, 1, 5, 2, 1);
  doc.Make("b", &map, 3, 4, 2, 1);
  doc.Make("c", &map, 4, 6, 50, 50);
  map.GetMapBounds(left, top, right, bottom);
  // Sizes play no part: c is 50 by 50, yet right and bottom are its position, 4 and 6. The edges
  // may come from different notes, here left from a and top from b.
  EXPECT_EQ(Place(left, top) + " " + Place(right, bottom), Place(1, 4) + " " + Place(4, 6));
}

TEST(NodePlacementTest, BoxesOverlapOnTheGridOfHundredths) {
  struct Case {
    const char* what;
    double x, y, width, height;
    bool overlaps;
  };
  // Edges that meet do not overlap. At 1.99 the second box reaches one hundredth into the first,
  // which ends at 2, and 1.995 is treated alike. At 50000000 the place is 5,000,000,000
  // hundredths, beyond a 32-bit integer, so a wrapped value could report a false overlap.
  const Case cases[] = {
      {"inside", 1, 0.5, 1, 1, true},
      {"sharing the right edge", 2, 0, 2, 1, false},
      {"sharing the bottom edge", 0, 1, 2, 1, false},
      {"a hundredth inside", 1.99, 0, 2, 1, true},
      {"less than a hundredth inside", 1.995, 0, 2, 1, true},
      {"far away", 50000000, 0, 2, 1, false},
  };
  for (const Case& test : cases) {
    NoteWorld doc;
    CNode& a = doc.Make("a", nullptr, 0, 0, 2, 1);
    CNode& b = doc.Make("b", nullptr, test.x, test.y, test.width, test.height);
    EXPECT_EQ(a.Overlaps(&b), test.overlaps) << test.what;
    // Asked from both sides, since the answer must not depend on which note is asked.
    EXPECT_EQ(b.Overlaps(&a), test.overlaps) << test.what;
  }
}

TEST(NodePlacementTest, TheAdornmentsANoteLiesOn) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  Adornment& back = Placed(doc.MakeAdornment("back", &map), 0, 0, 20, 20);
  CNode& note = doc.Make("note", &map, 1, 1, 2, 1);
  Adornment& front = Placed(doc.MakeAdornment("front", &map), 0, 0, 5, 5);
  Placed(doc.MakeAdornment("far", &map), 40, 40, 5, 5);
  // The list runs from the last child to the first, so "front" leads although it was made after
  // the note. "far" is left out because the note does not lie on it. FindAdornment() picks the
  // last entry of this list.
  EXPECT_EQ(Names(note.OnAdornments()), (std::vector<std::string>{"front", "back"}));
  EXPECT_EQ(note.FindAdornment(), &back);
  // An adornment lies only on the adornments after it.
  EXPECT_EQ(Names(front.OnAdornments()), std::vector<std::string>{});
  EXPECT_EQ(Names(back.OnAdornments()), std::vector<std::string>{"front"});
  EXPECT_EQ(doc.Root()->FindAdornment(), nullptr);

  // Large enough to cover the note's coordinates, so that the different parent alone accounts for
  // the refusal.
  Adornment& elsewhere = Placed(doc.MakeAdornment("elsewhere"), 1, 1, 20, 20);
  EXPECT_FALSE(note.OnAdornment(&elsewhere)) << "different parents";
  EXPECT_FALSE(note.OnAdornment(nullptr));
  note.SetBoolean("Separator", true);
  EXPECT_FALSE(note.OnAdornment(&back)) << "a separator";
  // Undone before the next check, because as a separator the note would lie on nothing and hiding
  // "front" would prove nothing.
  note.SetBoolean("Separator", false);
  doc.Hide(front);
  EXPECT_EQ(Names(note.OnAdornments()), std::vector<std::string>{"back"});
}

// The container keeps its adornments between questions; every change to its
// sons must show in the next answer.
TEST(NodePlacementTest, TheAdornmentsLainOnFollowEveryChangeOfTheContainer) {
  NoteWorld doc;
  CNode& map = doc.Make("map");
  CNode& other = doc.Make("other");
  Adornment& a = Placed(doc.MakeAdornment("a", &map), 0, 0, 20, 20);
  CNode& note = doc.Make("note", &map, 1, 1, 2, 1);
  Adornment& b = Placed(doc.MakeAdornment("b", &map), 0, 0, 20, 20);
  // Filled by the second step and used by later ones through reference captures, so the steps work
  // only in the order given.
  Adornment* c = nullptr;
  // Sorts names in descending order: "note", "d", "a". That puts a behind d, so a no longer lies
  // on it.
  struct ByNameBackward : TreeComparison {
    bool operator()(const Tree* x, const Tree* y) const override {
      return static_cast<const Node*>(x)->Name() > static_cast<const Node*>(y)->Name();
    }
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> underNote;
    std::vector<std::string> underA;
  };
  // The changes add up, and the lists follow the child order read backward. After the copy joins,
  // the children are c, a, note, b, d: the note lies on d, b, a and c, while a lies on d and b
  // alone. The adornments share one place and size, so apart from joining or leaving, the order
  // alone changes the answers.
  const Step steps[] = {
      {"as made", [] {}, {"b", "a"}, {"b"}},
      {"an adornment made in the container",
       [&] { c = &Placed(doc.MakeAdornment("c", &map), 0, 0, 20, 20); },
       {"c", "b", "a"},
       {"c", "b"}},
      {"an adornment moved to the front", [&] { c->DoMoveToInternal(&map, nullptr, 0, 0); },
       {"b", "a", "c"}, {"b"}},
      {"a copy joins at the end",
       [&] {
         // release() gives up the unique_ptr's ownership, as AddSon() takes a plain pointer.
         // Without it the copy would be destroyed at the end of the statement while still a child.
         Node* copy = b.Clone(false).release();
         copy->SetName("d");
         map.AddSon(copy);
       },
       {"d", "b", "a", "c"},
       {"d", "b"}},
      {"an adornment hidden", [&] { doc.Hide(b); }, {"d", "a", "c"}, {"d"}},
      {"an adornment destroyed", [&] { delete c; }, {"d", "a"}, {"d"}},
      {"the sons sorted",
       [&] { map.SortChildren(TreeComparator(std::make_unique<ByNameBackward>())); },
       {"a", "d"},
       {}},
      {"an adornment moved out", [&] { a.DoMoveToInternal(&other, nullptr, 0, 0); }, {"d"}, {}},
  };
  for (const Step& step : steps) {
    step.change();
    // Asking after every step fills whatever the container keeps, so the next change meets a list
    // that would be out of date if it were not renewed.
    EXPECT_EQ(Names(note.OnAdornments()), step.underNote) << step.what;
    EXPECT_EQ(Names(a.OnAdornments()), step.underA) << step.what;
  }
}

// Smart means having a query and a priority of 0 or more: "plain" fails on the query, "off" on its
// -1. A hidden adornment is left out of both lists even when it is still a child.
TEST(NodePlacementTest, SmartAdornmentsHaveAQueryAndAPriority) {
  NoteWorld doc;
  CNode& map = doc.Make("map", nullptr, 0, 0, 2, 1);
  struct Case {
    const char* name;
    const char* query;
    const char* priority;
  };
  const Case cases[] = {
      {"plain", "", "0"},     {"smart", "$Color==\"red\"", "0"}, {"urgent", "$Lock", "3"},
      {"off", "$Lock", "-1"}, {"hidden", "$Lock", "1"},
  };
  for (const Case& test : cases) {
    Adornment& adornment = Placed(doc.MakeAdornment(test.name, &map), 0, 0);
    adornment.Set("AgentQuery", std::string(test.query));
    adornment.Set("AgentPriority", std::string(test.priority));
    if (adornment.Name() != std::string("hidden")) continue;
    adornment.Hide(true);
    map.AddSon(&adornment);  // still among the children, as the agent pass may find it
  }
  doc.Make("note", &map, 0, 0, 2, 1);
  EXPECT_EQ(Names(map.Adornments()), (std::vector<std::string>{"plain", "smart", "urgent", "off"}));
  EXPECT_EQ(Names(map.SmartAdornments()), (std::vector<std::string>{"smart", "urgent"}));
}
