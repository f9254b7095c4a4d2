// Finding notes by number when several share one: the first added answers
// until it goes, the creator picks among them, and removing leaves the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/notes/NodeIndex.h"
#include "support/NoteWorld.h"

namespace {

TEST(NodeIndexTest, NotesSharingANumberAreFoundInTheOrderAdded) {
  NoteWorld world;
  Node& a = world.MakePlain("a");
  Node& b = world.MakePlain("b");
  Node& c = world.MakePlain("c");
  Node& other = world.MakePlain("other");
  a.SetID(7, "ann");
  b.SetID(7, "bob");
  c.SetID(7, "ann");
  other.SetID(8, "ann");
  NodeIndex index;
  for (Node* note : {&a, &b, &c, &other}) EXPECT_TRUE(index.Add(note));
  // A member added again stays one entry.
  EXPECT_FALSE(index.Add(&a));

  struct Case {
    const char* what;
    std::vector<Node*> removed;
    Node* byNumber;
    Node* byAnn;
    Node* byBob;
  };
  const std::vector<Case> cases = {
      {"all there", {}, &a, &a, &b},
      {"the first gone", {&a}, &b, &c, &b},
      {"a later one gone", {&b}, &a, &a, nullptr},
      {"the first two gone", {&a, &b}, &c, &c, nullptr},
      {"all gone", {&a, &b, &c}, nullptr, nullptr, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    NodeIndex trial = index;
    for (Node* note : test.removed) trial.Remove(note);
    EXPECT_EQ(trial.Find(7), test.byNumber);
    EXPECT_EQ(trial.Find(7, "ann"), test.byAnn);
    EXPECT_EQ(trial.Find(7, "bob"), test.byBob);
    EXPECT_EQ(trial.Find(7, "cy"), nullptr);
    EXPECT_EQ(trial.Find(8, "ann"), &other);
    EXPECT_EQ(trial.Find(9), nullptr);
    for (Node* note : {&a, &b, &c}) {
      const bool removed =
          std::find(test.removed.begin(), test.removed.end(), note) != test.removed.end();
      EXPECT_EQ(trial.Has(note), !removed);
    }
  }
}

// A copy, an index assigned over and a cleared one each know exactly the notes
// they were last given, and each can be filled again.
TEST(NodeIndexTest, CopiedAssignedAndClearedIndexesKnowOnlyTheirOwnNotes) {
  NoteWorld world;
  Node& a = world.MakePlain("a");
  Node& b = world.MakePlain("b");
  Node& c = world.MakePlain("c");
  a.SetID(1, "ann");
  b.SetID(2, "ann");
  c.SetID(3, "ann");
  NodeIndex index;
  index.Add(&a);
  index.Add(&b);
  NodeIndex copy = index;
  NodeIndex assigned;
  assigned.Add(&c);
  assigned = index;
  NodeIndex cleared = index;
  cleared.Clear();

  struct Case {
    const char* what;
    NodeIndex* index;
    std::vector<Node*> members;
  };
  const std::vector<Case> cases = {
      {"original", &index, {&a, &b}},
      {"copy", &copy, {&a, &b}},
      {"assigned over", &assigned, {&a, &b}},
      {"cleared", &cleared, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    for (Node* note : {&a, &b, &c}) {
      const bool member =
          std::find(test.members.begin(), test.members.end(), note) != test.members.end();
      EXPECT_EQ(test.index->Has(note), member);
      EXPECT_EQ(test.index->Find(note->GetQuennscapeID(), "ann"), member ? note : nullptr);
    }
    test.index->Add(&c);
    EXPECT_EQ(test.index->Find(3), &c);
    test.index->Remove(&a);
    EXPECT_FALSE(test.index->Has(&a));
  }
  EXPECT_TRUE(index.Has(&b)) << "changing the others left the original alone";
}

}  // namespace
