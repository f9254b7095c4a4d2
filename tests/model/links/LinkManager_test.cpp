#include "model/links/LinkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "support/FakeHypertext.h"
#include "support/FakeLinks.h"
#include "support/LinkEndNote.h"
#include "support/NoteWorld.h"

namespace {

using Strings = std::vector<std::string>;

// The names of the bundle's links, in order, separated by spaces.
std::string Names(const LinkBundle& bundle) {
  std::string names;
  for (const Link* link : bundle) names += (names.empty() ? "" : " ") + link->Name();
  return names;
}

class LinkManagerTest : public testing::Test {
 protected:
  LinkManagerTest() { document.root = &root; }

  // A link of the document, which owns it; a source anchor start of 0 or more
  // makes a text link.
  Link* Make(LinkEndNote* from, LinkEndNote* to, const std::string& name, std::int32_t start = -1,
             std::int32_t length = 0) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = name;
    record.sourceStart = start;
    record.sourceLength = length;
    return links.Add(std::make_unique<QnsLink>(record));
  }

  void ForgetNotices() {
    for (LinkEndNote* note : {&root, &a, &b, &c, &d}) note->told.clear();
    document.calls.clear();
  }

  FakeHypertext document;
  LinkManager& links = *document.Links();
  LinkEndNote root{document, "root"}, a{document, "a"}, b{document, "b"}, c{document, "c"},
      d{document, "d"};
};

}  // namespace

TEST_F(LinkManagerTest, PrioritiesFollowTheOrderOfAddition) {
  Link* one = Make(&a, &b, "one");
  Link* two = Make(&b, &c, "two");
  Link* three = Make(&a, &c, "three");
  FakeLink outsider(&a, &b, "outsider");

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
  EXPECT_EQ(links.PriorityOf(two), 1u);
  EXPECT_EQ(Names(links.All()), "two three");
}

TEST_F(LinkManagerTest, ListsByEndAndKindInPriorityOrder) {
  LinkEndNote gone(document, "gone");
  gone.Hide(true);
  Make(&a, &b, "plain");
  Make(&c, &a, "in");
  Make(&a, &c, "text", 4, 2);
  Make(&a, &gone, "hidden");
  Make(&a, &root, "web")->SetURL("https://example.org/");
  Make(&d, &a, "textIn", 0, 1);
  Make(&b, &c, "other");
  Make(&a, &a, "self", 0, 0);

  using Query = LinkBundle (LinkManager::*)(const Linked*, bool) const;
  struct Case {
    const char* what;
    Query query;
    const char* visible;
    const char* withHidden;
  };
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
  Make(&a, &b, "ab");
  Make(&c, &a, "ca", 0, 3);
  a.Hide(true);
  using Query = LinkBundle (LinkManager::*)(const Linked*, bool) const;
  for (Query query : {&LinkManager::ListLinksFrom, &LinkManager::ListLinksTo,
                      &LinkManager::ListTextLinksTo, &LinkManager::ListBasicLinksFrom}) {
    EXPECT_TRUE((links.*query)(&a, false).empty());
    EXPECT_EQ((links.*query)(&a, true).size(), 1u);
  }
  EXPECT_TRUE(links.ListLinks(&a, false).empty());
  EXPECT_EQ(Names(links.ListLinks(&a, true)), "ab ca");
}

TEST_F(LinkManagerTest, ListsByEndStayInStepAsLinksComeAndGo) {
  Link* ab = Make(&a, &b, "ab");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "");

  Link* ac = Make(&a, &c, "ac");
  Make(&b, &c, "bc");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab ac");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "ac bc");
  // Never asked for before: every one of its links, not only the newest.
  Make(&b, &a, "ba");
  EXPECT_EQ(Names(links.ListLinksFrom(&b, false)), "bc ba");

  links.Delete(ab);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ac");
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "");

  // Taken out without being deleted: the caller has it back.
  std::unique_ptr<Link> taken = links.Remove(ac);
  EXPECT_EQ(taken.get(), ac);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "bc");
  EXPECT_EQ(Names(links.All()), "bc ba");
  EXPECT_EQ(links.size(), 2u);
}

TEST_F(LinkManagerTest, LinksOfADeletedNoteAreNeverReturned) {
  Make(&a, &b, "ab");
  Make(&b, &c, "bc");
  Make(&c, &a, "ca");
  // The lists of every end are kept before the note is deleted.
  for (LinkEndNote* note : {&a, &b, &c}) {
    links.ListLinksFrom(note, false);
    links.ListLinksTo(note, false);
  }

  b.Hide(true);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "");
  EXPECT_EQ(Names(links.ListLinksFrom(&b, false)), "");
  EXPECT_EQ(Names(links.ListLinks(&a, false)), "ca");
  EXPECT_EQ(Names(links.ListLinks(&c, false)), "ca");
  EXPECT_EQ(Names(links.HiddenLinks()), "ab bc");
  // Kept for undo.
  EXPECT_EQ(Names(links.ListLinksFrom(&a, true)), "ab");
  EXPECT_EQ(Names(links.ListLinks(&b, true)), "ab bc");

  b.Hide(false);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "bc");
}

TEST_F(LinkManagerTest, DestroyingANoteDestroysItsLinks) {
  auto doomed = std::make_unique<LinkEndNote>(document, "doomed");
  Make(&a, doomed.get(), "to doomed");
  Make(doomed.get(), &c, "from doomed");
  Make(doomed.get(), doomed.get(), "self");
  Make(&a, &c, "ac");
  links.ListLinksFrom(&a, true);
  links.ListLinksTo(&c, true);
  ForgetNotices();

  doomed.reset();
  EXPECT_EQ(Names(links.All()), "ac");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, true)), "ac");
  EXPECT_EQ(Names(links.ListLinksTo(&c, true)), "ac");
  EXPECT_EQ(document.calls,
            (Strings{"LinkRemoved to doomed", "LinkRemoved from doomed", "LinkRemoved self"}));
  // The ends that remain hear of it; the note that went does not.
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(c.told, Strings{"32 (batched)"});
}

TEST_F(LinkManagerTest, AddingAndRemovingTellsBothEndsInOneBatchAndTheDocument) {
  ForgetNotices();
  Link* ab = Make(&a, &b, "ab");
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(b.told, Strings{"32 (batched)"});
  EXPECT_EQ(document.calls, Strings{"LinkAdded ab"});
  EXPECT_FALSE(document.AccumulatingChanges());

  ForgetNotices();
  links.Delete(ab);
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(b.told, Strings{"32 (batched)"});
  EXPECT_EQ(document.calls, Strings{"LinkRemoved ab"});

  // An end the document no longer holds is not told.
  Link* bc = Make(&b, &c, "bc");
  ForgetNotices();
  c.Hide(true);
  links.Delete(bc);
  EXPECT_EQ(b.told, Strings{"32 (batched)"});
  EXPECT_TRUE(c.told.empty());
}

TEST_F(LinkManagerTest, RemovingALinkNotInTheListStillTellsItsEnds) {
  Link* ab = Make(&a, &b, "ab");
  std::unique_ptr<Link> taken = links.Remove(ab);
  ForgetNotices();
  EXPECT_EQ(links.Remove(ab), nullptr);
  EXPECT_EQ(links.size(), 0u);
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(document.calls, Strings{"LinkRemoved ab"});
}

TEST_F(LinkManagerTest, AManagerWithoutADocumentKeepsLinksAndTellsNoOne) {
  ForgetNotices();
  {
    LinkManager lonely(nullptr);
    lonely.Add(std::make_unique<FakeLink>(&a, &b, "x"));
    lonely.Add(std::make_unique<FakeLink>(&b, &a, "y"));
    EXPECT_EQ(Names(lonely.ListLinksFrom(&a, false)), "x");
    EXPECT_EQ(Names(lonely.ListLinks(&a, false)), "x y");
    lonely.Insert(lonely.Get(1), std::size_t{0}, false);
    EXPECT_EQ(Names(lonely.All()), "y x");
  }
  EXPECT_TRUE(a.told.empty());
  EXPECT_TRUE(b.told.empty());
  EXPECT_TRUE(document.calls.empty());
}

TEST_F(LinkManagerTest, InsertMovesALinkAndTheNextAnswerFollows) {
  Link* one = Make(&a, &b, "one");
  Link* two = Make(&a, &c, "two");
  Link* three = Make(&a, &d, "three");
  Make(&b, &a, "other");
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "one two three");
  EXPECT_EQ(Names(links.ListLinksTo(&d, false)), "three");
  ForgetNotices();

  links.Insert(three, std::size_t{0}, false);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "three one two");
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_TRUE(d.told.empty());
  links.Insert(one, two, true);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "three two one");
  links.InsertBefore(two, three);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "two three one");
  links.Insert(two, std::size_t{99}, true);
  EXPECT_EQ(Names(links.All()), "three one other two");
  FakeLink absent(&a, &b, "absent");
  links.Insert(three, &absent, false);
  EXPECT_EQ(Names(links.All()), "one other two three");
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
  Make(&a, &b, "one");
  Make(&b, &c, "two");
  // A link of no document that the manager holds goes like the others.
  links.Add(std::make_unique<FakeLink>(&c, &d, "stray"));
  Make(&c, &a, "three");
  EXPECT_EQ(Names(links.ListLinksFrom(&c, true)), "stray three");
  document.calls.clear();

  links.Clear();
  EXPECT_EQ(links.size(), 0u);
  EXPECT_EQ(document.calls, (Strings{"LinkRemoved one", "LinkRemoved two", "LinkRemoved stray",
                                     "LinkRemoved three"}));
  EXPECT_EQ(Names(links.ListLinksFrom(&c, true)), "");
  EXPECT_EQ(Names(links.ListLinks(&a, true)), "");
}

TEST_F(LinkManagerTest, LinksOnAnExportPath) {
  Make(&a, &b, "agree");
  Make(&b, &c, "");
  Make(&c, &a, "agree");
  b.Hide(true);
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
  document.calls.clear();
  Link* link = links.Add(document.CreateLink(record));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsPrototype());
  EXPECT_TRUE(links.Has(link));
  EXPECT_EQ(document.calls, (Strings{"CreateLink", "LinkAdded prototype"}));

  links.Delete(link);
  EXPECT_EQ(document.calls.back(), "LinkRemoved prototype");
  EXPECT_FALSE(links.Has(link));
}

namespace {

// Links between the program's own notes, with a view that records every
// delivery of change notices.
class LinkNoticesTest : public testing::Test {
 protected:
  Link* Make(Node& from, Node& to, const std::string& name) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    return world.model.Links()->Add(world.model.CreateLink(record));
  }

  // The deliveries since the last call, one line each.
  Strings Delivered() {
    Strings lines;
    for (const Strings& delivery : world.view.deliveries) {
      std::string line;
      for (const std::string& notice : delivery) line += (line.empty() ? "" : ", ") + notice;
      lines.push_back(line);
    }
    world.view.deliveries.clear();
    return lines;
  }

  NoteWorld world;
  CNode &a = world.Make("a"), &b = world.Make("b"), &c = world.Make("c");
};

}  // namespace

TEST_F(LinkNoticesTest, MakingAndDeletingALinkTellsBothEndsInOneDelivery) {
  Delivered();
  Link* ab = Make(a, b, "ab");
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});

  world.model.Links()->Delete(ab);
  EXPECT_EQ(Delivered(), Strings{"a 0x20, b 0x20"});
}

TEST_F(LinkNoticesTest, APrototypeLinkTellsTheNotesOfThePrototypeAndTheLink) {
  Delivered();
  c.SetPrototype(&a, false);
  EXPECT_EQ(Delivered(), (Strings{"a 0x20, c 0x20", "c 0x201"}));
  EXPECT_EQ(c.GetPrototype(), &a);

  c.SetPrototype(&b, false);
  EXPECT_EQ(Delivered(), (Strings{"a 0x20, c 0x20", "b 0x20, c 0x20", "c 0x201"}));
  EXPECT_EQ(c.GetPrototype(), &b);
}

TEST_F(LinkNoticesTest, CopyingANoteWithItsLinksTellsTheEndsOfTheLinksCopied) {
  Make(a, b, "ab");
  Make(c, a, "ca");
  Delivered();
  std::unique_ptr<Node> copy = a.Clone(true);
  // The copy's link is told on the original's source, which it was made from.
  EXPECT_EQ(Delivered(), (Strings{"untitled 0x201", "a 0x201", "a 0x201", "a 0x201", "a copy 0x1", "a 0x20, b 0x20"}));
  EXPECT_EQ(world.model.Links()->ListLinksFrom(copy.get(), true).size(), 1u);
}

TEST_F(LinkNoticesTest, DestroyingANoteTellsTheEndsThatRemain) {
  Make(a, b, "ab");
  Make(c, a, "ca");
  Make(b, c, "bc");
  Delivered();
  delete &a;
  // One delivery for the note, then one for each link that went with it.
  EXPECT_EQ(Delivered(), (Strings{"untitled 0x2, a 0x40", "b 0x20", "c 0x20"}));
  EXPECT_EQ(Names(world.model.Links()->All()), "bc");
}
