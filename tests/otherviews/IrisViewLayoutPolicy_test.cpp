#include "otherviews/IrisViewLayoutPolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "mapwindow/MapWindowTest.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkManager.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The part of a drop on no note.
constexpr int kBackground = 3;

// The Iris layout over a document of the program's own format, whose notes
// have "IrisRadius" 1 and "IrisAngle" 0 unless a case sets them.
class IrisLayoutTest : public MapWindowTest {
 protected:
  ~IrisLayoutTest() override { map.Clear(); }

  Node* Under(Node* parent, const std::string& name) {
    return model->MakeNode(name, parent, parent->YoungestSon(), 0, 0);
  }
  std::vector<Node*> Children(Node* parent, int count, const std::string& stem) {
    std::vector<Node*> made;
    for (int i = 0; i < count; ++i) made.push_back(Under(parent, stem + std::to_string(i)));
    return made;
  }
  void Connect(Node* from, Node* to) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    model->Links()->Add(model->CreateLink(record));
  }
  void LayOut(Node* viewed) {
    map.MarkAllNodesUnused();
    policy.Prepare(1, viewed, map, SRect(0, 0, 800, 600), 0);
    map.CleanupUnusedEntries();
  }
  const LayoutInfo& Record(const Node* note) const {
    const LayoutInfo* info = map.Get(note);
    if (info == nullptr) throw std::logic_error("no record for " + note->Name());
    return *info;
  }
  // How far the note's anchor lies from the point it was placed from.
  double Distance(const Node* note) const {
    const LayoutInfo& r = Record(note);
    return std::hypot(r.x - r.sparePoint.h, r.y - r.sparePoint.v);
  }
  double Degrees(const Node* note) const { return Record(note).spare1 / kDegree; }

  IrisViewLayoutPolicy policy;
  LayoutMap map;
  Node* hub = Under(desk, "Hub");
};

TEST_F(IrisLayoutTest, FiveNeighboursGoRoundTheFirstRingSeventyTwoDegreesApart) {
  const std::vector<Node*> five = Children(hub, 5, "c");
  LayOut(hub);
  const double expected[] = {-90, -18, 54, 126, 198};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Degrees(five[i]), expected[i], 1e-9);
    EXPECT_NEAR(Distance(five[i]), 200, 1e-9);
    EXPECT_EQ(Record(five[i]).spare2, 200);
    // Notes on the left half lie left of their anchors.
    EXPECT_EQ(Record(five[i]).alignLeft, std::cos(expected[i] * kDegree) < 0);
  }
  EXPECT_TRUE(Record(hub).alignTop);
  EXPECT_EQ(Record(hub).x, 0);
  EXPECT_EQ(Record(hub).y, 0);
  // The centre of the viewed note's frame is its anchor's height.
  EXPECT_EQ(Record(hub).frame.Center().v, 0);
}

TEST_F(IrisLayoutTest, FurtherRingsFanOutAtMostThirtyDegreesApartAtTwoThirdsTheRadius) {
  Node* ten = Under(hub, "ten");
  Node* three = Under(hub, "three");
  const std::vector<Node*> tens = Children(ten, 10, "t");
  const std::vector<Node*> threes = Children(three, 3, "h");
  LayOut(hub);
  struct Case {
    const std::vector<Node*>& fan;
    double step;
  };
  for (const Case& c : {Case{tens, 18.0}, Case{threes, 30.0}}) {
    for (std::size_t i = 1; i < c.fan.size(); ++i) {
      EXPECT_NEAR(Degrees(c.fan[i]) - Degrees(c.fan[i - 1]), c.step, 1e-9);
      EXPECT_NEAR(Distance(c.fan[i]), 200 * 0.66, 1e-9);
    }
  }
  // "three" sits at 90 degrees, facing right (cos 90 is not below 0): its
  // fan is centred just below the horizontal to the right.
  EXPECT_NEAR(Degrees(threes[1]), 0.01 / kDegree, 1e-9);
}

TEST_F(IrisLayoutTest, ANotesOwnRadiusAndAngleMoveItWithinThreeRings) {
  const std::vector<Node*> two = Children(hub, 2, "c");
  two[0]->SetDouble("IrisRadius", 5);
  two[1]->SetDouble("IrisRadius", 0.5);
  two[1]->SetDouble("IrisAngle", 45);
  LayOut(hub);
  EXPECT_NEAR(Distance(two[0]), 600, 1e-9);
  EXPECT_NEAR(Distance(two[1]), 100, 1e-9);
  EXPECT_NEAR(Degrees(two[1]), 90 + 45, 1e-9);
}

TEST_F(IrisLayoutTest, ANoteBothChildAndLinkedIsPlacedOnceButTakesTwoSteps) {
  Node* a = Under(hub, "a");
  Node* b = Under(hub, "b");
  Node* c = Under(hub, "c");
  Connect(hub, a);
  LayOut(hub);
  // Three distinct neighbours: 120 degrees apart, a not moved by its link.
  EXPECT_NEAR(Degrees(a), -90, 1e-9);
  EXPECT_NEAR(Degrees(b), 30, 1e-9);
  EXPECT_NEAR(Degrees(c), 150, 1e-9);
  EXPECT_EQ(map.size(), 4U);
}

TEST_F(IrisLayoutTest, LinkCyclesAndSelfLinksPlaceEachNoteOnce) {
  const std::vector<Node*> ring = Children(hub, 30, "r");
  Connect(hub, hub);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    Connect(ring[i], ring[i]);
    for (std::size_t j = 0; j < ring.size(); ++j) {
      if (i != j) Connect(ring[i], ring[j]);
    }
    Connect(ring[i], hub);
  }
  LayOut(hub);
  EXPECT_EQ(map.size(), ring.size() + 1);
  EXPECT_NEAR(Distance(ring[0]), 200, 1e-9);
}

TEST_F(IrisLayoutTest, TheParentJoinsTheFirstRingUnlessItIsTheRoot) {
  Node* child = Under(hub, "child");
  LayOut(child);
  EXPECT_NE(map.Get(hub), nullptr);
  EXPECT_NEAR(Degrees(hub), -90, 1e-9);
  // Desk, the root, is never shown; the hub's other neighbours come from
  // its own fan.
  LayOut(hub);
  EXPECT_EQ(map.Get(desk), nullptr);
}

TEST_F(IrisLayoutTest, TenThousandNeighboursShareTheRing) {
  const std::vector<Node*> many = Children(hub, 10000, "n");
  LayOut(hub);
  EXPECT_EQ(map.size(), 10001U);
  EXPECT_NEAR(Degrees(many[1]) - Degrees(many[0]), 360.0 / 10000, 1e-9);
}

TEST_F(IrisLayoutTest, TheNearestNoteIsTheOneWhoseFrameCentreIsClosest) {
  const std::vector<Node*> two = Children(hub, 2, "c");
  LayOut(hub);
  const SPoint up = Record(two[0]).frame.Center();
  EXPECT_EQ(policy.NoteNear(map, up.h, up.v - 3), two[0]);
  EXPECT_EQ(policy.NoteNear(map, 0, 0), hub);
  LayoutMap empty;
  EXPECT_EQ(policy.NoteNear(empty, 0, 0), nullptr);
}

TEST_F(IrisLayoutTest, DraggingANoteTwiceAsFarDoublesItsRadius) {
  const std::vector<Node*> two = Children(hub, 2, "c");
  LayOut(hub);
  // The first note sits straight above the hub's right edge: a drop twice
  // as high above that edge, its text's top-left at the drop point.
  const LayoutInfo& r = Record(two[0]);
  const SPoint where(r.sparePoint.h, r.sparePoint.v - 400 - r.titleRect.Height() / 2);
  policy.MoveTo(1, hub, kBackground, where, two[0], map, SRect(), false,
                false, NodeVector{});
  EXPECT_NEAR(two[0]->GetDouble("IrisRadius"), 2, 0.01);
  EXPECT_NEAR(two[0]->GetDouble("IrisAngle"), 0, 0.01);
  // A drop to its right turns it by 90 degrees.
  LayOut(hub);
  const LayoutInfo& again = Record(two[0]);
  const SPoint right(again.sparePoint.h + 400, again.sparePoint.v - again.titleRect.Height() / 2);
  policy.MoveTo(1, hub, kBackground, right, two[0], map, SRect(), false,
                false, NodeVector{});
  EXPECT_NEAR(two[0]->GetDouble("IrisAngle"), 90, 0.2);
}

TEST_F(IrisLayoutTest, DroppingANoteOnAnotherMakesItItsFirstChildAtTheStart) {
  const std::vector<Node*> two = Children(hub, 2, "c");
  Under(two[1], "older");
  two[0]->SetDouble("IrisRadius", 2.5);
  two[0]->SetDouble("IrisAngle", 30);
  LayOut(hub);
  policy.MoveTo(1, two[1], 1, SPoint(), two[0], map, SRect(), false, false, NodeVector{});
  EXPECT_EQ(two[1]->Son(), two[0]);
  EXPECT_EQ(two[0]->GetDouble("IrisRadius"), 1);
  EXPECT_EQ(two[0]->GetDouble("IrisAngle"), 0);
}

}  // namespace
