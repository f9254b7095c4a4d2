// The outline numbers and the sort order the program's model keeps after edits:
// numbers given again from where the outline moved, and re-sorting limited to the
// notes a batch touched and those that sort, each the same as numbering and
// sorting every note. Random edits with a fixed seed on small models.
#include "model/document/Tovra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/agents/Agent.h"
#include "model/attributes/Attribute.h"
#include "model/notes/AliasNode.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/notes/CNode.h"
#include "model/notes/KeyedSort.h"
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

// A note that counts how often it sorts its children (reading the attribute
// it sorts them by) and how often it is given an outline number.
class CountingNote : public CNode {
 public:
  CountingNote(const std::string& name, Node* parent)
      : CNode(name.c_str(), parent, parent->YoungestSon(), 0, 0) {}
  Attribute* SortAttribute() const override {
    ++sorts;
    return CNode::SortAttribute();
  }
  void SetOutlineOrder(std::uint32_t order) override {
    ++numbered;
    CNode::SetOutlineOrder(order);
  }
  mutable int sorts = 0;
  int numbered = 0;
};

// Boxes of notes with two notes each below them, then an agent gathering
// aliases at the end, as a document with agents is laid out.
struct Outline {
  explicit Outline(NoteWorld& world) : world(world) {
    for (int b = 0; b < 4; ++b) {
      Node& box = world.Make("box" + std::to_string(b));
      for (int n = 0; n < 3; ++n) {
        Node& note = world.Make("n" + std::to_string(b) + std::to_string(n), &box);
        world.Make("x", &note);
        world.Make("y", &note);
      }
    }
    agent = &world.MakeAgent("agent");
    Alias(*Named("n00"));
    Alias(*Named("n21"));
  }
  Node* Named(const std::string& name) const {
    for (Node* note = world.Root(); note != nullptr; note = note->Next()) {
      if (note->Name() == name) return note;
    }
    return nullptr;
  }
  Node& Alias(Node& original) const {
    return *AliasNode::CreateFor(&original, agent, agent->YoungestSon(), 0, 0, false);
  }
  NoteWorld& world;
  Node* agent = nullptr;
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

// Each kind of edit, alone or several before the numbers are given again.
TEST(TovraOutlineOrderTest, NumbersAfterEachKindOfEditMatchAWalk) {
  struct Case {
    const char* name;
    void (*edit)(Outline&);
  };
  const Case cases[] = {
      {"alias made last", [](Outline& o) { o.Alias(*o.Named("n32")); }},
      {"alias made deep", [](Outline& o) { AliasNode::CreateFor(o.Named("n12")->Son()); }},
      {"alias made first",
       [](Outline& o) {
         AliasNode::CreateFor(o.Named("n30"), o.world.Root(), nullptr, 0, 0, false);
       }},
      {"alias destroyed", [](Outline& o) { delete o.agent->Son(); }},
      {"alias hidden", [](Outline& o) { o.world.Hide(*o.agent->YoungestSon()); }},
      {"note moved later", [](Outline& o) { o.Named("n01")->DoMoveTo(o.Named("box3"), nullptr); }},
      {"note moved earlier",
       [](Outline& o) { o.Named("n31")->DoMoveTo(o.Named("n00"), o.Named("n00")->Son()); }},
      {"box sorted anew",
       [](Outline& o) {
         Node* box = o.Named("box1");
         box->Set("Sort", std::string("Name"));
         box->SetBoolean("SortBackward", true);
         box->SortNow();
       }},
      {"key of a sorted child changed",
       [](Outline& o) {
         Node* box = o.Named("box2");
         box->Set("Sort", std::string("Name"));
         box->SortNow();
         o.world.model.UpdateOutlineOrder();
         o.Named("n20")->SetName("z");
         box->SortNow();
       }},
      {"note destroyed with its notes", [](Outline& o) { delete o.Named("n11"); }},
      {"note destroyed, another made elsewhere",
       [](Outline& o) {
         delete o.Named("n22");
         o.world.Make("new", o.Named("n02"));
         o.world.Make("new", o.agent);
       }},
      {"box hidden", [](Outline& o) { o.world.Hide(*o.Named("box0")); }},
      {"edits late, then early",
       [](Outline& o) {
         o.Alias(*o.Named("n10"));
         o.world.Make("late", o.Named("n31"));
         o.Named("n01")->DoMoveTo(o.world.Root(), nullptr);
       }},
  };
  for (const Case& c : cases) {
    NoteWorld world;
    Outline outline(world);
    world.model.UpdateOutlineOrder();
    c.edit(outline);
    world.model.UpdateOutlineOrder();
    EXPECT_EQ(OutOfStep(world.Root()), "") << c.name;
  }
}

// Random batches of edits of every kind between numberings, each compared with
// a walk.
TEST(TovraOutlineOrderTest, NumbersFollowRandomBatchesOfEdits) {
  NoteWorld world;
  std::mt19937 random(4711);
  // A note of the outline: destroying one takes its subtree and its aliases.
  const auto any = [&]() -> Node* {
    std::vector<Node*> notes;
    for (Node* note = world.Root(); note != nullptr; note = note->Next()) notes.push_back(note);
    return notes[random() % notes.size()];
  };
  for (int batch = 0; batch < 200; ++batch) {
    for (int edit = 0, edits = int(random() % 4); edit < edits; ++edit) {
      Node* note = any();
      Node* target = any();
      switch (random() % 6) {
        case 0:
        case 1:
          if (!note->IsAlias()) world.Make("n" + std::to_string(batch), note);
          break;
        case 2:
          if (note != world.Root() && !note->IsAlias()) AliasNode::CreateFor(note);
          break;
        case 3:
          if (note != world.Root() && !target->IsAlias() && !target->IsDescendedFrom(note)) {
            note->DoMoveTo(target, target->YoungestSon());
          }
          break;
        case 4:
          note->Set("Sort", std::string("Name"));
          target->SetName("m" + std::to_string(random() % 20));
          if (target->Father() != nullptr) target->Father()->SortNow();
          break;
        case 5:
          if (note != world.Root()) delete note;
          break;
      }
    }
    world.model.UpdateOutlineOrder();
    ASSERT_EQ(OutOfStep(world.Root()), "") << "after batch " << batch;
  }
}

// An alias gathered at the end of a document numbers the agent's notes again,
// not the notes before it.
TEST(TovraOutlineOrderTest, AnAliasMadeLastNumbersOnlyWhatFollowsItsContainer) {
  NoteWorld world;
  std::vector<CountingNote*> counted;
  for (int b = 0; b < 30; ++b) {
    auto* box = new CountingNote("box" + std::to_string(b), world.Root());
    counted.push_back(box);
    for (int n = 0; n < 10; ++n) counted.push_back(new CountingNote("n", box));
  }
  auto* agent = new CountingNote("agent", world.Root());
  counted.push_back(agent);
  world.model.UpdateOutlineOrder();
  for (CountingNote* note : counted) note->numbered = 0;
  AliasNode::CreateFor(counted[5], agent, agent->YoungestSon(), 0, 0, false);
  world.model.UpdateOutlineOrder();
  int numbered = 0;
  for (CountingNote* note : counted) numbered += note->numbered;
  EXPECT_EQ(numbered, 1);
  EXPECT_EQ(agent->numbered, 1);
  EXPECT_EQ(OutOfStep(world.Root()), "");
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

namespace {

// A container whose re-sort finds its children in order tells the views
// nothing; one whose order changed is told of its structure.
TEST(TovraSortingTest, OnlyAContainerWhoseOrderChangedIsToldOfIt) {
  NoteWorld world;
  Node& kept = world.Make("kept");
  world.Make("a", &kept);
  Node& late = world.Make("b", &kept);
  Node& moved = world.Make("moved");
  world.Make("c", &moved);
  Node& first = world.Make("d", &moved);
  for (Node* box : {&kept, &moved}) box->Set("Sort", std::string("Name"));
  world.Root()->Changed(kChangeDisplay);
  world.model.SortTouchedOnly(true);
  world.view.notices.clear();
  {
    const StChanges batch(&world.model);
    late.SetName("bb");
    first.SetName("a");
  }
  EXPECT_EQ(Shape(&moved), "moved(a c)");
  EXPECT_EQ(Shape(&kept), "kept(a bb)");
  const auto structure = [&](const Node& note) {
    const std::vector<ChangeMask> masks = world.view.For(&note);
    return std::count_if(masks.begin(), masks.end(),
                         [](ChangeMask mask) { return (mask & kChangeStructure) != 0; });
  };
  EXPECT_EQ(structure(moved), 1);
  EXPECT_EQ(structure(kept), 0);
}

}  // namespace

namespace {

// Notes as the sort keys see them: names with case, numbers and ties.
const char* const kNames[] = {"alpha", "Alpha", "alpha 2", "alpha 10", "Beta", "beta",
                              "10",    "9",     "",        "zeta z",   "Zeta a"};
// What a container may sort by: stored values of each type, the name, worked
// out values, a name no definition has, and nothing.
const char* const kSorts[] = {"Name", "Rank",     "Label",      "Due",     "Done", "Tint",
                              "",     "Missing",  "ChildCount", "OutlineOrder"};
const char* const kTransforms[] = {"", "lowercase", "case-insensitive", "last word",
                                   "original note", "case-sensitive"};

// One document of the differential test below, and the notes it made, in the
// order made, so that the same index names the same note in both.
struct SortedWorld {
  SortedWorld() {
    world.Define("Rank", Value::kNumber);
    world.Define("Label", Value::kText);
    world.Define("Due", Value::kDate);
    world.Define("Done", Value::kBoolean);
    world.Define("Tint", Value::kColor);
  }
  void Add(Node* note) { notes.push_back(note); }
  // The tree with each note as its index.
  std::string Shape(const Node* note) const {
    const auto found = std::find(notes.begin(), notes.end(), note);
    std::string out = std::to_string(found - notes.begin());
    if (note->Son() == nullptr) return out;
    out += "(";
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      out += (child == note->Son() ? "" : " ") + Shape(child);
    }
    return out + ")";
  }

  NoteWorld world;
  std::vector<Node*> notes;
  std::vector<Node*> containers;
  std::vector<Node*> prototypes;
  Agent* agent = nullptr;
  // Where the agent's next alias goes, as its slices place them.
  Node* lastMade = nullptr;
};

// Draws the same random choices for both documents.
class Draw {
 public:
  explicit Draw(unsigned seed) : random_(seed) {}
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  bool Chance(unsigned percent) { return random_() % 100 < percent; }

 private:
  std::mt19937 random_;
};

// Sets one stored value the sorts may read, drawn from few values so that
// keys tie; some are removed again.
void SetKey(Node* note, std::size_t which, std::size_t value) {
  switch (which) {
    case 0:
      note->SetName(kNames[value % std::size(kNames)]);
      break;
    case 1:
      note->SetLong("Rank", long(value % 5) - 2);
      break;
    case 2:
      note->Set("Label", std::string(kNames[value % std::size(kNames)]));
      break;
    case 3:
      note->Set("Due", std::string(value % 2 ? "1/2/2020" : "3/4/2021"));
      break;
    case 4:
      note->SetBoolean("Done", value % 2 == 0);
      break;
    case 5:
      note->Set("Tint", std::string(value % 2 ? "red" : "#00ff00"));
      break;
    default:
      note->Remove(kSorts[1 + value % 5]);
      break;
  }
}

// The sort settings of a container or a prototype, each set without a notice
// as an action sets them.
void SetSortSetting(Node* note, std::size_t which, std::size_t value) {
  switch (which) {
    case 0:
      note->Set("Sort", std::string(kSorts[value % std::size(kSorts)]));
      break;
    case 1:
      note->SetBoolean("SortBackward", value % 2 == 0);
      break;
    case 2:
      note->Set("SortAlso", std::string(kSorts[value % std::size(kSorts)]));
      break;
    case 3:
      note->SetBoolean("SortBackwardAlso", value % 2 == 0);
      break;
    case 4:
      note->Set("SortTransform", std::string(kTransforms[value % std::size(kTransforms)]));
      break;
    case 5:
      note->Set("SortAlsoTransform", std::string(kTransforms[value % std::size(kTransforms)]));
      break;
    default:
      note->Remove("Sort");
      break;
  }
}

// Containers, two prototypes lending sort settings, an agent gathering
// aliases, and notes with varied keys in each container.
void Build(SortedWorld& side, Draw& draw) {
  NoteWorld& world = side.world;
  side.Add(world.Root());
  for (int p = 0; p < 2; ++p) {
    Node& prototype = world.Make("proto" + std::to_string(p));
    prototype.SetBoolean("IsPrototype", true);
    side.Add(&prototype);
    side.prototypes.push_back(&prototype);
  }
  for (int c = 0; c < 4; ++c) {
    Node& container = world.Make("box" + std::to_string(c));
    side.Add(&container);
    side.containers.push_back(&container);
  }
  side.agent = &world.MakeAgent("agent");
  side.Add(side.agent);
  side.containers.push_back(side.agent);
  for (int n = 0; n < 24; ++n) {
    Node* parent = side.containers[n % 4];
    Node& note = world.Make("n", parent);
    side.Add(&note);
  }
}

// The same steps, drawn once, done in both documents.
void BuildSettings(SortedWorld (&sides)[2], Draw& draw) {
  const std::size_t count = sides[0].notes.size();
  for (std::size_t i = 1; i < count; ++i) {
    const std::size_t values[] = {draw.Below(99), draw.Below(99), draw.Below(99)};
    const std::size_t keys = 1 + draw.Below(4);
    const bool inherits = draw.Chance(30);
    for (SortedWorld& side : sides) {
      Node* note = side.notes[i];
      for (std::size_t k = 0; k < keys; ++k) SetKey(note, (k + values[0]) % 6, values[k % 3]);
      // Some of the sorted notes read the keys they lack from a prototype.
      if (inherits && note->Father() != nullptr && note->Father() != side.world.Root()) {
        static_cast<CNode*>(note)->SetPrototype(side.prototypes[i % 2], false);
      }
    }
  }
  for (std::size_t c = 0; c < sides[0].containers.size() + 2; ++c) {
    const std::size_t which = draw.Below(6), value = draw.Below(99);
    const std::size_t sortValue = draw.Below(99);
    for (SortedWorld& side : sides) {
      Node* note = c < side.containers.size() ? side.containers[c]
                                              : side.prototypes[c - side.containers.size()];
      SetSortSetting(note, 0, sortValue);
      SetSortSetting(note, which, value);
    }
  }
}

// One random edit, the same in both documents.
void Edit(SortedWorld (&sides)[2], Draw& draw) {
  const std::size_t kind = draw.Below(18);
  const std::size_t which = draw.Below(sides[0].notes.size());
  const std::size_t other = draw.Below(sides[0].notes.size());
  const std::size_t key = draw.Below(7), value = draw.Below(99), count = 1 + draw.Below(6);
  std::vector<std::size_t> originals;
  for (std::size_t i = 0; i < count; ++i) originals.push_back(draw.Below(sides[0].notes.size()));
  const std::size_t after = draw.Below(50);
  // One of the notes made last, most often new since the last re-sort.
  const std::size_t recent = sides[0].notes.size() - 1 - draw.Below(std::min<std::size_t>(6, sides[0].notes.size() - 1));
  for (SortedWorld& side : sides) {
    NoteWorld& world = side.world;
    Node* note = side.notes[which];
    Node* target = side.notes[other];
    // Settings and prototypes go mostly to the containers.
    Node* container = after % 3 == 0 ? note : side.containers[after % side.containers.size()];
    const bool plain = note != world.Root() && !note->IsAlias() && note != side.agent &&
                       !note->GetBoolean("IsPrototype") && !note->IsHidden();
    switch (kind) {
      case 0:
      case 1: {
        // An agent's slice: aliases made one after another from where the
        // last one went, as Agent::MakeAliases makes them.
        if (side.lastMade != nullptr && side.lastMade->Father() != side.agent) {
          side.lastMade = nullptr;
        }
        if (after < 10) side.lastMade = side.agent->YoungestSon();
        for (std::size_t i : originals) {
          Node* original = side.notes[i];
          if (original == world.Root() || original->IsAlias() || original == side.agent ||
              original->IsHidden()) {
            continue;
          }
          Node* alias = AliasNode::CreateFor(original, side.agent, side.lastMade, 0, 0, false);
          side.Add(alias);
          side.lastMade = alias;
        }
        break;
      }
      case 2:
        SetKey(note, key, value);
        break;
      case 3:
        if (!container->IsAlias()) SetSortSetting(container, key % 3 == 0 ? 0 : key, value);
        break;
      case 4:
        SetSortSetting(side.prototypes[value % 2], key, value);
        break;
      case 5:
        if (container != world.Root() && !container->IsAlias() &&
            !container->GetBoolean("IsPrototype")) {
          static_cast<CNode*>(container)->SetPrototype(
              value % 3 == 0 ? nullptr : side.prototypes[value % 2], false);
        }
        break;
      case 6: {
        Node* parent = side.containers[value % side.containers.size()];
        side.Add(&world.Make(kNames[value % std::size(kNames)], parent));
        SetKey(side.notes.back(), key, value);
        break;
      }
      case 7:
        if (plain && !target->IsAlias() && !target->IsHidden() && !target->IsDescendedFrom(note)) {
          Node* last = target->YoungestSon();
          note->DoMoveTo(target, value % 2 && last != note ? last : nullptr);
        }
        break;
      case 8:
        world.Get(kSorts[1 + value % 5])->SetDefault(std::string(value % 2 ? "1" : "0"));
        break;
      case 9:
        // A setting announced with the note, as the editors announce theirs.
        if (!container->IsAlias()) {
          SetSortSetting(container, key, value);
          container->Changed(kChangeDisplay);
        }
        break;
      case 10:
        world.model.UpdateOutlineOrder();
        break;
      case 11:
        // A key of a note made lately: its own, or its original's for an
        // alias, whose older aliases read it.
        SetKey(side.notes[recent], key, value);
        break;
      case 12: {
        // A new note that lends an older one its values, then changes them.
        Node& lender = world.Make(kNames[value % std::size(kNames)],
                                  side.containers[value % side.containers.size()]);
        lender.SetBoolean("IsPrototype", true);
        side.Add(&lender);
        if (plain) static_cast<CNode*>(note)->SetPrototype(&lender, false);
        SetKey(&lender, key, value);
        break;
      }
      case 13: {
        // A new note with an alias in a container, then its key changed.
        if (!plain || note->IsHidden()) break;
        Node* parent = side.containers[value % side.containers.size()];
        side.Add(AliasNode::CreateFor(note, parent, value % 2 ? parent->YoungestSon() : nullptr, 0,
                                      0, false));
        SetKey(note, key, value);
        break;
      }
      case 14:
        // A note deleted, with what is below it and its aliases; a
        // prototype too.
        if (note != world.Root() && !note->IsAlias() &&
            std::find(side.containers.begin(), side.containers.end(), note) ==
                side.containers.end()) {
          note->Hide(true);
        }
        break;
      case 15:
        // A deleted note put back, as Undo puts it.
        if (note->IsHidden() && note->Father() == nullptr && !target->IsHidden() &&
            !target->IsAlias() && target != note && !target->IsDescendedFrom(note)) {
          note->DoMoveToInternal(target, target->YoungestSon(), 0, 0);
          note->Hide(false);
        }
        break;
      case 16: {
        // A note registered again, new to the document while its aliases and
        // the notes it lends values to are not, then its key changed.
        Node* again = after % 2 ? note : side.prototypes[value % 2];
        if (again != world.Root() && !again->IsHidden()) {
          static_cast<CNode*>(again)->SetID(again->GetID());
          SetKey(again->GetOriginal(), key, value);
        }
        break;
      }
      default:
        if (note->IsAlias() && note->Son() == nullptr) {
          side.notes[which] = world.Root();
          if (side.lastMade == note) side.lastMade = nullptr;
          delete note;
        }
        break;
    }
  }
}

// Deletes the notes deleted and not put back, which the tree no longer holds,
// as Undo lets them go: the aliases first, as an original takes its own.
void LetDeletedGo(SortedWorld& side) {
  std::vector<Node*> gone;
  for (Node* note : side.notes) {
    if (note->IsHidden() && note->Father() == nullptr &&
        std::find(gone.begin(), gone.end(), note) == gone.end()) {
      gone.push_back(note);
    }
  }
  std::stable_partition(gone.begin(), gone.end(), [](const Node* note) { return note->IsAlias(); });
  for (Node* note : gone) delete note;
}

// The same random batches in two documents: one re-sorts every note after
// each, the other only what the batch touched, from the orders it kept; their
// trees stay the same. Every value the order reads varies: the sort attribute
// (stored values of each type, the name, worked out values, none) and its
// direction, the second attribute and its direction, both transforms, each
// set on the container or lent by a prototype, without a notice as an action
// sets it; the keys, tied and with case and numbers; the agent's aliases,
// added slice by slice where its last one went, sorted by outline order when
// it names no sort, with the outline numbered at random between edits;
// definitions' defaults; notes made, renamed, moved, deleted with their
// aliases and put back; notes new since the last re-sort whose keys change,
// among them new notes that lend an older note their values and new notes
// with aliases elsewhere; prototypes deleted and put back. Some batches raise
// no notice that sorts, and their edits wait for a later one.
TEST(TovraSortingTest, KeptOrdersAfterRandomSlicesAndEditsMatchResortingEveryNote) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SortedWorld sides[2];
    Draw draw(seed);
    for (SortedWorld& side : sides) Build(side, draw);
    BuildSettings(sides, draw);
    for (SortedWorld& side : sides) side.world.Root()->Changed(kChangeDisplay);
    sides[1].world.model.SortTouchedOnly(true);
    for (int batch = 0; batch < 40; ++batch) {
      const std::size_t edits = 1 + draw.Below(4);
      const bool sorts = draw.Chance(80);
      {
        const StChanges every(&sides[0].world.model);
        const StChanges kept(&sides[1].world.model);
        for (std::size_t e = 0; e < edits; ++e) Edit(sides, draw);
        if (sorts) {
          for (SortedWorld& side : sides) side.world.model.AddChange(side.world.Root(), kChangeDisplay);
        }
      }
      ASSERT_EQ(sides[1].Shape(sides[1].world.Root()), sides[0].Shape(sides[0].world.Root()))
          << "seed " << seed << ", batch " << batch;
    }
    for (SortedWorld& side : sides) LetDeletedGo(side);
  }
}

}  // namespace

namespace {

// A note that counts the reads of one attribute of its own.
class RankedNote : public CNode {
 public:
  RankedNote(const std::string& name, Node* parent, Node* after)
      : CNode(name.c_str(), parent, after, 0, 0) {}
  const Value* DoGet(const Attribute* attribute) const override {
    if (attribute->Name() == counted) ++reads;
    return CNode::DoGet(attribute);
  }
  static inline std::string counted;
  static inline int reads = 0;
};

// An agents' slice that adds a few aliases to an agent of a thousand reads
// the keys of the new aliases and of about log n others, not of every child:
// sorted by a stored value, by the name (each new alias's own name set as it
// is made), and by outline order (the agent's own sort; its second key counted),
// with the outline numbered before the slice as a slice in the program
// numbers it. The order is the whole sort's, ties kept in place.
TEST(TovraSortingTest, ASliceAddingAFewAliasesReadsTheKeysOfAboutWhatItAdded) {
  const struct Case {
    const char* sort;
    const char* also;
    const char* counted;
  } cases[] = {{"Rank", "", "Rank"}, {"Name", "", "Name"}, {"", "Rank", "Rank"}};
  for (const Case& c : cases) {
    NoteWorld world;
    world.Define("Rank", Value::kNumber);
    Agent& agent = world.MakeAgent("agent");
    std::vector<Node*> originals;
    {
      const StChanges making(&world.model);
      Node& notes = world.Make("notes");
      const long added[] = {-1, 250, 250, 499, 700};
      for (int i = 0; i < 1005; ++i) {
        const int rank = i < 1000 ? (i * 7919) % 500 : int(added[i - 1000]);
        originals.push_back(
            new RankedNote("n" + std::to_string(rank), &notes, notes.YoungestSon()));
        originals.back()->SetLong("Rank", rank);
      }
      for (int i = 0; i < 1000; ++i) {
        AliasNode::CreateFor(originals[i], &agent, agent.YoungestSon(), 0, 0, false);
      }
      agent.Set("Sort", std::string(c.sort));
      agent.Set("SortAlso", std::string(c.also));
    }
    world.model.SortTouchedOnly(true);
    world.model.UpdateOutlineOrder();
    std::vector<Node*> expected;
    RankedNote::counted = c.counted;
    RankedNote::reads = 0;
    {
      const StChanges slice(&world.model);
      Node* after = ChildrenInOrder(&agent)[350];
      for (int i = 1000; i < 1005; ++i) {
        after = AliasNode::CreateFor(originals[i], &agent, after, 0, 0, false);
      }
      expected = ChildrenInOrder(&agent);
    }
    EXPECT_LT(RankedNote::reads, 200) << c.sort;
    const std::unique_ptr<AttributeValueComparator> order =
        AttributeValueComparator::ForChildrenOf(agent);
    order->Sort(expected);
    EXPECT_EQ(ChildrenInOrder(&agent), expected) << c.sort;
  }
}

}  // namespace

namespace {

// Edits of a note new since the last re-sort change no kept order, unless an
// older note reads its values: its alias, or a note it lends them to. Each
// row re-registers the original or the prototype of a sorted child (new to
// the document again, as reading a duplicate identity makes it), changes its
// "Rank" and expects the order every note's whole sort gives.
TEST(TovraSortingTest, AnOlderNoteReadingANewOnesValuesIsSortedAgain) {
  const char* const rows[] = {"alias", "prototype"};
  for (const std::string row : rows) {
    NoteWorld world;
    world.Define("Rank", Value::kNumber);
    Node& box = world.Make("box");
    Node& elsewhere = world.Make("elsewhere");
    Node& lender = world.Make("lender", &elsewhere);
    lender.SetBoolean("IsPrototype", true);
    lender.SetLong("Rank", 1);
    for (long rank : {2, 3, 4}) world.Make("n", &box).SetLong("Rank", rank);
    Node* reader = nullptr;
    if (row == "alias") {
      reader = AliasNode::CreateFor(&lender, &box, nullptr, 0, 0, false);
    } else {
      reader = &world.Make("instance", &box);
      static_cast<CNode*>(reader)->SetPrototype(&lender, false);
    }
    box.Set("Sort", std::string("Rank"));
    world.Root()->Changed(kChangeDisplay);
    world.model.SortTouchedOnly(true);
    ASSERT_EQ(box.Son(), reader) << row;
    {
      const StChanges batch(&world.model);
      static_cast<CNode*>(&lender)->SetID(lender.GetID());
      lender.SetLong("Rank", 9);
      // A notice that re-sorts, as a display edit raises.
      world.model.AddChange(world.Root(), kChangeDisplay);
    }
    EXPECT_EQ(box.YoungestSon(), reader) << row;
  }
}

}  // namespace

namespace {

// Aliases an agent made since the outline was last numbered share one number:
// its outline order ties them, and its second key orders them, again after
// that key changes.
TEST(TovraSortingTest, AliasesOfOneOutlineNumberFollowTheSecondKey) {
  NoteWorld world;
  world.Define("Rank", Value::kNumber);
  Agent& agent = world.MakeAgent("agent");
  agent.Set("SortAlso", std::string("Rank"));
  Node& notes = world.Make("notes");
  std::vector<Node*> originals;
  for (long rank : {1, 2, 3}) {
    originals.push_back(&world.Make("n", &notes));
    originals.back()->SetLong("Rank", rank);
  }
  world.model.UpdateOutlineOrder();
  for (Node* original : originals) {
    AliasNode::CreateFor(original, &agent, agent.YoungestSon(), 0, 0, false);
  }
  world.Root()->Changed(kChangeDisplay);
  world.model.SortTouchedOnly(true);
  {
    const StChanges batch(&world.model);
    originals[0]->SetLong("Rank", 9);
    world.model.AddChange(world.Root(), kChangeDisplay);
  }
  std::vector<Node*> expected = ChildrenInOrder(&agent);
  AttributeValueComparator::ForChildrenOf(agent)->Sort(expected);
  EXPECT_EQ(ChildrenInOrder(&agent), expected);
  EXPECT_EQ(agent.YoungestSon()->GetOriginal(), originals[0]);
}

}  // namespace
