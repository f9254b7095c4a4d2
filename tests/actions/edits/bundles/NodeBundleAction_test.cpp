// The frame of the edits of a set of notes: which notes each pass visits and in
// what order, which hooks run, and that one pass delivers its notices once.
#include "actions/edits/bundles/NodeBundleAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "support/NoteWorld.h"

namespace {

// Records every hook it is given, as "<hook>" or "<hook> <note name>", and
// colours each note it does or undoes.
class Recorder : public NodeBundleAction {
 public:
  // The attribute kind and the third argument are the same for every Recorder, so the tests differ
  // only in the notes given and in whether aliases are kept.
  Recorder(const NodeVector& notes, bool keepAliases)
      : NodeBundleAction(notes, kAttribute, false, keepAliases) {}

  std::vector<std::string> calls;
  // The note whose DoOne fails.
  const Node* failOn = nullptr;

 protected:
  void DoOne(Node* note) override {
    // The throw comes before the record and the colour, so the failing note leaves no entry in
    // calls and no change: with failOn at b, calls ends at "DoOne a".
    if (note == failOn) throw Failure::Code(kAssertionFailed, "told to fail");
    calls.push_back("DoOne " + note->Name());
    // A real change to the note is what the delivery tests look for; with a hook that only
    // recorded its call, there would be no change to give notice of.
    note->Set("Color", "#0000ff");
  }
  void UndoOne(Node* note) override {
    calls.push_back("UndoOne " + note->Name());
    note->Set("Color", "#00ff00");
  }
  void StartDo() override { calls.push_back("StartDo"); }
  void StartUndo() override { calls.push_back("StartUndo"); }
  void FinishDo() override { calls.push_back("FinishDo"); }
  void FinishUndo() override { calls.push_back("FinishUndo"); }
};

using Calls = std::vector<std::string>;

class BundleFrameTest : public testing::Test {
 protected:
  // Must stay declared before the notes: members are initialised in this order, and a, b and c are
  // made through it.
  NoteWorld world;
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  CNode& c = world.Make("c");
};

TEST_F(BundleFrameTest, BothPassesVisitTheNotesInTheGivenOrderBetweenTheStartAndFinishHooks) {
  AliasNode& alias = world.MakeAlias(a);
  struct Case {
    const char* what;
    NodeVector notes;
    bool keepAliases;
    Calls visited;
  };
  // An alias shows its original's name, so "a" in a visited list cannot tell the two apart; the
  // check after the loop on Notes() does that for a kept alias.
  const Case cases[] = {
      {"given order", NodeVector({&c, &a, &b}), false, {"c", "a", "b"}},
      {"a note twice", NodeVector({&a, &b, &a}), false, {"a", "b", "a"}},
      {"an alias becomes its original", NodeVector({&alias, &a}), false, {"a", "a"}},
      {"an alias kept", NodeVector({&alias, &b}), true, {"a", "b"}},
  };
  for (const Case& test : cases) {
    Recorder action(test.notes, test.keepAliases);
    EXPECT_EQ(action.GetDocument(), &world.model) << test.what;
    action.Redo();
    action.Undo();
    Calls expected = {"StartDo"};
    for (const std::string& name : test.visited) expected.push_back("DoOne " + name);
    expected.push_back("FinishDo");
    expected.push_back("StartUndo");
    // Undo walks the notes forwards too, not in reverse: for c, a, b the undo entries are again c,
    // a, b.
    for (const std::string& name : test.visited) expected.push_back("UndoOne " + name);
    expected.push_back("FinishUndo");
    EXPECT_EQ(action.calls, expected) << test.what;
  }
  // The kept alias is the alias itself (an alias shows its original's name).
  Recorder kept(NodeVector({&alias}), true);
  EXPECT_EQ(kept.Notes().at(0), &alias);
}

TEST_F(BundleFrameTest, AnEmptySetCallsNoHookAndHasNoDocument) {
  Recorder action(NodeVector(), false);
  EXPECT_EQ(action.GetDocument(), nullptr);
  action.Redo();
  // The done flag follows Redo and Undo even when there is no note to visit and no hook has run.
  EXPECT_TRUE(action.IsDone());
  action.Undo();
  EXPECT_FALSE(action.IsDone());
  EXPECT_TRUE(action.calls.empty());
}

TEST_F(BundleFrameTest, ANoteThatLeftTheDocumentIsPassedOverButTheHooksStillRun) {
  Recorder action(NodeVector({&a, &b, &c}), false);
  // The action already holds b when it is hidden, so b has to be passed over when the pass runs,
  // not when the set is built.
  world.Hide(b);
  action.Redo();
  EXPECT_EQ(action.calls, (Calls{"StartDo", "DoOne a", "DoOne c", "FinishDo"}));
}

TEST_F(BundleFrameTest, OnePassDeliversItsNoticesOnceWhateverTheNumberOfNotes) {
  Recorder action(NodeVector({&a, &b, &c}), false);
  // Empties what was delivered before, so that the count below is that of Redo alone.
  world.TakeDeliveries();
  action.Redo();
  const std::vector<std::string> deliveries = world.TakeDeliveries();
  ASSERT_EQ(deliveries.size(), 1u);
  for (const char* name : {"a:", "b:", "c:"}) {
    EXPECT_NE(deliveries[0].find(name), std::string::npos) << deliveries[0];
  }
}

TEST_F(BundleFrameTest, AFailingHookEndsThePassLeavesTheDoneFlagAndDeliversWhatChanged) {
  Recorder action(NodeVector({&a, &b, &c}), false);
  action.failOn = &b;
  world.TakeDeliveries();
  EXPECT_THROW(action.Redo(), Failure);
  EXPECT_FALSE(action.IsDone());
  // The failure skips both the visit to c and FinishDo, yet the change already made to a is still
  // delivered, in one notice that does not name c.
  EXPECT_EQ(action.calls, (Calls{"StartDo", "DoOne a"}));
  const std::vector<std::string> deliveries = world.TakeDeliveries();
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_NE(deliveries[0].find("a:"), std::string::npos);
  EXPECT_EQ(deliveries[0].find("c:"), std::string::npos);
}

}  // namespace
