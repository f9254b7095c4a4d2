// Notes made empty, in place, from the earlier product's records and as copies;
// their identity and equality, the tree walks, and destruction with the subtree
// and every link that touches it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/CLink.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/QnsCellStruct.h"
#include "support/NoteWorld.h"

namespace {

// A link that a test can make refuse to be copied.
class ScriptedLink : public CLink {
 public:
  using CLink::CLink;

  // A null result is how this link refuses. Node::Clone(true) answers it with a kNilPointer
  // failure instead of a copy that lacks one link.
  std::unique_ptr<Link> Clone(Node* note) const override {
    return refusesCopies ? nullptr : CLink::Clone(note);
  }

  // Starts false and is set through the pointer that MakeLink returns, after the link has joined
  // the manager.
  bool refusesCopies = false;
};

// A link of the given type from one note to another, which the document's link
// manager owns.
ScriptedLink* MakeLink(Node* from, Node* to, const std::string& type = {}) {
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = type;
  auto link = std::make_unique<ScriptedLink>(record);
  // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. It stays good
  // for as long as the manager keeps the link, so tests must not delete it.
  ScriptedLink* made = link.get();
  from->GetHypertext()->Links()->Add(std::move(link));
  return made;
}

// The model of a document that records when a note asks it to check itself.
class ValidatedModel : public Tovra {
 public:
  using Tovra::Tovra;
  int validations = 0;
  // Only counts; the checking done by Tovra does not run, so a test sees whether the call arrived
  // and nothing else.
  void Validate() override { ++validations; }
};

// A note that is an adornment, for the walks that sort adornments from the rest.
class AdornmentNote : public Node {
 public:
  using Node::Node;
  bool IsAdornment() const override { return true; }
};

// GetPosition fills both coordinates through references, so a second variable is needed even
// though only one is returned.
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

TEST(NodeIdentityTest, AnEmptyNoteIsBlackAtTheOriginUntitledAndWithoutParent) {
  NoteWorld world;
  std::unique_ptr<Node> note(Node::Create(&world.model));
  std::unique_ptr<Node> other(Node::Create(&world.model));

  // Both dates of a new note come from the same moment, so a note that was never changed can be
  // told by their being equal.
  EXPECT_EQ(note->Created(), note->Modified());
  EXPECT_FALSE(note->Created().IsNever());
  EXPECT_EQ(note->GetColor().AsString(), "#000000");
  EXPECT_EQ(X(*note), 0);
  EXPECT_EQ(Y(*note), 0);
  EXPECT_EQ(note->Name(), "untitled");
  EXPECT_EQ(note->Father(), nullptr);
  EXPECT_FALSE(note->GetID().Equal(other->GetID()));
  // Numbers rise in the order of creation: the note made second has the greater one.
  EXPECT_GT(other->GetQuennscapeID(), note->GetQuennscapeID());
  // Create registers the note with the model even though it has no parent yet; membership does not
  // depend on a place in the tree.
  EXPECT_TRUE(world.model.HasNode(note.get()));
  EXPECT_FALSE(note->IsHidden());
}

TEST(NodeIdentityTest, ANoteMadeInPlaceKeepsItsExactPosition) {
  NoteWorld world;
  // The fractions must come back unrounded. Compare DoMoveToInternal, which takes 2.1 and 3.9 to 2
  // and 4.
  Node* first = Node::Create("first", world.Root(), nullptr, 10.13, 3.9);
  EXPECT_EQ(world.Root()->Son(), first);
  EXPECT_EQ(first->Name(), "first");
  EXPECT_EQ(X(*first), 10.13);
  EXPECT_EQ(Y(*first), 3.9);
  EXPECT_TRUE(world.model.HasNode(first));

  // A null elder brother means first among the children, and a given one means directly behind it.
  // The order therefore ends as before, first, after.
  Node* before = Node::Create("before", world.Root(), nullptr, 1, 1);
  Node* after = Node::Create("after", world.Root(), first, 2, 2);
  EXPECT_EQ(world.Root()->Son(), before);
  EXPECT_EQ(before->Brother(), first);
  EXPECT_EQ(first->Brother(), after);

  try {
    // If no failure is thrown, FAIL ends the test on the next line; a failure with another code is
    // caught below and shown by the comparison.
    Node::Create("orphan", nullptr, nullptr, 0, 0);
    FAIL() << "a note in place needs a parent";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}

TEST(NodeIdentityTest, ARecordOfTheEarlierProductGivesIdentityNameScriptsPlaceAndAlignment) {
  NoteWorld world;
  QnsCellStruct record;
  record.id = 4711;
  record.creator = "mac";
  record.name = "Old note";
  record.entryScript = "PL bell";
  // Coordinates in the record are fixed point with 65536 to the unit. 65536 * 3 reads as 3, and
  // 65536 * 5 / 2 is 163840, which reads as 2.5; multiplying before dividing keeps the half.
  record.x = 65536 * 3;
  record.y = 65536 * 5 / 2;
  // With both flags set, centring wins and the alignment is 1. Right alignment alone gives -1 and
  // no flag gives 0, as the two records further down show.
  record.flags = QnsCellStruct::kCentred | QnsCellStruct::kRightAligned;
  std::unique_ptr<Node> note(Node::Create(&world.model, &record));

  EXPECT_TRUE(note->equal(4711, "mac"));
  EXPECT_EQ(note->Name(), "Old note");
  EXPECT_EQ(note->GetString(Node::kEntryScript), "PL bell");
  // The record sets no exit script, so the note must hold no value of its own for it, not even an
  // empty one.
  EXPECT_FALSE(note->HasImmediate(Node::kExitScript));
  EXPECT_EQ(X(*note), 3);
  EXPECT_EQ(Y(*note), 2.5);
  EXPECT_EQ(note->Justification(), 1);
  EXPECT_TRUE(world.model.HasNode(note.get()));

  record.flags = QnsCellStruct::kRightAligned;
  // The temporary note is destroyed at the end of the statement. While it lives it shares number
  // 4711 with the first note, which the model has to bear.
  EXPECT_EQ(std::unique_ptr<Node>(Node::Create(&world.model, &record))->Justification(), -1);
  record.flags = 0;
  EXPECT_EQ(std::unique_ptr<Node>(Node::Create(&world.model, &record))->Justification(), 0);
}

TEST(NodeIdentityTest, ACopyHasItsOwnValuesTextSoundScriptAndIdentity) {
  NoteWorld world;
  world.Define("Budget", Value::kNumber);
  Node* source = &world.MakePlain("A");
  source->SetDouble("Budget", 12);
  source->SetText("body");
  // The request is kept as a bare name. No note called Later exists here, and the copy must still
  // carry the name on.
  source->RequestPrototype("Later");
  const Bytes sound{1, 2, 3};
  source->GetSoundPolicy()->SetSound(&sound);
  source->GetScriptingPolicy()->SetScript(
      std::make_unique<CAppleScript>(Bytes{7, 8}, CAppleScript::kNoteMode));

  // The copy comes back without a father, so the caller owns it until it is placed. Being declared
  // after the world, it is destroyed first, while its model still exists.
  std::unique_ptr<Node> copy(source->Clone(false));
  EXPECT_EQ(copy->Name(), "A copy");
  EXPECT_FALSE(copy->GetID().Equal(source->GetID()));
  EXPECT_EQ(copy->Father(), nullptr);
  EXPECT_EQ(copy->GetText(), "body");
  EXPECT_EQ(copy->GetPrototypeRequest(), "Later");
  EXPECT_EQ(*copy->GetSoundPolicy()->GetSound(), sound);
  EXPECT_EQ(*copy->GetScriptingPolicy()->GetScript(), (Bytes{7, 8}));
  EXPECT_TRUE(world.model.HasNode(copy.get()));

  // Changing the copy shows that nothing is shared: the source must still read 12 and its old
  // text, not 99 and the new one.
  copy->SetDouble("Budget", 99);
  copy->SetText("changed");
  EXPECT_EQ(source->GetDouble("Budget"), 12);
  EXPECT_EQ(source->GetText(), "body");
}

TEST(NodeIdentityTest, ACopyWithLinksKeepsTheOutboundLinksButNotPrototypeLinks) {
  NoteWorld world;
  Node* source = &world.MakePlain("source");
  Node* target = &world.MakePlain("target");
  Node* derived = &world.MakePlain("derived");
  // The anchor at 4 is there to show that a copied link keeps its place in the text, not just its
  // type and destination.
  MakeLink(source, target, "agree")->SetSourceStart(4);
  MakeLink(source, derived, "prototype");
  MakeLink(target, source, "back");

  // Three links touch the source. Only the one named agree qualifies: the second is outbound but a
  // prototype link, and the third is inbound.
  std::unique_ptr<Node> copy(source->Clone(true));
  const LinkBundle outbound = world.model.Links()->ListLinksFrom(copy.get(), true);
  ASSERT_EQ(outbound.size(), 1u);
  EXPECT_EQ(outbound[0]->Name(), "agree");
  EXPECT_EQ(outbound[0]->Dest(), target);
  EXPECT_EQ(outbound[0]->GetSourceStart(), 4);
  EXPECT_TRUE(world.model.Links()->ListLinksTo(copy.get(), true).empty());
  // The source keeps both of its outbound links, since cloning adds new links and does not move
  // the old ones.
  EXPECT_EQ(world.model.Links()->ListLinksFrom(source, true).size(), 2u);

  std::unique_ptr<Node> plain(source->Clone(false));
  EXPECT_TRUE(world.model.Links()->ListLinks(plain.get(), true).empty());
}

TEST(NodeIdentityTest, ACopyWhoseLinkCannotBeCopiedIsNotMadeAndLeavesNothingBehind) {
  NoteWorld world;
  Node* source = &world.MakePlain("source");
  Node* target = &world.MakePlain("target");
  MakeLink(source, target, "first");
  // One link can be copied and the other cannot, so the copy may already have gained a link when
  // the failure comes. That link and the half-made note must both be undone.
  MakeLink(source, target, "second")->refusesCopies = true;
  // Counted after the set-up and before the attempt, so that a leftover link or note shows up as a
  // difference.
  const std::size_t links = world.model.Links()->size();
  const std::size_t notes = world.model.CellCount();

  try {
    source->Clone(true);
    FAIL() << "a link that cannot be copied stops the copy";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  EXPECT_EQ(world.model.Links()->size(), links);
  EXPECT_EQ(world.model.CellCount(), notes);
}

TEST(NodeIdentityTest, DestroyingANoteDestroysItsSubtreeAndEveryLinkTouchingIt) {
  NoteWorld world;
  Node* outside = &world.MakePlain("outside");
  Node* gone = &world.MakePlain("gone");
  Node* child = &world.MakePlain("child", gone);
  Node* grandchild = &world.MakePlain("grandchild", child);
  // Three of the four links have an end in the subtree, at different depths, and one has both ends
  // there, which must not be destroyed twice. The loop from outside to itself is the one that
  // survives.
  MakeLink(outside, gone);
  MakeLink(grandchild, outside);
  MakeLink(child, grandchild);
  MakeLink(outside, outside);

  delete gone;
  EXPECT_EQ(world.Root()->Son(), outside);
  EXPECT_EQ(outside->Brother(), nullptr);
  // The pointers are only compared, not followed, so a stale entry for a destroyed note would fail
  // the test without being read.
  for (const Node* note : world.model.GetAllNodes()) {
    EXPECT_TRUE(note == world.Root() || note == outside);
  }
  EXPECT_EQ(world.model.Links()->size(), 1u);
}

TEST(NodeIdentityTest, IdentityAndEquality) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  Node* other = &world.MakePlain("other");
  EXPECT_TRUE(*note == *note);
  EXPECT_FALSE(*note == *other);

  note->SetID(42, "alice");
  EXPECT_TRUE(note->equal(42, "alice"));
  EXPECT_FALSE(note->equal(42, "bob"));
  // A Pascal string: the first byte is the length, 5, and no terminator follows the five letters.
  const unsigned char pascal[] = {5, 'a', 'l', 'i', 'c', 'e'};
  EXPECT_TRUE(note->equal(42, pascal));
  EXPECT_EQ(note->Creator(), "alice");
  EXPECT_EQ(note->GetQuennscapeCreator(), "alice");
  EXPECT_EQ(note->GetQuennscapeID(), 42u);

  // Equality goes by identity, not by address, so two separate notes become equal once they share
  // number and creator.
  other->SetID(note->GetID());
  EXPECT_TRUE(*note == *other);

  // A hidden note equals nothing, whichever side it stands on: not itself, not a note with the
  // same identity, not its own number and creator.
  other->Hide(true);
  EXPECT_FALSE(other->equal(*other));
  EXPECT_FALSE(note->equal(*other));
  EXPECT_FALSE(other->equal(42, "alice"));
  // Hiding took the note out of the tree, so the world no longer destroys it with the root and the
  // test has to.
  delete other;
}

TEST(NodeIdentityTest, AHiddenNoteRaisesNoNotices) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  note->Hide(true);
  // Hiding raises notices of its own, so they are cleared before the changes under test.
  world.view.notices.clear();
  note->SetDouble("Xpos", 5);
  note->Changed(kChangeDisplay);
  EXPECT_TRUE(world.view.notices.empty());
  delete note;
}

TEST(NodeIdentityTest, TreeWalks) {
  NoteWorld world;
  Node* a = &world.MakePlain("a");
  Node* b = &world.MakePlain("b");
  Node* c = &world.MakePlain("c");
  auto* shape = new AdornmentNote(&world.model);
  world.Root()->AddSon(shape);
  Node* inside = &world.MakePlain("inside", a);

  // Positions count from 1, so the third child answers 3.
  EXPECT_EQ(a->SiblingOrder(), 1);
  EXPECT_EQ(c->SiblingOrder(), 3);
  // IsContainer asks for children that are not adornments, while Children lists the adornments. So
  // a, which holds one plain note, is a container with an empty list.
  EXPECT_TRUE(a->IsContainer());
  EXPECT_TRUE(a->Children().empty());
  EXPECT_FALSE(inside->IsContainer());
  EXPECT_TRUE(world.Root()->IsContainer());
  EXPECT_EQ(world.Root()->Children(), NodeVector({shape}));
  EXPECT_EQ(b->Siblings(), NodeVector({shape}));
  // Siblings is the father's list of adornments and does not leave out the note asked, so shape
  // finds itself. The root has no father and gets an empty list.
  EXPECT_EQ(shape->Siblings(), NodeVector({shape}));
  EXPECT_TRUE(world.Root()->Siblings().empty());

  Node* container = &world.MakePlain("container");
  auto* lone = new AdornmentNote(&world.model);
  container->AddSon(lone);
  EXPECT_FALSE(container->IsContainer());

  std::vector<Node*> visited;
  // The walk begins at the root whichever note is asked. The increment returns the next note and
  // does not change the pointer, hence the assignment.
  for (Node* note = inside->begin(); note != inside->end(); note = ++*note) {
    visited.push_back(note);
  }
  // A note comes before its children, and those before its next brother: inside follows a and
  // precedes b.
  EXPECT_EQ(visited,
            (std::vector<Node*>{world.Root(), a, inside, b, c, shape, container, lone}));
}

TEST(NodeIdentityTest, PoliciesAndBookkeeping) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  SoundPolicy* sound = note->GetSoundPolicy();
  // Setting the policy already held must keep it; destroying the old one first would leave the
  // note with a dangling pointer.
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
  EXPECT_EQ(note->GetPreferences(), &world.model.GetPreferences());
  EXPECT_EQ(note->GetChangeHolder(), &world.model);

  // Declared before the note made in it, so that the note is destroyed while its model still
  // exists.
  ValidatedModel validated(&world.services);
  std::unique_ptr<Node> checked(Node::Create(&validated));
  checked->ValidateHypertext();
  EXPECT_EQ(validated.validations, 1);
}
