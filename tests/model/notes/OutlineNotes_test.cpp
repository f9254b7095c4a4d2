// The kept list of every note in outline order is the walk of the tree as it
// stands, after each kind of change to the tree.
#include "model/notes/OutlineNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/TreeComparator.h"
#include "model/notes/CNode.h"
#include "support/NoteWorld.h"

namespace {

// The casts hold only while the trees compared are Nodes, as the root's children are here.
struct ByName : TreeComparison {
  bool operator()(const Tree* a, const Tree* b) const override {
    return static_cast<const Node*>(a)->Name() < static_cast<const Node*>(b)->Name();
  }
};

std::vector<std::string> Walked(const Hypertext& model) {
  std::vector<std::string> names;
  for (Node* at = model.FirstNode(); at != nullptr; at = at->Next()) names.push_back(at->Name());
  return names;
}

std::vector<std::string> Kept(const Hypertext& model) {
  std::vector<std::string> names;
  for (Node* note : OutlineNotes::Of(model)) names.push_back(note->Name());
  return names;
}

// The changes share one world and run in table order, each starting from the tree the last one
// left. The first row changes nothing and so checks the list as first built; the second asks for
// another document's list, after which this document's own must still come back.
TEST(OutlineNotesTest, TheListIsTheWalkAfterEveryChangeOfTheTree) {
  NoteWorld world;
  NoteWorld other;
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  CNode& c = world.Make("c", &a);
  other.Make("elsewhere");
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"another document's list asked for", [&] { (void)OutlineNotes::Of(other.model); }},
      {"a note made", [&] { world.Make("d", &b); }},
      {"a note moved under another", [&] { b.DoMoveTo(&c, nullptr); }},
      {"a note moved first", [&] { world.Root()->AddFirstSon(&b); }},
      {"a note placed after another", [&] { a.AddBrother(&c); }},
      {"a note hidden", [&] { world.Hide(c); }},
      {"the notes reordered",
       [&] {
         // "0" sorts before the letters, so the sort has a note to put in front.
         world.Make("0");
         world.Root()->SortChildren(TreeComparator(std::make_unique<ByName>()));
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    change.make();
    EXPECT_EQ(Kept(world.model), Walked(world.model));
  }
  // The other document's list holds its single note, with no entry for the root and nothing from
  // the changes made in the first world.
  EXPECT_EQ(Kept(other.model), std::vector<std::string>{"elsewhere"});
}

}  // namespace
