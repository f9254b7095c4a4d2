// The outline numbers and the sort order the program's model keeps after edits:
// numbers given again only when the outline moved, and re-sorting limited to the
// notes a batch touched and those that sort, each the same as numbering and
// sorting every note. Random edits with a fixed seed on small models.
#include "model/document/Tovra.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "support/NoteWorld.h"

namespace {

// Every note's number against its place in a walk of the tree; the first note
// out of step, or empty.
std::string OutOfStep(const Node* root) {
  std::uint32_t place = 0;
  for (const Node* note = root; note != nullptr; note = note->Next(), ++place) {
    if (note->GetOutlineOrder() != place) {
      return note->Name() + " numbered " + std::to_string(note->GetOutlineOrder()) + " at " +
             std::to_string(place);
    }
  }
  return {};
}

// The tree as "name(child child(...))", in order.
std::string Shape(const Node* note) {
  std::string out = note->Name();
  if (note->Son() == nullptr) return out;
  out += "(";
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    out += (child == note->Son() ? "" : " ") + Shape(child);
  }
  return out + ")";
}

// A note that counts how often it is asked to sort its children.
class CountingNote : public CNode {
 public:
  CountingNote(const std::string& name, Node* parent)
      : CNode(name.c_str(), parent, parent->YoungestSon(), 0, 0) {}
  bool SortNow() override {
    ++sorts;
    return CNode::SortNow();
  }
  int sorts = 0;
};

TEST(TovraOutlineOrderTest, NumbersStandUntilTheOutlineMoves) {
  NoteWorld world;
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  world.model.UpdateOutlineOrder();
  ASSERT_EQ(OutOfStep(world.Root()), "");
  // A number nobody gives stays while nothing moved: no walk took place.
  b.SetOutlineOrder(99);
  world.model.UpdateOutlineOrder();
  EXPECT_EQ(b.GetOutlineOrder(), 99u);
  a.AddSon(&b);
  world.model.UpdateOutlineOrder();
  EXPECT_EQ(OutOfStep(world.Root()), "");
  EXPECT_EQ(b.GetOutlineOrder(), 2u);
}

// Random edits of the outline, numbered after each and compared with a walk.
TEST(TovraOutlineOrderTest, NumbersFollowRandomEditsOfTheOutline) {
  NoteWorld world;
  std::vector<Node*> notes{world.Root()};
  std::mt19937 random(97);
  const auto any = [&] { return notes[random() % notes.size()]; };
  for (int step = 0; step < 400; ++step) {
    Node* note = any();
    switch (random() % 5) {
      case 0:
      case 1:
        notes.push_back(&world.Make("n" + std::to_string(step), note));
        break;
      case 2:
        // Moves a note under another that is not below it.
        if (Node* target = any(); note != world.Root() && !target->IsDescendedFrom(note)) {
          target->AddSon(note);
        }
        break;
      case 3:
        note->Set("Sort", std::string("Name"));
        note->SortNow();
        break;
      case 4:
        note->SetName("m" + std::to_string(random() % 50));
        break;
    }
    world.model.UpdateOutlineOrder();
    ASSERT_EQ(OutOfStep(world.Root()), "") << "after step " << step;
  }
}

// The same random edits in two documents, batch by batch: one re-sorts every
// note, the other only what each batch touched; their trees stay the same.
// The edits are those the notes announce (names, moves, new children and
// aliases, sort settings) and values without notices of attributes that
// containers already sort by.
TEST(TovraSortingTest, ResortingWhatABatchTouchedMatchesResortingEveryNote) {
  NoteWorld every;
  NoteWorld touched;
  std::vector<Node*> notesOf[2] = {{every.Root()}, {touched.Root()}};
  NoteWorld* worlds[2] = {&every, &touched};
  for (NoteWorld* world : worlds) world->Define("Rank", Value::kNumber);
  touched.model.SortTouchedOnly(true);
  std::mt19937 random(1997);
  const char* sorts[] = {"Name", "Rank", "OutlineOrder", ""};
  for (int batch = 0; batch < 150; ++batch) {
    for (NoteWorld* world : worlds) world->model.UpdateOutlineOrder();
    const StChanges everyBatch(&every.model);
    const StChanges touchedBatch(&touched.model);
    for (int edit = 0; edit < 3; ++edit) {
      const std::size_t which = random() % notesOf[0].size();
      const std::size_t where = random() % notesOf[0].size();
      const unsigned kind = random() % 6;
      const std::string name = "n" + std::to_string(random() % 40);
      const long rank = long(random() % 10);
      const char* sort = sorts[random() % 4];
      for (int side = 0; side < 2; ++side) {
        std::vector<Node*>& notes = notesOf[side];
        Node* note = notes[which];
        Node* target = notes[where];
        switch (kind) {
          case 0:
            if (note->IsAlias()) break;
            notes.push_back(&worlds[side]->Make(name, note));
            notes.back()->SetLong("Rank", rank);
            break;
          case 1:
            if (note != worlds[side]->Root() && !target->IsAlias() &&
                !target->IsDescendedFrom(note)) {
              note->DoMoveTo(target, target->YoungestSon());
            }
            break;
          case 2:
            note->SetName(name);
            break;
          case 3:
            note->SetLong("Rank", rank);
            break;
          case 4:
            // A new sort announced with the note, as the edits of settings are.
            note->Set("Sort", std::string(sort));
            note->Changed(kChangeDisplay);
            break;
          case 5:
            if (note != worlds[side]->Root() && !note->IsAlias()) {
              notes.push_back(&worlds[side]->MakeAlias(*note));
            }
            break;
        }
      }
    }
    every.model.AddChange(every.Root(), kChangeDisplay);
    touched.model.AddChange(touched.Root(), kChangeDisplay);
  }
  EXPECT_EQ(Shape(touched.Root()), Shape(every.Root()));
}

TEST(TovraSortingTest, ResortingAfterABatchAsksOnlyWhatItTouchedAndTheSortingNotes) {
  NoteWorld world;
  std::vector<CountingNote*> boxes;
  for (int i = 0; i < 40; ++i) {
    auto* box = new CountingNote("box" + std::to_string(i), world.Root());
    world.Make("b", box);
    world.Make("a", box);
    boxes.push_back(box);
  }
  boxes[0]->Set("Sort", std::string("Name"));
  boxes[1]->Set("Sort", std::string("Name"));
  // A re-sort of every note asks each.
  for (CountingNote* box : boxes) box->sorts = 0;
  boxes[5]->Changed(kChangeDisplay);
  for (CountingNote* box : boxes) EXPECT_EQ(box->sorts, 1);
  for (CountingNote* box : boxes) box->sorts = 0;

  world.model.SortTouchedOnly(true);
  boxes[7]->Son()->SetName("z");
  int asked = 0;
  for (CountingNote* box : boxes) asked += box->sorts;
  // The two that sort, and the father of the renamed note.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(boxes[0]->sorts, 1);
  EXPECT_EQ(boxes[1]->sorts, 1);
  EXPECT_EQ(boxes[7]->sorts, 1);
  EXPECT_EQ(Shape(boxes[0]), "box0(a b)");
}

}  // namespace
