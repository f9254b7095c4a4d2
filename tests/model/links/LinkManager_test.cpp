/*
 * Exercises LinkManager, which owns a document's links in priority order, answers queries by end
 * and kind from lists it keeps, and tells the notes at both ends when links come and go. Tests
 * make links through the document, change them, then compare names and the notices recorded by the
 * world's view. Many ask a query before the change as well as after, so that a kept list which
 * fell out of step would show. Notices pile up between calls to Delivered, so a test empties them
 * before the step it wants to observe.
 */
#include "model/links/LinkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/links/LinkRecord.h"
#include "support/FakeLinks.h"
#include "support/NoteWorld.h"

namespace {

using Strings = std::vector<std::string>;

// The names of the bundle's links, in order, separated by spaces.
std::string Names(const LinkBundle& bundle) {
  // An unnamed link between named ones shows as two spaces in a row.
  std::string names;
  for (const Link* link : bundle) names += (names.empty() ? "" : " ") + link->Name();
  return names;
}

// Links between the program's own notes, with a view that records every
// delivery of change notices.
class LinkManagerTest : public testing::Test {
 protected:
  // A link of the document, which owns it; a source anchor start of 0 or more
  // makes a text link.
  Link* Make(Node& from, Node& to, const std::string& name, std::int32_t start = -1,
             std::int32_t length = 0) {
    // Creating and adding are separate steps: CreateLink returns a link no one has been told of,
    // and Add takes ownership and hands back a plain pointer for the test to use. That pointer is
    // good only while the link lives.
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    record.sourceStart = start;
    record.sourceLength = length;
    return links.Add(world.model.CreateLink(record));
  }

  // The deliveries since the last call, one line each.
  Strings Delivered() {
    // Notices of one delivery are joined by a comma, so one line with two notices means one batch,
    // while two lines mean two batches.
    Strings lines;
    for (const Strings& delivery : world.view.deliveries) {
      std::string line;
      for (const std::string& notice : delivery) line += (line.empty() ? "" : ", ") + notice;
      lines.push_back(line);
    }
    // Emptying the record here is what lets a bare call to this method discard the notices of the
    // setup.
    world.view.deliveries.clear();
    return lines;
  }

  // The world comes first because the references below are taken from it during construction; they
  // stay valid only as long as it does.
  NoteWorld world;
  LinkManager& links = *world.model.Links();
  Node& root = *world.Root();
  CNode &a = world.Make("a"), &b = world.Make("b"), &c = world.Make("c"), &d = world.Make("d");
};

}  // namespace

TEST_F(LinkManagerTest, PrioritiesFollowTheOrderOfAddition) {
  Link* one = Make(a, b, "one");
  Link* two = Make(b, c, "two");
  Link* three = Make(a, c, "three");
  FakeLink outsider(&a, &b, "outsider");

  // Priorities count from 1, leaving 0 to mean "not held", while Get counts from 0: "two" has
  // priority 2 and is Get(1).
  EXPECT_EQ(links.size(), 3u);
  EXPECT_EQ(links.PriorityOf(one), 1u);
  EXPECT_EQ(links.PriorityOf(three), 3u);
  EXPECT_EQ(links.PriorityOf(&outsider), 0u);
  EXPECT_EQ(links.PriorityOf(nullptr), 0u);
  EXPECT_TRUE(links.Has(two));
  EXPECT_FALSE(links.Has(&outsider));
  EXPECT_FALSE(links.Has(nullptr));
  EXPECT_EQ(links.Get(1), two);
  EXPECT_THROW(links.Get(3), std::out_of_range);
  EXPECT_EQ(Names(links.All()), "one two three");

  links.Delete(one);
  // Priority is a position, not a stored number, so deleting the first link moves "two" from 2 to
  // 1.
  EXPECT_EQ(links.PriorityOf(two), 1u);
  EXPECT_EQ(Names(links.All()), "two three");
}

TEST_F(LinkManagerTest, ANullLinkIsNotAdded) {
  try {
    links.Add(nullptr);
    ADD_FAILURE() << "a null link was added";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_EQ(links.size(), 0u);
}

TEST_F(LinkManagerTest, ListsByEndAndKindInPriorityOrder) {
  CNode& gone = world.Make("gone");
  // Hiding an end is enough to hide the links made to it, so "hidden" needs no flag of its own.
  world.Hide(gone);
  Make(a, b, "plain");
  Make(c, a, "in");
  Make(a, c, "text", 4, 2);
  Make(a, gone, "hidden");
  Make(a, root, "web")->SetURL("https://example.org/");
  Make(d, a, "textIn", 0, 1);
  Make(b, c, "other");
  Make(a, a, "self", 0, 0);

  using Query = LinkBundle (LinkManager::*)(const Linked*, bool) const;
  struct Case {
    const char* what;
    Query query;
    const char* visible;
    const char* withHidden;
  };
  // The self link shows two rules. It appears once in ListLinks although both its ends match, and
  // with an anchor at 0 of length 0 it counts both as a text link and as a basic link. The link
  // "text", with length 2, is a text link only.
  const Case cases[] = {
      {"at", &LinkManager::ListLinks, "plain in text web textIn self",
       "plain in text hidden web textIn self"},
      {"from", &LinkManager::ListLinksFrom, "plain text web self", "plain text hidden web self"},
      {"to", &LinkManager::ListLinksTo, "in textIn self", "in textIn self"},
      {"text from", &LinkManager::ListTextLinksFrom, "text self", "text self"},
      {"text to", &LinkManager::ListTextLinksTo, "textIn self", "textIn self"},
      {"basic from", &LinkManager::ListBasicLinksFrom, "plain web self", "plain hidden web self"},
      {"basic to", &LinkManager::ListBasicLinksTo, "in self", "in self"},
      {"web from", &LinkManager::ListWebLinksFrom, "web", "web"},
  };
  for (const Case& test : cases) {
    // Asked twice: the second answer of the kept lists is the same.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(Names((links.*test.query)(&a, false)), test.visible) << test.what;
      EXPECT_EQ(Names((links.*test.query)(&a, true)), test.withHidden) << test.what;
    }
  }
  EXPECT_EQ(Names(links.HiddenLinks()), "hidden");
  EXPECT_EQ(Names(links.ListLinksFrom(nullptr, true)), "");
}

TEST_F(LinkManagerTest, AHiddenEndHasNoLinksUnlessHiddenOnesAreAskedFor) {
  Make(a, b, "ab");
  Make(c, a, "ca", 0, 3);
  world.Hide(a);
  using Query = LinkBundle (LinkManager::*)(const Linked*, bool) const;
  for (Query query : {&LinkManager::ListLinksFrom, &LinkManager::ListLinksTo,
                      &LinkManager::ListTextLinksTo, &LinkManager::ListBasicLinksFrom}) {
    // Each query has exactly one match once hidden links are allowed: ab is the basic link leaving
    // a, and ca, anchored at 0 with length 3, is the text link arriving.
    EXPECT_TRUE((links.*query)(&a, false).empty());
    EXPECT_EQ((links.*query)(&a, true).size(), 1u);
  }
  EXPECT_TRUE(links.ListLinks(&a, false).empty());
  EXPECT_EQ(Names(links.ListLinks(&a, true)), "ab ca");
}

TEST_F(LinkManagerTest, ListsByEndStayInStepAsLinksComeAndGo) {
  Link* ab = Make(a, b, "ab");
  // Asking now makes the manager keep lists for a and c, even an empty one, and the links added
  // next have to join them.
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "");

  Link* ac = Make(a, c, "ac");
  Make(b, c, "bc");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab ac");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "ac bc");
  // Never asked for before: every one of its links, not only the newest.
  Make(b, a, "ba");
  EXPECT_EQ(Names(links.ListLinksFrom(&b, false)), "bc ba");

  links.Delete(ab);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ac");
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "");

  // Taken out without being deleted: the caller has it back, and can place it again.
  std::unique_ptr<Link> taken = links.Remove(ac);
  EXPECT_EQ(taken.get(), ac);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "bc");
  EXPECT_EQ(Names(links.All()), "bc ba");
  EXPECT_EQ(links.size(), 2u);
  // Adding again is like adding a new link: ac had stood before bc, and now takes the last place.
  links.Add(std::move(taken));
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ac");
  EXPECT_EQ(Names(links.All()), "bc ba ac");
}

TEST_F(LinkManagerTest, AnEndThatMovesLeavesOneListAndJoinsTheOther) {
  Link* ab = Make(a, b, "ab");
  Make(c, b, "cb");
  // Every list is known once one was asked for.
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "ab cb");
  // Changing an end on the link itself has to reach the manager: ab now runs from d to c, so it
  // must leave the lists of a and b and enter those of d and c, the basic ones included.
  ab->SetSource(&d);
  ab->SetDest(&c);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksFrom(&d, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "cb");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "ab");
  EXPECT_EQ(Names(links.ListBasicLinksFrom(&d, false)), "ab");
  EXPECT_EQ(Names(links.ListBasicLinksTo(&b, false)), "cb");
  // A link added afterwards to an end never asked about is listed too.
  Make(*world.Root(), a, "root-a");
  EXPECT_EQ(Names(links.ListLinksFrom(world.Root(), false)), "root-a");
  EXPECT_EQ(Names(links.ListLinksTo(&a, false)), "root-a");
}

TEST_F(LinkManagerTest, LinksOfADeletedNoteAreNeverReturned) {
  Make(a, b, "ab");
  Make(b, c, "bc");
  Make(c, a, "ca");
  // The lists of every end are kept before the note is deleted.
  for (CNode* note : {&a, &b, &c}) {
    // The answers are dropped on purpose; the calls matter because they fill the kept lists that
    // hiding b must then not let through.
    links.ListLinksFrom(note, false);
    links.ListLinksTo(note, false);
  }

  world.Hide(b);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "");
  EXPECT_EQ(Names(links.ListLinksFrom(&b, false)), "");
  EXPECT_EQ(Names(links.ListLinks(&a, false)), "ca");
  EXPECT_EQ(Names(links.ListLinks(&c, false)), "ca");
  EXPECT_EQ(Names(links.HiddenLinks()), "ab bc");
  // Kept for undo.
  EXPECT_EQ(Names(links.ListLinksFrom(&a, true)), "ab");
  EXPECT_EQ(Names(links.ListLinks(&b, true)), "ab bc");

  // Hiding removed nothing from the manager, so showing the note again brings its links back with
  // their ends and order intact.
  b.Hide(false);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "bc");
}

TEST_F(LinkManagerTest, DestroyingANoteDestroysItsLinks) {
  CNode& doomed = world.Make("doomed");
  Make(a, doomed, "to doomed");
  Make(doomed, c, "from doomed");
  Make(doomed, doomed, "self");
  Make(a, c, "ac");
  // These queries fill the lists of the surviving ends, where pointers to the destroyed links
  // would otherwise be left behind.
  links.ListLinksFrom(&a, true);
  links.ListLinksTo(&c, true);
  Delivered();

  // The reference dangles from here on, so the checks below ask about a and c only. Three links go
  // with the note, but just two link deliveries follow: the self link has no surviving end to
  // tell.
  delete &doomed;
  EXPECT_EQ(Names(links.All()), "ac");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, true)), "ac");
  EXPECT_EQ(Names(links.ListLinksTo(&c, true)), "ac");
  // The note goes first (its own notice, then its parent's), then its links in
  // order; the ends that remain hear of them, the note that went does not.
  EXPECT_EQ(Delivered(), (Strings{"doomed 0x40, untitled 0x2", "a 0x20", "c 0x20"}));
}

TEST_F(LinkManagerTest, AddingAndRemovingTellsBothEndsInOneBatchAndTheDocument) {
  Delivered();
  // The document keeps the prototype of a prototype link's destination.
  Link* ab = Make(a, b, "prototype");
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});
  EXPECT_EQ(b.GetPrototype(), &a);
  // The batch opened to join both notices must be closed again, or later changes would go on
  // piling up undelivered.
  EXPECT_FALSE(world.model.AccumulatingChanges());

  links.Delete(ab);
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});
  EXPECT_EQ(b.GetPrototype(), nullptr);

  // An end the document no longer holds is not told.
  Link* bc = Make(b, c, "bc");
  world.Hide(c);
  // Discards the notices of making the link and hiding c, leaving only those of the deletion.
  Delivered();
  links.Delete(bc);
  EXPECT_EQ(Delivered(), Strings{"b 0x20"});
}

TEST_F(LinkManagerTest, RemovingALinkNotInTheListStillTellsItsEnds) {
  Link* ab = Make(a, b, "ab");
  // Holding the link here keeps it alive, so the same pointer can be passed to Remove a second
  // time.
  std::unique_ptr<Link> taken = links.Remove(ab);
  Delivered();
  // The second call has nothing to hand back and returns null, yet both ends are still told.
  EXPECT_EQ(links.Remove(ab), nullptr);
  EXPECT_EQ(links.size(), 0u);
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});
}

TEST_F(LinkManagerTest, AManagerWithoutADocumentKeepsLinksAndTellsNoOne) {
  Delivered();
  world.view.notices.clear();
  {
    // The inner scope ends this manager's life before the checks that follow, so they cover its
    // destruction as well as its additions and moves.
    LinkManager lonely(nullptr);
    lonely.Add(std::make_unique<FakeLink>(&a, &b, "x"));
    lonely.Add(std::make_unique<FakeLink>(&b, &a, "y"));
    EXPECT_EQ(Names(lonely.ListLinksFrom(&a, false)), "x");
    EXPECT_EQ(Names(lonely.ListLinks(&a, false)), "x y");
    // The typed zero selects the overload that takes an index; a bare 0 could also be read as a
    // null link pointer and would be ambiguous.
    lonely.Insert(lonely.Get(1), std::size_t{0}, false);
    EXPECT_EQ(Names(lonely.All()), "y x");
  }
  EXPECT_TRUE(world.view.notices.empty());
  EXPECT_EQ(links.size(), 0u);
  EXPECT_TRUE(Delivered().empty());
}

TEST_F(LinkManagerTest, InsertMovesALinkAndTheNextAnswerFollows) {
  Link* one = Make(a, b, "one");
  Link* two = Make(a, c, "two");
  Link* three = Make(a, d, "three");
  Make(b, a, "other");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "one two three");
  EXPECT_EQ(Names(links.ListLinksTo(&d, false)), "three");
  Delivered();

  // The whole order becomes "three one two other", of which the list from a shows the first three.
  links.Insert(three, std::size_t{0}, false);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "three one two");
  // Only the source is told.
  EXPECT_EQ(Delivered(), Strings{"a 0x20"});
  links.Insert(one, two, true);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "three two one");
  links.InsertBefore(two, three);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "two three one");
  // Index 99 is past the end and means the last place, behind "other", which the list from a would
  // not show. That is why the full list is compared.
  links.Insert(two, std::size_t{99}, true);
  EXPECT_EQ(Names(links.All()), "three one other two");
  FakeLink absent(&a, &b, "absent");
  // A neighbour the manager does not hold is treated like none: the link goes to the end.
  links.Insert(three, &absent, false);
  EXPECT_EQ(Names(links.All()), "one other two three");
  // Moving a link changes its rank, not its ends, so the list of its destination still holds it.
  EXPECT_EQ(Names(links.ListLinksTo(&d, false)), "three");
  EXPECT_EQ(links.PriorityOf(three), 4u);

  try {
    links.Insert(nullptr, std::size_t{0}, false);
    ADD_FAILURE() << "a null link was moved";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

TEST_F(LinkManagerTest, ClearDeletesEveryLinkOnceInPriorityOrder) {
  Make(a, b, "one");
  Make(b, c, "two");
  // A link of no document that the manager holds goes like the others.
  links.Add(std::make_unique<FakeLink>(&c, &d, "stray"));
  Make(c, a, "three");
  // Besides checking the order, this makes the manager keep lists that Clear must empty too.
  EXPECT_EQ(Names(links.ListLinksFrom(&c, true)), "stray three");
  Delivered();

  // Four links give four deliveries, not one for the whole operation, because each link is a batch
  // of its own.
  links.Clear();
  EXPECT_EQ(links.size(), 0u);
  // Each link tells its source, then its destination.
  EXPECT_EQ(Delivered(),
            (Strings{"a 0x20, b 0x20", "b 0x20, c 0x20", "c 0x20, d 0x20", "c 0x20, a 0x20"}));
  EXPECT_EQ(Names(links.ListLinksFrom(&c, true)), "");
  EXPECT_EQ(Names(links.ListLinks(&a, true)), "");
}

// Discarding takes every link at once and tells no end: their notes go too.
TEST_F(LinkManagerTest, DiscardDeletesEveryLinkAndTellsNoOne) {
  Make(a, b, "one");
  Make(b, a, "back");
  links.Add(std::make_unique<FakeLink>(&c, &d, "stray"));
  EXPECT_EQ(Names(links.ListLinks(&a, true)), "one back");
  Delivered();

  links.Discard();
  EXPECT_EQ(links.size(), 0u);
  EXPECT_TRUE(Delivered().empty());
  // The lists were filled by the query before Discard, so an entry left in one would be a pointer
  // to a deleted link.
  for (Node* end : {&a, &b, &c, &d}) EXPECT_EQ(Names(links.ListLinks(end, true)), "");
  // The manager stays usable afterwards, and a list emptied by Discard takes new links.
  Make(a, c, "again");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, true)), "again");
}

TEST_F(LinkManagerTest, LinksOnAnExportPath) {
  Make(a, b, "agree");
  Make(b, c, "");
  Make(c, a, "agree");
  // This hides the first "agree", from a to b, and leaves the one from c to a visible. The names
  // are equal, so the number of matches is what tells the two answers apart.
  world.Hide(b);
  EXPECT_EQ(Names(links.LinksOnPath(nullptr, true)), "");
  const FakeLinkPath agree("agree");
  EXPECT_EQ(Names(links.LinksOnPath(&agree, false)), "agree");
  EXPECT_EQ(Names(links.LinksOnPath(&agree, true)), "agree agree");
}

TEST_F(LinkManagerTest, PrototypeLinksMadeByTheDocumentTellIt) {
  LinkRecord record;
  record.source = &a;
  record.dest = &b;
  record.name = "prototype";
  // The kind is known as soon as the link is made, but b has no prototype until Add places it.
  std::unique_ptr<Link> made = world.model.CreateLink(record);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsPrototype());
  // Not placed yet: no one knows of it.
  EXPECT_FALSE(links.Has(made.get()));
  EXPECT_EQ(b.GetPrototype(), nullptr);

  Link* link = links.Add(std::move(made));
  EXPECT_TRUE(links.Has(link));
  EXPECT_EQ(b.GetPrototype(), &a);

  links.Delete(link);
  EXPECT_FALSE(links.Has(link));
  EXPECT_EQ(b.GetPrototype(), nullptr);
}

TEST_F(LinkManagerTest, MakingAndDeletingALinkTellsBothEndsInOneDelivery) {
  Delivered();
  Link* ab = Make(a, b, "ab");
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});

  links.Delete(ab);
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});
}

TEST_F(LinkManagerTest, APrototypeLinkTellsTheNotesOfThePrototypeAndTheLink) {
  Delivered();
  c.SetPrototype(&a, false);
  // Two deliveries: the new link tells its ends in one batch, then c sends a notice of its own.
  EXPECT_EQ(Delivered(), (Strings{"a 0x20, c 0x20", "c 0x201"}));
  EXPECT_EQ(c.GetPrototype(), &a);

  // Replacing the prototype takes two link changes, and the expected order fixes them: the old
  // link from a goes first, then the one from b arrives, and c speaks once at the end.
  c.SetPrototype(&b, false);
  EXPECT_EQ(Delivered(), (Strings{"a 0x20, c 0x20", "b 0x20, c 0x20", "c 0x201"}));
  EXPECT_EQ(c.GetPrototype(), &b);
}

TEST_F(LinkManagerTest, CopyingANoteWithItsLinksTellsTheEndsOfTheLinksCopied) {
  Make(a, b, "ab");
  Make(c, a, "ca");
  Delivered();
  // The last delivery belongs to the copied ab; ca has no delivery of its own. The copy is a
  // local, so it is destroyed before the world of the fixture.
  std::unique_ptr<Node> copy = a.Clone(true);
  // The copy's link is told on the original's source, which it was made from.
  EXPECT_EQ(Delivered(), (Strings{"untitled 0x201", "a 0x201", "a 0x201", "a 0x201", "a copy 0x1",
                                  "a 0x20, b 0x20"}));
  EXPECT_EQ(world.model.Links()->ListLinksFrom(copy.get(), true).size(), 1u);
}

TEST_F(LinkManagerTest, DestroyingANoteTellsTheEndsThatRemain) {
  Make(a, b, "ab");
  Make(c, a, "ca");
  Make(b, c, "bc");
  Delivered();
  // The link ab tells b and ca tells c, each in its own delivery, because a is already gone. The
  // link bc touches neither and survives.
  delete &a;
  // One delivery for the note (its own notice, then its parent's), then one for
  // each link that went with it.
  EXPECT_EQ(Delivered(), (Strings{"a 0x40, untitled 0x2", "b 0x20", "c 0x20"}));
  EXPECT_EQ(Names(world.model.Links()->All()), "bc");
}
