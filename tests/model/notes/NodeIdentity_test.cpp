// Notes made empty, in place, from the earlier product's records and as copies;
// their identity and equality, the tree walks, and destruction with the subtree
// and every link that touches it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/notes/Node.h"
#include "model/records/QnsCellStruct.h"
#include "support/NotesWorld.h"

using notes_world::World;

namespace {

// A note that is an adornment, for the walks that sort adornments from the rest.
class AdornmentNote : public Node {
 public:
  using Node::Node;
  bool IsAdornment() const override { return true; }
};

double X(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  return x;
}

double Y(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  return y;
}

}  // namespace

TEST(NodeIdentityTest, AnEmptyNoteIsBlackAtTheOriginWithoutNameOrParent) {
  World world;
  std::unique_ptr<Node> note(Node::Create(&world.document));
  std::unique_ptr<Node> other(Node::Create(&world.document));

  EXPECT_EQ(note->Created(), note->Modified());
  EXPECT_FALSE(note->Created().IsNever());
  EXPECT_EQ(note->GetColor().AsString(), "#000000");
  EXPECT_EQ(X(*note), 0);
  EXPECT_EQ(Y(*note), 0);
  EXPECT_EQ(note->Name(), "");
  EXPECT_EQ(note->Father(), nullptr);
  EXPECT_FALSE(note->GetID().Equal(other->GetID()));
  EXPECT_GT(other->GetQuennscapeID(), note->GetQuennscapeID());
  EXPECT_TRUE(world.document.HasNode(note.get()));
  EXPECT_FALSE(note->IsHidden());
}

TEST(NodeIdentityTest, ANoteMadeInPlaceKeepsItsExactPosition) {
  World world;
  Node* first = Node::Create("first", world.root.get(), nullptr, 10.13, 3.9);
  EXPECT_EQ(world.root->Son(), first);
  EXPECT_EQ(first->Name(), "first");
  EXPECT_EQ(X(*first), 10.13);
  EXPECT_EQ(Y(*first), 3.9);
  EXPECT_TRUE(world.document.HasNode(first));

  Node* before = Node::Create("before", world.root.get(), nullptr, 1, 1);
  Node* after = Node::Create("after", world.root.get(), first, 2, 2);
  EXPECT_EQ(world.root->Son(), before);
  EXPECT_EQ(before->Brother(), first);
  EXPECT_EQ(first->Brother(), after);

  try {
    Node::Create("orphan", nullptr, nullptr, 0, 0);
    FAIL() << "a note in place needs a parent";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}

TEST(NodeIdentityTest, ARecordOfTheEarlierProductGivesIdentityNameScriptsPlaceAndAlignment) {
  World world;
  QnsCellStruct record;
  record.id = 4711;
  record.creator = "mac";
  record.name = "Old note";
  record.entryScript = "PL bell";
  record.x = 65536 * 3;
  record.y = 65536 * 5 / 2;
  record.flags = QnsCellStruct::kCentred | QnsCellStruct::kRightAligned;
  std::unique_ptr<Node> note(Node::Create(&world.document, &record));

  EXPECT_TRUE(note->equal(4711, "mac"));
  EXPECT_EQ(note->Name(), "Old note");
  EXPECT_EQ(note->GetString(Node::kEntryScript), "PL bell");
  EXPECT_FALSE(note->HasImmediate(Node::kExitScript));
  EXPECT_EQ(X(*note), 3);
  EXPECT_EQ(Y(*note), 2.5);
  EXPECT_EQ(note->Justification(), 1);
  EXPECT_TRUE(world.document.HasNode(note.get()));

  record.flags = QnsCellStruct::kRightAligned;
  EXPECT_EQ(std::unique_ptr<Node>(Node::Create(&world.document, &record))->Justification(), -1);
  record.flags = 0;
  EXPECT_EQ(std::unique_ptr<Node>(Node::Create(&world.document, &record))->Justification(), 0);
}

TEST(NodeIdentityTest, ACopyHasItsOwnValuesTextSoundScriptAndIdentity) {
  World world;
  Node* source = world.Add("A");
  source->SetDouble("Budget", 12);
  source->SetText("body");
  source->RequestPrototype("Later");
  const Bytes sound{1, 2, 3};
  source->GetSoundPolicy()->SetSound(&sound);
  source->GetScriptingPolicy()->SetScript(
      std::make_unique<CAppleScript>(Bytes{7, 8}, CAppleScript::kNoteMode));

  std::unique_ptr<Node> copy(source->Clone(false));
  EXPECT_EQ(copy->Name(), "A copy");
  EXPECT_FALSE(copy->GetID().Equal(source->GetID()));
  EXPECT_EQ(copy->Father(), nullptr);
  EXPECT_EQ(copy->GetText(), "body");
  EXPECT_EQ(copy->GetPrototypeRequest(), "Later");
  EXPECT_EQ(*copy->GetSoundPolicy()->GetSound(), sound);
  EXPECT_EQ(*copy->GetScriptingPolicy()->GetScript(), (Bytes{7, 8}));
  EXPECT_TRUE(world.document.HasNode(copy.get()));

  copy->SetDouble("Budget", 99);
  copy->SetText("changed");
  EXPECT_EQ(source->GetDouble("Budget"), 12);
  EXPECT_EQ(source->GetText(), "body");
}

TEST(NodeIdentityTest, ACopyWithLinksKeepsTheOutboundLinksButNotPrototypeLinks) {
  World world;
  Node* source = world.Add("source");
  Node* target = world.Add("target");
  Node* derived = world.Add("derived");
  world.MakeLink(source, target, "agree")->SetSourceStart(4);
  world.MakeLink(source, derived, "prototype");
  world.MakeLink(target, source, "back");

  std::unique_ptr<Node> copy(source->Clone(true));
  const LinkBundle outbound = world.links.ListLinksFrom(copy.get(), true);
  ASSERT_EQ(outbound.size(), 1u);
  EXPECT_EQ(outbound[0]->Name(), "agree");
  EXPECT_EQ(outbound[0]->Dest(), target);
  EXPECT_EQ(outbound[0]->GetSourceStart(), 4);
  EXPECT_TRUE(world.links.ListLinksTo(copy.get(), true).empty());
  EXPECT_EQ(world.links.ListLinksFrom(source, true).size(), 2u);

  std::unique_ptr<Node> plain(source->Clone(false));
  EXPECT_TRUE(world.links.ListLinks(plain.get(), true).empty());
}

TEST(NodeIdentityTest, ACopyWhoseLinkCannotBeCopiedIsNotMadeAndLeavesNothingBehind) {
  World world;
  Node* source = world.Add("source");
  Node* target = world.Add("target");
  world.MakeLink(source, target, "first");
  world.MakeLink(source, target, "second")->refusesCopies = true;
  const std::size_t links = world.links.size();
  const std::size_t notes = world.document.notes.size();

  try {
    source->Clone(true);
    FAIL() << "a link that cannot be copied stops the copy";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  EXPECT_EQ(world.links.size(), links);
  EXPECT_EQ(world.document.notes.size(), notes);
}

TEST(NodeIdentityTest, DestroyingANoteDestroysItsSubtreeAndEveryLinkTouchingIt) {
  World world;
  Node* outside = world.Add("outside");
  Node* gone = world.Add("gone");
  Node* child = world.Add("child", gone);
  Node* grandchild = world.Add("grandchild", child);
  world.MakeLink(outside, gone);
  world.MakeLink(grandchild, outside);
  world.MakeLink(child, grandchild);
  world.MakeLink(outside, outside);

  delete gone;
  EXPECT_EQ(world.root->Son(), outside);
  EXPECT_EQ(outside->Brother(), nullptr);
  for (const Node* note : world.document.notes) {
    EXPECT_TRUE(note == world.root.get() || note == outside);
  }
  EXPECT_EQ(world.links.size(), 1u);
}

TEST(NodeIdentityTest, IdentityAndEquality) {
  World world;
  Node* note = world.Add("note");
  Node* other = world.Add("other");
  EXPECT_TRUE(*note == *note);
  EXPECT_FALSE(*note == *other);

  note->SetID(42, "alice");
  EXPECT_TRUE(note->equal(42, "alice"));
  EXPECT_FALSE(note->equal(42, "bob"));
  const unsigned char pascal[] = {5, 'a', 'l', 'i', 'c', 'e'};
  EXPECT_TRUE(note->equal(42, pascal));
  EXPECT_EQ(note->Creator(), "alice");
  EXPECT_EQ(note->GetQuennscapeCreator(), "alice");
  EXPECT_EQ(note->GetQuennscapeID(), 42u);

  other->SetID(note->GetID());
  EXPECT_TRUE(*note == *other);

  other->Hide(true);
  EXPECT_FALSE(other->equal(*other));
  EXPECT_FALSE(note->equal(*other));
  EXPECT_FALSE(other->equal(42, "alice"));
  delete other;
}

TEST(NodeIdentityTest, AHiddenNoteRaisesNoNotices) {
  World world;
  Node* note = world.Add("note");
  note->Hide(true);
  world.recorder.notices.clear();
  note->SetDouble("Xpos", 5);
  note->Changed(kChangeDisplay);
  EXPECT_TRUE(world.recorder.notices.empty());
  delete note;
}

TEST(NodeIdentityTest, TreeWalks) {
  World world;
  Node* a = world.Add("a");
  Node* b = world.Add("b");
  Node* c = world.Add("c");
  auto* shape = new AdornmentNote(&world.document);
  world.root->AddSon(shape);
  Node* inside = world.Add("inside", a);

  EXPECT_EQ(a->SiblingOrder(), 1);
  EXPECT_EQ(c->SiblingOrder(), 3);
  EXPECT_TRUE(a->IsContainer());
  EXPECT_TRUE(a->Children().empty());
  EXPECT_FALSE(inside->IsContainer());
  EXPECT_TRUE(world.root->IsContainer());
  EXPECT_EQ(world.root->Children(), NodeVector({shape}));
  EXPECT_EQ(b->Siblings(), NodeVector({shape}));
  EXPECT_EQ(shape->Siblings(), NodeVector({shape}));
  EXPECT_TRUE(world.root->Siblings().empty());

  Node* container = world.Add("container");
  auto* lone = new AdornmentNote(&world.document);
  container->AddSon(lone);
  EXPECT_FALSE(container->IsContainer());

  std::vector<Node*> visited;
  for (Node* note = inside->begin(); note != inside->end(); note = ++*note) {
    visited.push_back(note);
  }
  EXPECT_EQ(visited,
            (std::vector<Node*>{world.root.get(), a, inside, b, c, shape, container, lone}));
}

TEST(NodeIdentityTest, PoliciesAndBookkeeping) {
  World world;
  Node* note = world.Add("note");
  SoundPolicy* sound = note->GetSoundPolicy();
  note->SetSoundPolicy(sound);
  EXPECT_EQ(note->GetSoundPolicy(), sound);
  auto* replacement = new SoundPolicy(note);
  note->SetSoundPolicy(replacement);
  EXPECT_EQ(note->GetSoundPolicy(), replacement);
  auto* scripting = new ScriptingPolicy(note);
  note->SetScriptingPolicy(scripting);
  EXPECT_EQ(note->GetScriptingPolicy(), scripting);

  note->SetOutlineOrder(17);
  EXPECT_EQ(note->GetOutlineOrder(), 17u);
  EXPECT_FALSE(note->NeedsUpdate());
  note->NeedsUpdate(true);
  EXPECT_TRUE(note->NeedsUpdate());
  EXPECT_EQ(note->GetPreferences(), &world.document.GetPreferences());
  note->ValidateHypertext();
  EXPECT_EQ(world.document.calls.back(), "Validate");
  EXPECT_EQ(note->GetChangeHolder(), &world.document);
}
