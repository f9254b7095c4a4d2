#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeEditingActions.h"
#include "support/NoteDocument.h"
#include "support/PictureBytes.h"
#include "support/ScopedInstall.h"

using note_test::NoteDocument;
using Deliveries = std::vector<std::string>;

namespace {

bool Registered(const NoteDocument& doc, const Node* note) {
  return doc.document.HasNode(note);
}

std::string Place(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  return std::to_string(x) + ", " + std::to_string(y);
}

// A note with Node's own answers, where concrete notes refine them.
struct PlainNote : Node {
  PlainNote(Hypertext* document, const std::string& name) : Node(document) { SetName(name); }
};

class NodeMovingTest : public testing::Test {
 protected:
};

}  // namespace

TEST_F(NodeMovingTest, MovesAndCopiesArePostedAsEdits) {
  NoteDocument doc;
  ScopedInstall<FakeEditingActions> editing;
  TestCNode& map = doc.Make("map");
  TestCNode& a = doc.Make("a", &map);
  TestCNode& note = doc.Make("note", &map);
  const NodeVector bundle;
  doc.TakeDeliveries();
  struct Case {
    const char* what;
    std::function<bool()> move;
    bool posted;
    std::string edit;
  };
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
    editing->edits.clear();
    EXPECT_EQ(test.move(), test.posted) << test.what;
    EXPECT_EQ(editing->edits,
              test.posted ? std::vector<std::string>{test.edit} : std::vector<std::string>{})
        << test.what;
  }
  EXPECT_TRUE(doc.TakeDeliveries().empty()) << "nothing moves until the edit is done";

  editing->edits.clear();
  try {
    note.MoveTo(nullptr, 1, 1, false, false, bundle);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  doc.document.editable = false;
  EXPECT_FALSE(note.MoveTo(&map, 1, 1, false, false, bundle));
  EXPECT_FALSE(note.MoveTo(&map, nullptr, true, false, bundle));
  EXPECT_TRUE(editing->edits.empty());
}

TEST_F(NodeMovingTest, AMoveRaisesItsNoticesInOneDelivery) {
  NoteDocument doc;
  ScopedInstall<FakeActionLanguage> language;
  TestCNode& from = doc.Make("from");
  TestCNode& to = doc.Make("to");
  to.Set("OnAdd", std::string("$Color=\"red\""));
  from.Set("OnAdd", std::string("$Color=\"blue\""));
  TestCNode& note = doc.Make("note", &from, 1, 1);
  TestCNode& other = doc.Make("other", &from, 5, 5);
  doc.TakeDeliveries();

  note.DoMoveToInternal(&from, &other, 2.1, 3.9);
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"from:0x2 note:0x1"});
  EXPECT_EQ(Place(note), "2.000000, 4.000000");
  EXPECT_EQ(other.Brother(), &note);
  EXPECT_TRUE(language->applied.empty()) << "no new container, no OnAdd";

  note.DoMoveToInternal(&to, nullptr, 0, 0);
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"from:0x2 note:0x1 to:0x2"});
  EXPECT_EQ(to.Son(), &note);
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Color=\"red\" -> note"});
}

TEST_F(NodeMovingTest, AMoveThatWouldBreakTheTreeDoesNothing) {
  NoteDocument doc;
  TestCNode& map = doc.Make("map");
  TestCNode& note = doc.Make("note", &map, 1, 1);
  TestCNode& inside = doc.Make("inside", &note);
  TestCNode& elsewhere = doc.Make("elsewhere");
  doc.TakeDeliveries();
  note.DoMoveToInternal(nullptr, nullptr, 5, 5);
  note.DoMoveToInternal(&map, &elsewhere, 5, 5);
  note.DoMoveToInternal(&inside, nullptr, 5, 5);
  note.DoMoveToInternal(&note, nullptr, 5, 5);
  note.DoMoveTo(nullptr, 5, 5);
  EXPECT_EQ(note.Father(), &map);
  EXPECT_EQ(Place(note), "1.000000, 1.000000");
  EXPECT_TRUE(doc.TakeDeliveries().empty());
}

TEST_F(NodeMovingTest, MovesFindTheirPlaceOnTheMap) {
  NoteDocument doc;
  // A plain note's container places by reading order alone.
  PlainNote& map = doc.Make<PlainNote>("map");
  TestCNode& a = doc.Make("a", &map, 3, 2);
  TestCNode& b = doc.Make("b", &map, 9, 2);
  TestCNode& note = doc.Make("note");
  note.DoMoveTo(&map, &a);
  EXPECT_EQ(a.Brother(), &note);
  EXPECT_EQ(Place(note), "6.000000, 2.000000") << "midway to the next";
  note.DoMoveTo(&map, 4, 1);
  EXPECT_EQ(map.Son(), &note) << "before every child in reading order";
  EXPECT_EQ(Place(note), "4.000000, 1.000000");
  note.DoMoveTo(&map, 20, 2);
  EXPECT_EQ(b.Brother(), &note);
}

TEST_F(NodeMovingTest, AMoveToAnotherDocumentTakesTheSubtreeWithFreshIdentities) {
  // The second document outlives the notes that move into it.
  NoteDocument second("bob"), first("ann");
  TestCNode& from = first.Make("from");
  TestCNode& note = first.Make("note", &from);
  TestCNode& child = first.Make("child", &note);
  TestCNode& grandchild = first.Make("grandchild", &child);
  TestCNode& to = second.Make("to");
  note.Set("Flavor", std::string("salt"));
  first.Registry().CreateBasicAttribute("Unheard", "System", true, Value::kNumber);
  note.Set("Unheard", Value::ForInt(7));
  const NodeID noteID = note.GetID(), childID = grandchild.GetID();
  first.TakeDeliveries();
  second.TakeDeliveries();

  note.DoMoveToInternal(&to, nullptr, 1, 1);

  EXPECT_EQ(to.Son(), &note);
  EXPECT_EQ(note.Son(), &child);
  for (const TestCNode* moved : {&note, &child, &grandchild}) {
    EXPECT_EQ(moved->GetHypertext(), &second.document) << moved->Name();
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
  EXPECT_EQ(first.TakeDeliveries(), Deliveries{"from:0x2"});
  EXPECT_EQ(second.TakeDeliveries(), Deliveries{"note:0x1 to:0x2"});
}

TEST_F(NodeMovingTest, HidingTakesTheSubtreeOutOfTheDocument) {
  NoteDocument doc;
  TestCNode& map = doc.Make("map");
  TestCNode& note = doc.Make("note", &map);
  TestCNode& child = doc.Make("child", &note);
  doc.views.Open(Node::kTextView, &note);
  note.Select();
  child.Select(true);
  doc.TakeDeliveries();

  note.Hide(true);

  EXPECT_EQ(doc.views.closed, std::vector<std::string>{"note"});
  EXPECT_TRUE(doc.selection.selected.empty());
  EXPECT_TRUE(note.IsHidden());
  EXPECT_TRUE(child.IsHidden());
  EXPECT_FALSE(Registered(doc, &note));
  EXPECT_FALSE(Registered(doc, &child));
  EXPECT_EQ(note.Father(), nullptr);
  EXPECT_EQ(child.Father(), &note) << "the subtree stays together";
  EXPECT_EQ(std::count(doc.document.calls.begin(), doc.document.calls.end(), "IsBeingHidden"), 2);
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"child:0x40 map:0x2 note:0x40"});

  note.Hide(true);
  EXPECT_TRUE(doc.TakeDeliveries().empty()) << "already hidden";
  note.Select();
  EXPECT_TRUE(doc.selection.selected.empty()) << "a hidden note is not selected";

  note.Hide(false);
  EXPECT_FALSE(note.IsHidden());
  EXPECT_FALSE(child.IsHidden());
  EXPECT_TRUE(Registered(doc, &note));
  EXPECT_TRUE(Registered(doc, &child));
  EXPECT_EQ(note.Father(), nullptr) << "the caller places it again";
  EXPECT_EQ(doc.TakeDeliveries(), Deliveries{"child:0x1 note:0x3"});
}

TEST_F(NodeMovingTest, HidingIsRefusedWithoutAnEditableDocument) {
  NoteDocument doc;
  TestCNode& note = doc.Make("note");
  doc.document.editable = false;
  note.Hide(true);
  EXPECT_FALSE(note.IsHidden());
  EXPECT_FALSE(note.CanBeDeleted());
  doc.document.editable = true;
  TestCNode& loose = doc.Make("loose");
  loose.SetHypertext(nullptr);
  doc.TakeDeliveries();
  loose.Hide(true);
  EXPECT_FALSE(loose.IsHidden()) << "no document";
  EXPECT_TRUE(doc.TakeDeliveries().empty());
}

TEST_F(NodeMovingTest, DeletionIsAskedOfTheDocument) {
  NoteDocument doc;
  TestCNode& note = doc.Make("note");
  EXPECT_TRUE(note.CanBeDeleted());
  EXPECT_FALSE(doc.root->CanBeDeleted());
  doc.document.calls.clear();
  note.AttemptToDelete();
  EXPECT_EQ(doc.document.calls, std::vector<std::string>{"AttemptToDelete"});
}

TEST_F(NodeMovingTest, SelectingAndToggling) {
  NoteDocument doc;
  TestCNode& a = doc.Make("a");
  TestCNode& b = doc.Make("b");
  a.Select();
  b.Select();
  EXPECT_EQ(doc.selection.selected, std::vector<Node*>{&b});
  a.Select(true);
  EXPECT_TRUE(a.IsSelected());
  EXPECT_TRUE(b.IsSelected());
  b.ToggleSelection();
  EXPECT_FALSE(b.IsSelected());
  b.ToggleSelection();
  b.ToggleSelection();
  EXPECT_EQ(doc.selection.selected, std::vector<Node*>{&a});
  doc.document.selection = nullptr;
  EXPECT_FALSE(a.IsSelected()) << "no selection policy";
}

TEST_F(NodeMovingTest, LinkAnchorsAreRestoredPastThePictures) {
  NoteDocument doc;
  TestCNode& note = doc.Make("note");
  TestCNode& other = doc.Make("other");
  note.SetText("abcdefghijklmnopqrstuvwxyz");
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
    return doc.MakeLink(record);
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
  EXPECT_EQ(anchor(after->GetSourceStart(), after->GetSourceLength()), "10+3");
  EXPECT_EQ(anchor(across->GetSourceStart(), across->GetSourceLength()), "4+5");
  EXPECT_EQ(anchor(in->GetDestStart(), in->GetDestLength()), "9+2");
  EXPECT_EQ(plain->GetSourceStart(), -1);
  note.RestoreLinks(1);
  EXPECT_EQ(after->GetSourceStart(), 10) << "the flag is spent";

  TestCNode& bare = doc.Make("bare");
  bare.LinksNeedToBeRestored(true);
  bare.RestoreLinks(1);
  Link* bareLink = link(&bare, &other, 4, 1);
  bare.GetContent().AddPicture(0, SRect(), Picture(picture_bytes::PNG()), false);
  bare.RestoreLinks(1);
  EXPECT_EQ(bareLink->GetSourceStart(), 3) << "without pictures the flag was kept";
}
