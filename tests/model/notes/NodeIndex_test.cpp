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

}  // namespace
