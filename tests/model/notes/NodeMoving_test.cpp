/*
 * Moves, hides, deletes and selects notes in small documents and checks the tree, the registered
 * notes and the notices that result. MoveTo and AttemptToDelete post an edit to the installed
 * editing actions, whose fake records it without carrying it out; DoMoveTo and DoMoveToInternal
 * change the tree at once. Notices gather until TakeDeliveries fetches them, so tests empty it
 * after their set-up and compare only what the step itself raised. The last test covers link
 * anchors, which are shifted once to allow for pictures in the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeEditingActions.h"
#include "support/FakeOpenViews.h"
#include "support/NoteWorld.h"
#include "support/PictureBytes.h"
#include "support/ScopedInstall.h"

using Deliveries = std::vector<std::string>;

namespace {

bool Registered(const NoteWorld& world, const Node* note) {
  return world.model.HasNode(note);
}

// The notes the document's selection holds, by name, in order.
std::vector<std::string> Selected(NoteWorld& world) {
  std::vector<std::string> names;
  for (Node* note : world.model.Selection()->GetSelectedCells()) names.push_back(note->Name());
  return names;
}

// std::to_string writes six decimals, which is why the expected places read like 2.000000,
// 4.000000.
std::string Place(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  return std::to_string(x) + ", " + std::to_string(y);
}

// Holds no state: each test builds its own world, so none depends on what another left behind.
class NodeMovingTest : public testing::Test {
 protected:
};

}  // namespace

TEST_F(NodeMovingTest, MovesAndCopiesArePostedAsEdits) {
  NoteWorld doc;
  ScopedInstall<FakeEditingActions>& editing = doc.editing;
  CNode& map = doc.Make("map");
  CNode& a = doc.Make("a", &map);
  CNode& note = doc.Make("note", &map);
  const NodeVector bundle;
  // Drops the notices of the set-up; otherwise the check that nothing moved would see them.
  doc.TakeDeliveries();
  struct Case {
    const char* what;
    std::function<bool()> move;
    bool posted;
    std::string edit;
  };
  // The recorded edits are not carried out, so every case starts from the same children, a and
  // then note. That is why moving note behind a is no move at all and posts nothing, while a copy
  // placed there adds a note and is posted. The qualified calls run Node's own version, whatever
  // CNode may override.
  const Case cases[] = {
      {"to a place", [&] { return note.Node::MoveTo(&map, 3, 4.5, false, false, bundle); }, true,
       "MoveNode note under map at 3 4.5"},
      {"a copy to a place", [&] { return note.Node::MoveTo(&map, 3, 4.5, true, false, bundle); },
       true, "DuplicateNode note under map at 3 4.5"},
      {"first", [&] { return note.Node::MoveTo(&map, nullptr, false, false, bundle); }, true,
       "MoveNode note under map after none"},
      {"after its own elder brother",
       [&] { return note.Node::MoveTo(&map, &a, false, false, bundle); }, false, ""},
      {"a copy after its elder brother",
       [&] { return note.Node::MoveTo(&map, &a, true, false, bundle); }, true,
       "DuplicateNode note under map after a"},
      {"after another note", [&] { return a.Node::MoveTo(&map, &note, false, false, bundle); },
       true, "MoveNode a under map after note"},
  };
  for (const Case& test : cases) {
    // Emptied for each case, so that a case which posts nothing cannot pass or fail on the edit of
    // the one before.
    editing->edits.clear();
    EXPECT_EQ(test.move(), test.posted) << test.what;
    EXPECT_EQ(editing->edits,
              test.posted ? std::vector<std::string>{test.edit} : std::vector<std::string>{})
        << test.what;
  }
  EXPECT_TRUE(doc.TakeDeliveries().empty()) << "nothing moves until the edit is done";

  editing->edits.clear();
  try {
    // A missing parent is a caller's mistake and throws, whereas a document that cannot be edited,
    // tried below, gives a plain false and posts no edit.
    note.MoveTo(nullptr, 1, 1, false, false, bundle);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  doc.services.editable = false;
  EXPECT_FALSE(note.MoveTo(&map, 1, 1, false, false, bundle));
  EXPECT_FALSE(note.MoveTo(&map, nullptr, true, false, bundle));
  EXPECT_TRUE(editing->edits.empty());
}

TEST_F(NodeMovingTest, AMoveRaisesItsNoticesInOneDelivery) {
  NoteWorld doc;
  ScopedInstall<FakeActionLanguage> language;
  CNode& from = doc.Make("from");
  CNode& to = doc.Make("to");
  // Both containers carry an action with a different colour, so the record shows whether one ran
  // and whose it was.
  to.Set("OnAdd", std::string("$Color=\"red\""));
  from.Set("OnAdd", std::string("$Color=\"blue\""));
  CNode& note = doc.Make("note", &from, 1, 1);
  CNode& other = doc.Make("other", &from, 5, 5);
  doc.TakeDeliveries();

  // A move within one container: the place is rounded to whole numbers, 2.1 to 2 and 3.9 to 4, and
  // the container is told once although it is both the old and the new one.
  note.DoMoveToInternal(&from, &other, 2.1, 3.9);
  // The position's own change facets tell the map and its adornments.
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"from:0x2 note:0x201"});
  EXPECT_EQ(Place(note), "2.000000, 4.000000");
  EXPECT_EQ(other.Brother(), &note);
  EXPECT_TRUE(language->applied.empty()) << "no new container, no OnAdd";

  // With a new container both are told, in the same delivery. Only the action of the container
  // entered runs, on the note that arrived; the one left behind adds nothing.
  note.DoMoveToInternal(&to, nullptr, 0, 0);
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"from:0x2 note:0x201 to:0x2"});
  EXPECT_EQ(to.Son(), &note);
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Color=\"red\" -> note"});
}

TEST_F(NodeMovingTest, AMoveThatWouldBreakTheTreeDoesNothing) {
  NoteWorld doc;
  CNode& map = doc.Make("map");
  CNode& note = doc.Make("note", &map, 1, 1);
  CNode& inside = doc.Make("inside", &note);
  CNode& elsewhere = doc.Make("elsewhere");
  doc.TakeDeliveries();
  // In turn: no parent, an elder brother who is not a child of the parent, a parent inside the
  // note's own subtree, the note as its own parent, and no parent by way of DoMoveTo. Unlike
  // MoveTo, these return without a failure.
  note.DoMoveToInternal(nullptr, nullptr, 5, 5);
  note.DoMoveToInternal(&map, &elsewhere, 5, 5);
  note.DoMoveToInternal(&inside, nullptr, 5, 5);
  note.DoMoveToInternal(&note, nullptr, 5, 5);
  note.DoMoveTo(nullptr, 5, 5);
  EXPECT_EQ(note.Father(), &map);
  // The refused calls all asked for 5, 5, so the old place shows that the position is not written
  // before the tree is checked.
  EXPECT_EQ(Place(note), "1.000000, 1.000000");
  EXPECT_TRUE(doc.TakeDeliveries().empty());
}

TEST_F(NodeMovingTest, MovesFindTheirPlaceOnTheMap) {
  NoteWorld doc;
  // A plain note's container places by reading order alone.
  Node& map = doc.MakePlain("map");
  CNode& a = doc.Make("a", &map, 3, 2, 2, 1);
  CNode& b = doc.Make("b", &map, 9, 2, 2, 1);
  CNode& note = doc.Make("note", nullptr, 0, 0, 2, 1);
  // Given an elder brother but no place, the move finds one: a stands at 3 and b at 9, both at
  // height 2, so the note lands at 6, 2.
  note.DoMoveTo(&map, &a);
  EXPECT_EQ(a.Brother(), &note);
  EXPECT_EQ(Place(note), "6.000000, 2.000000") << "midway to the next";
  // Reading order compares height first. At height 1 the note precedes a at height 2, although its
  // 4 lies to the right of a's 3.
  note.DoMoveTo(&map, 4, 1);
  EXPECT_EQ(map.Son(), &note) << "before every child in reading order";
  EXPECT_EQ(Place(note), "4.000000, 1.000000");
  // Here the height equals that of the others, so the horizontal place decides: 20 lies past b's 9
  // and the note becomes the last child.
  note.DoMoveTo(&map, 20, 2);
  EXPECT_EQ(b.Brother(), &note);
}

TEST_F(NodeMovingTest, AMoveToAnotherDocumentTakesTheSubtreeWithFreshIdentities) {
  // The second document outlives the notes that move into it.
  NoteWorld second, first;
  // Different creators make it visible whose name a moved note bears afterwards.
  second.services.prefs.values["Creator"] = "bob";
  first.services.prefs.values["Creator"] = "ann";
  for (NoteWorld* world : {&first, &second}) world->Define("Flavor", Value::kText);
  CNode& from = first.Make("from");
  CNode& note = first.Make("note", &from);
  CNode& child = first.Make("child", &note);
  CNode& grandchild = first.Make("grandchild", &child);
  CNode& to = second.Make("to");
  note.Set("Flavor", std::string("salt"));
  // Only the first document knows this attribute, while Flavor is defined in both. The two values
  // thus follow different paths when the note arrives in the second document.
  first.model.Attributes()->CreateBasicAttribute("Unheard", "System", true, Value::kNumber);
  note.Set("Unheard", Value::ForInt(7));
  // The identities are copied out before the move, which gives the notes new numbers. The second
  // one is taken from the grandchild, to reach the bottom of the subtree.
  const NodeID noteID = note.GetID(), childID = grandchild.GetID();
  first.TakeDeliveries();
  second.TakeDeliveries();

  note.DoMoveToInternal(&to, nullptr, 1, 1);

  EXPECT_EQ(to.Son(), &note);
  EXPECT_EQ(note.Son(), &child);
  // Every level must change its document, be registered in the new one and be gone from the old
  // one; a note left in both would be found by a document that no longer holds it.
  for (const CNode* moved : {&note, &child, &grandchild}) {
    EXPECT_EQ(moved->GetHypertext(), &second.model) << moved->Name();
    EXPECT_TRUE(Registered(second, moved)) << moved->Name();
    EXPECT_FALSE(Registered(first, moved)) << moved->Name();
  }
  EXPECT_GT(note.GetID().GetID(), noteID.GetID());
  EXPECT_GT(grandchild.GetID().GetID(), childID.GetID());
  EXPECT_EQ(note.GetID().GetCreator(), "ann") << "the creator stays";
  // The values are read through the new document's attributes.
  EXPECT_EQ(note.Name(), "note");
  EXPECT_EQ(note.GetString("Flavor"), "salt");
  EXPECT_EQ(note.GetLong("Unheard"), 7) << "an attribute the new document lacked is made";
  EXPECT_EQ(child.Name(), "child");
  // Each document tells its own watchers: the first about the container left, the second about the
  // note and the container entered. The notes below the moved one raise nothing.
  EXPECT_EQ(first.TakeDeliveries(), Deliveries{"from:0x2"});
  EXPECT_EQ(second.TakeDeliveries(), Deliveries{"note:0x201 to:0x2"});
}

TEST_F(NodeMovingTest, HidingTakesTheSubtreeOutOfTheDocument) {
  // Declared before the document, which is given a pointer to it, so that it is destroyed later.
  FakeOpenViews views;
  NoteWorld doc;
  doc.services.openViews = &views;
  CNode& map = doc.Make("map");
  CNode& note = doc.Make("note", &map);
  CNode& child = doc.Make("child", &note);
  views.Open(Node::kTextView, &note);
  note.Select();
  // Passing true adds to the selection, so both the note and its child are selected when the
  // hiding starts.
  child.Select(true);
  doc.TakeDeliveries();
  doc.services.calls.clear();

  doc.Hide(note);

  EXPECT_EQ(views.closed, std::vector<std::string>{"note"});
  EXPECT_TRUE(Selected(doc).empty());
  EXPECT_TRUE(note.IsHidden());
  EXPECT_TRUE(child.IsHidden());
  EXPECT_FALSE(Registered(doc, &note));
  EXPECT_FALSE(Registered(doc, &child));
  // Only the top of the hidden subtree is cut from its father; the notes below keep theirs, and so
  // can return together.
  EXPECT_EQ(note.Father(), nullptr);
  EXPECT_EQ(child.Father(), &note) << "the subtree stays together";
  // The order is parent before child, and for each note the announcement comes before its removal
  // from the rules.
  EXPECT_EQ(doc.services.calls,
            (std::vector<std::string>{"Deleting note", "RemoveFromRules note", "Deleting child",
                                      "RemoveFromRules child"}))
      << "the document object hears of each note hidden";
  // The note leaves the selection first, which tells at once.
  EXPECT_EQ(doc.TakeDeliveries(), (Deliveries{"note:0x10", "child:0x40 map:0x2 note:0x40"}));

  note.Hide(true);
  EXPECT_TRUE(doc.TakeDeliveries().empty()) << "already hidden";
  note.Select();
  EXPECT_TRUE(Selected(doc).empty()) << "a hidden note is not selected";

  // Showing the note registers the whole subtree again, but its former father is not remembered,
  // so it stays outside the tree until it is placed.
  note.Hide(false);
  EXPECT_FALSE(note.IsHidden());
  EXPECT_FALSE(child.IsHidden());
  EXPECT_TRUE(Registered(doc, &note));
  EXPECT_TRUE(Registered(doc, &child));
  EXPECT_EQ(note.Father(), nullptr) << "the caller places it again";
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"child:0x1 note:0x3"});
}

TEST_F(NodeMovingTest, HidingIsRefusedWithoutAnEditableDocument) {
  NoteWorld doc;
  CNode& note = doc.Make("note");
  doc.services.editable = false;
  note.Hide(true);
  EXPECT_FALSE(note.IsHidden());
  EXPECT_FALSE(note.CanBeDeleted());
  doc.services.editable = true;
  CNode& loose = doc.Make("loose");
  // A note without a document has nothing to be taken out of, so hiding leaves it as it was and
  // raises no notice.
  loose.SetHypertext(nullptr);
  doc.TakeDeliveries();
  loose.Hide(true);
  EXPECT_FALSE(loose.IsHidden()) << "no document";
  EXPECT_TRUE(doc.TakeDeliveries().empty());
}

TEST_F(NodeMovingTest, DeletionIsAskedOfTheDocument) {
  NoteWorld doc;
  CNode& note = doc.Make("note");
  EXPECT_TRUE(note.CanBeDeleted());
  EXPECT_FALSE(doc.Root()->CanBeDeleted());
  // The request goes out as an edit at once, without a question to the user.
  note.AttemptToDelete();
  EXPECT_EQ(doc.editing->edits, std::vector<std::string>{"DeleteNode note"});
  EXPECT_TRUE(doc.questions->AskedQuestions().empty()) << "the document does not ask first";
}

TEST_F(NodeMovingTest, SelectingAndToggling) {
  NoteWorld doc;
  CNode& a = doc.Make("a");
  CNode& b = doc.Make("b");
  // Select without an argument replaces the selection, so after both calls only b is left;
  // Select(true) then adds a beside it.
  a.Select();
  b.Select();
  EXPECT_EQ(Selected(doc), std::vector<std::string>{"b"});
  a.Select(true);
  EXPECT_TRUE(a.IsSelected());
  EXPECT_TRUE(b.IsSelected());
  b.ToggleSelection();
  EXPECT_FALSE(b.IsSelected());
  // The toggles run on, off, leaving b out of the selection while a is untouched.
  b.ToggleSelection();
  b.ToggleSelection();
  EXPECT_EQ(Selected(doc), std::vector<std::string>{"a"});
  // Without a policy the question must still have an answer, and it is no.
  doc.model.SetSelectionPolicy(nullptr);
  EXPECT_FALSE(a.IsSelected()) << "no selection policy";
}

TEST_F(NodeMovingTest, LinkAnchorsAreRestoredPastThePictures) {
  NoteWorld doc;
  CNode& note = doc.Make("note");
  CNode& other = doc.Make("other");
  note.SetText("abcdefghijklmnopqrstuvwxyz");
  // The lower position goes first, so inserting the second picture does not shift the first.
  for (int position : {3, 10}) {
    note.GetContent().AddPicture(position, SRect(), Picture(picture_bytes::PNG()), false);
  }
  // A link of the document anchored as given.
  auto link = [&doc](Node* from, Node* to, std::int32_t sourceStart, std::int32_t sourceLength,
                     std::int32_t destStart = -1, std::int32_t destLength = 0) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.sourceStart = sourceStart;
    record.sourceLength = sourceLength;
    record.destStart = destStart;
    record.destLength = destLength;
    // Add takes the new link over and returns a plain pointer to it, which the checks below read
    // after the anchors have moved.
    return doc.model.Links()->Add(doc.model.CreateLink(record));
  };
  auto anchor = [](std::int32_t start, std::int32_t length) {
    return std::to_string(start) + "+" + std::to_string(length);
  };
  Link* after = link(&note, &other, 12, 3);
  Link* across = link(&note, &other, 5, 6);
  Link* plain = link(&note, &other, -1, 0);
  Link* in = link(&other, &note, 0, 1, 11, 2);
  EXPECT_TRUE(note.HasTextLinks());

  note.RestoreLinks(1);
  EXPECT_EQ(after->GetSourceStart(), 12) << "nothing without the flag";
  note.LinksNeedToBeRestored(true);
  note.RestoreLinks(1);
  // Each picture ahead of an anchor takes one from its start, and each picture inside takes one
  // from its length. The pictures are at 3 and 10: 12+3 has both ahead and becomes 10+3; 5+6
  // covers 5 to 10, with one ahead and one inside, and becomes 4+5. The destination anchor 11+2
  // becomes 9+2 likewise.
  EXPECT_EQ(anchor(after->GetSourceStart(), after->GetSourceLength()), "10+3");
  EXPECT_EQ(anchor(across->GetSourceStart(), across->GetSourceLength()), "4+5");
  EXPECT_EQ(anchor(in->GetDestStart(), in->GetDestLength()), "9+2");
  // A start of -1 marks a link that is not tied to text, and it must not be shifted.
  EXPECT_EQ(plain->GetSourceStart(), -1);
  // A second shift would move the anchor again, since the picture at 3 still lies ahead of 10.
  note.RestoreLinks(1);
  EXPECT_EQ(after->GetSourceStart(), 10) << "the flag is spent";

  CNode& bare = doc.Make("bare");
  // With no picture in the text the call changes nothing and the flag stays set. The later call,
  // with a picture at 0, therefore still shifts the anchor from 4 to 3.
  bare.LinksNeedToBeRestored(true);
  bare.RestoreLinks(1);
  Link* bareLink = link(&bare, &other, 4, 1);
  bare.GetContent().AddPicture(0, SRect(), Picture(picture_bytes::PNG()), false);
  bare.RestoreLinks(1);
  EXPECT_EQ(bareLink->GetSourceStart(), 3) << "without pictures the flag was kept";
}
