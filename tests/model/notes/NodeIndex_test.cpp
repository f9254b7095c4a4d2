// Finding notes by number when several share one: the first added answers
// until it goes, the creator picks among them, and removing leaves the others.
// Finding notes by name: the names read at a lookup are kept until the notes
// change, and answer as a fresh reading would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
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

// One lookup in a large document reads every name into a table. A note added,
// removed or renamed forgets the names; forgotten, they keep no table behind,
// as sweeping one slot per name at every later change would make each change
// cost as much as the document has names.
TEST(NodeIndexTest, NamesForgottenAfterALookupLeaveNoTableToSweep) {
  constexpr std::size_t kNotes = 2000;
  NoteWorld world;
  std::vector<Node*> notes;
  for (std::size_t n = 0; n < kNotes; ++n) notes.push_back(&world.MakePlain("note " + std::to_string(n)));
  Node& extra = world.MakePlain("extra");
  NodeIndex index;
  for (Node* note : notes) index.Add(note);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a note added", [&] { index.Add(&extra); }},
      {"a note removed", [&] { index.Remove(&extra); }},
      {"a note renamed", [&] { index.ForgetNames(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_EQ(index.Find("note 7"), notes[7]);
    ASSERT_GE(index.NameSlots(), kNotes) << "the lookup read every name";
    test.change();
    EXPECT_LT(index.NameSlots(), kNotes / 100);
    index.ForgetNames();
    EXPECT_LT(index.NameSlots(), kNotes / 100);
    EXPECT_EQ(index.Find("note 1999"), notes.back());
  }
}

// The names kept since the last lookup answer as an index reading the tree
// afresh does, after each kind of change: notes made before and after others of
// their name, renamed, aliased, moved ahead of their namesakes, hidden.
TEST(NodeIndexTest, KeptNamesAnswerAsAFreshReadingAfterEveryKindOfChange) {
  NoteWorld world;
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  CNode& inner = world.Make("inner", &b);
  CNode* laterDup = nullptr;
  const std::vector<std::string> names = {"a", "b", "inner", "dup", "renamed", "late"};

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"nothing yet", [] {}},
      {"a namesake made later in the outline", [&] { laterDup = &world.Make("dup"); }},
      {"a namesake made earlier in the outline", [&] { world.Make("dup", &a); }},
      {"a note renamed", [&] { inner.SetName("renamed"); }},
      {"a note renamed to a namesake's name", [&] { a.SetName("b"); }},
      {"an alias made first in the outline",
       [&] { AliasNode::CreateFor(&b, world.Root(), nullptr, 0, 0, false); }},
      {"a note made last", [&] { world.Make("late"); }},
      {"a note moved ahead of its namesake", [&] { laterDup->DoMoveTo(world.Root(), nullptr); }},
      {"a note hidden", [&] { world.Hide(a); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    NodeIndex fresh;
    for (Node* note : world.model.GetAllNodes()) fresh.Add(note);
    for (const std::string& name : names) {
      EXPECT_EQ(world.model.FindNodeNamed(name), fresh.Find(name)) << name;
    }
  }
}

}  // namespace
