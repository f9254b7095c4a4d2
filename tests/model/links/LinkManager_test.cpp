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

namespace {

using Strings = std::vector<std::string>;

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
    return new QnsLink(record);
  }

  // The names of the bundle's links, in order, separated by spaces.
  static std::string Names(const LinkBundle& bundle) {
    std::string names;
    for (const Link* link : bundle) names += (names.empty() ? "" : " ") + link->Name();
    return names;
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

  one->Delete();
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

  ab->Delete();
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "ac");
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "");

  // Taken out without being deleted: the caller has it back.
  links.Remove(ac);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "bc");
  EXPECT_EQ(Names(links.All()), "bc ba");
  delete ac;
  EXPECT_EQ(links.size(), 2u);
}

TEST_F(LinkManagerTest, AnEndThatMovesLeavesOneListAndJoinsTheOther) {
  Link* ab = Make(&a, &b, "ab");
  Make(&c, &b, "cb");
  // Every list is known once one was asked for.
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "ab cb");
  ab->SetSource(&d);
  ab->SetDest(&c);
  EXPECT_EQ(Names(links.ListLinksFrom(&a, false)), "");
  EXPECT_EQ(Names(links.ListLinksFrom(&d, false)), "ab");
  EXPECT_EQ(Names(links.ListLinksTo(&b, false)), "cb");
  EXPECT_EQ(Names(links.ListLinksTo(&c, false)), "ab");
  // A link added afterwards to an end never asked about is listed too.
  Make(&root, &a, "root-a");
  EXPECT_EQ(Names(links.ListLinksFrom(&root, false)), "root-a");
  EXPECT_EQ(Names(links.ListLinksTo(&a, false)), "root-a");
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
  ab->Delete();
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(b.told, Strings{"32 (batched)"});
  EXPECT_EQ(document.calls, Strings{"LinkRemoved ab"});

  // An end the document no longer holds is not told.
  Link* bc = Make(&b, &c, "bc");
  ForgetNotices();
  c.Hide(true);
  bc->Delete();
  EXPECT_EQ(b.told, Strings{"32 (batched)"});
  EXPECT_TRUE(c.told.empty());
}

TEST_F(LinkManagerTest, RemovingALinkNotInTheListStillTellsItsEnds) {
  Link* ab = Make(&a, &b, "ab");
  links.Remove(ab);
  ForgetNotices();
  links.Remove(ab);
  EXPECT_EQ(links.size(), 0u);
  EXPECT_EQ(a.told, Strings{"32 (batched)"});
  EXPECT_EQ(document.calls, Strings{"LinkRemoved ab"});
  delete ab;
}

TEST_F(LinkManagerTest, AManagerWithoutADocumentKeepsLinksAndTellsNoOne) {
  ForgetNotices();
  {
    LinkManager lonely(nullptr);
    lonely.Add(new FakeLink(&a, &b, "x"));
    lonely.Add(new FakeLink(&b, &a, "y"));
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
  // A link of no document does not take itself out as it goes.
  links.Add(new FakeLink(&c, &d, "stray"));
  Make(&c, &a, "three");
  EXPECT_EQ(Names(links.ListLinksFrom(&c, true)), "stray three");
  document.calls.clear();

  links.Clear();
  EXPECT_EQ(links.size(), 0u);
  EXPECT_EQ(document.calls, (Strings{"LinkRemoved one", "LinkRemoved two", "LinkRemoved three"}));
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
  Link* link = document.CreateLink(record);
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsPrototype());
  EXPECT_TRUE(links.Has(link));
  EXPECT_EQ(document.calls, (Strings{"CreateLink", "LinkAdded prototype"}));

  link->Delete();
  EXPECT_EQ(document.calls.back(), "LinkRemoved prototype");
  EXPECT_FALSE(links.Has(link));
}
