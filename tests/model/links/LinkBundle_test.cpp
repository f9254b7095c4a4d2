/*
 * Exercises LinkBundle, an ordered list of link pointers, mostly by comparing the joined names of
 * the links it holds. The fixture builds a small note world; a test puts FakeLinks from its own
 * stack into a bundle, runs an operation and checks the resulting string, so order, duplicates and
 * omissions show together. The bundles borrow their links, which therefore have to outlive them in
 * the test body. The span test goes further and reads the written text back through LinkRecord.
 */
#include "model/links/LinkBundle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/core/Failure.h"
#include "model/content/TextSpan.h"
#include "model/links/LinkRecord.h"
#include "support/FakeLinks.h"
#include "support/NoteWorld.h"

namespace {

class LinkBundleTest : public testing::Test {
 protected:
  // The names of the bundle's links, in order, separated by spaces.
  static std::string Names(const LinkBundle& bundle) {
    // The separator depends on the text gathered so far, so an unnamed link between named ones
    // leaves two spaces in a row, and one at the front leaves no trace.
    std::string names;
    for (Link* link : bundle) names += (names.empty() ? "" : " ") + link->Name();
    return names;
  }

  static LinkBundle Bundle(std::initializer_list<Link*> links) {
    LinkBundle bundle;
    for (Link* link : links) bundle.push_back(link);
    return bundle;
  }

  // The world has to stay the first member: members are initialised in declaration order, and the
  // root and the notes below are obtained by calls on it.
  NoteWorld world;
  Node& root = *world.Root();
  CNode &a = world.Make("a"), &b = world.Make("b"), &c = world.Make("c"), &d = world.Make("d");
};

}  // namespace

TEST_F(LinkBundleTest, InsertMovesTheLinkToItsPlace) {
  FakeLink one(&a, &b, "one"), two(&a, &b, "two"), three(&a, &b, "three"), moved(&a, &b, "x");
  struct Case {
    std::size_t index;
    bool after;
    const char* expected;
  };
  // Index and side together pick a gap: index 2 with after set is gap 3, the end of three links.
  // An index past the last link, such as 3 or 7, also means the end.
  const Case cases[] = {
      {0, false, "x one two three"}, {0, true, "one x two three"},  {2, true, "one two three x"},
      {3, true, "one two three x"},  {7, false, "one two three x"},
  };
  for (const Case& test : cases) {
    LinkBundle bundle = Bundle({&one, &two, &three});
    bundle.Insert(&moved, test.index, test.after);
    EXPECT_EQ(Names(bundle), test.expected) << test.index << " " << test.after;
  }

  LinkBundle bundle = Bundle({&one, &two, &three});
  // For a link already in the bundle the index counts the places left once it is taken out:
  // without "one" the list is "two three", and index 2 is its end.
  bundle.Insert(&one, 2, false);
  EXPECT_EQ(Names(bundle), "two three one");
  bundle.Insert(&one, &two, false);
  EXPECT_EQ(Names(bundle), "one two three");
  bundle.Insert(&one, &two, true);
  EXPECT_EQ(Names(bundle), "two one three");
  bundle.Insert(&moved, &three, true);
  EXPECT_EQ(Names(bundle), "two one three x");
  bundle.Insert(&three, &moved, true);
  EXPECT_EQ(Names(bundle), "two one x three");
  // With no neighbour to stand beside, the link goes to the end.
  bundle.Insert(&two, static_cast<const Link*>(nullptr), false);
  EXPECT_EQ(Names(bundle), "one x three two");
}

TEST_F(LinkBundleTest, AddRemoveAndIndexOf) {
  FakeLink one(&a, &b, "one"), two(&a, &b, "two"), absent(&a, &b, "absent");
  LinkBundle bundle = Bundle({&one, &two});
  bundle.Add(Bundle({&one}));
  // Adding a bundle to itself must copy the three links it had at the start, giving six, and not
  // chase its own growing end.
  bundle.Add(bundle);
  EXPECT_EQ(Names(bundle), "one two one one two one");
  EXPECT_EQ(bundle.IndexOf(&two), 1u);
  // The size serves as the "not found" answer, since no link can have that index.
  EXPECT_EQ(bundle.IndexOf(&absent), bundle.size());
  // Removal takes out every occurrence: "one" stood at four of the six places, and just the two
  // entries of "two" remain.
  bundle.Remove(&one);
  EXPECT_EQ(Names(bundle), "two two");
  const LinkBundle copy(bundle);
  bundle.Remove(&two);
  EXPECT_TRUE(bundle.empty());
  EXPECT_EQ(copy.size(), 2u);
}

TEST_F(LinkBundleTest, NullLinksAreRefused) {
  LinkBundle bundle;
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and the braced list could not be deduced.
  for (auto add : {+[](LinkBundle& b) { b.push_back(nullptr); },
                   +[](LinkBundle& b) { b.Insert(nullptr, std::size_t{0}, false); }}) {
    try {
      add(bundle);
      // Reached only if the call returned, so a bundle that takes a null fails the test and not
      // just the absence of an error code.
      ADD_FAILURE() << "a null link was taken";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.GetCode(), kAssertionFailed);
    }
  }
  EXPECT_TRUE(bundle.empty());
}

TEST_F(LinkBundleTest, ListsByEndAndKind) {
  FakeLink plain(&a, &b, "plain"), text(&a, &c, "text"), web(&a, &root, "web"),
      hidden(&a, &b, "hidden"), inbound(&c, &a, "inbound"), textIn(&d, &a, "textIn"),
      other(&b, &c, "other");
  // A source anchor makes a text link, seen from either end: textIn has its anchor in d, yet it is
  // listed as a text link to a.
  text.sourceStart = 4;
  text.sourceLength = 2;
  textIn.sourceStart = 0;
  textIn.sourceLength = 1;
  web.SetURL("https://example.org/");
  hidden.hidden = true;
  const LinkBundle all = Bundle({&plain, &text, &web, &hidden, &inbound, &textIn, &other});

  EXPECT_EQ(Names(all.ListLinks(&a, false)), "plain text web inbound textIn");
  EXPECT_EQ(Names(all.ListLinks(&a, true)), "plain text web hidden inbound textIn");
  EXPECT_EQ(Names(all.ListLinksFrom(&a, false)), "plain text web");
  EXPECT_EQ(Names(all.ListLinksTo(&a, false)), "inbound textIn");
  // Basic links leave out the anchored ones but still include web links, and hidden ones when
  // asked for.
  EXPECT_EQ(Names(all.ListBasicLinksFrom(&a, true)), "plain web hidden");
  EXPECT_EQ(Names(all.ListBasicLinksTo(&a, false)), "inbound");
  EXPECT_EQ(Names(all.ListTextLinksFrom(&a, false)), "text");
  EXPECT_EQ(Names(all.ListTextLinksTo(&a, false)), "textIn");
  EXPECT_EQ(Names(all.ListWebLinksFrom(&a, false)), "web");
  EXPECT_EQ(Names(all.ListLinks(nullptr, true)), "");
}

// Each filter drops its own kind and keeps the others in order, so OmitPrototypes still returns
// the hidden link. The prototype link is told apart here by its name.
TEST_F(LinkBundleTest, OmittingKinds) {
  FakeLink plain(&a, &b, "plain"), prototype(&a, &b, "prototype"), web(&a, &root, "web"),
      hidden(&a, &b, "hidden");
  web.SetURL("https://example.org/");
  hidden.hidden = true;
  const LinkBundle all = Bundle({&plain, &prototype, &web, &hidden});
  EXPECT_EQ(Names(all.OmitHidden()), "plain prototype web");
  EXPECT_EQ(Names(all.OmitPrototypes()), "plain web hidden");
  EXPECT_EQ(Names(all.OmitWebLinks()), "plain prototype hidden");
}

TEST_F(LinkBundleTest, WithUniqueSourcesKeepsTheFirstLinkFromEachNote) {
  // The links ac and ad fall away because ab already stands for source a; db stays although it
  // shares its destination with ab.
  FakeLink ab(&a, &b, "ab"), ac(&a, &c, "ac"), db(&d, &b, "db"), ad(&a, &d, "ad");
  EXPECT_EQ(Names(Bundle({&ab, &ac, &db, &ad}).WithUniqueSources()), "ab db");
}

TEST_F(LinkBundleTest, LinksOnAnExportPath) {
  // The hidden link has the same name as the visible one, so the flag alone decides whether the
  // path yields one "agree" or two.
  FakeLink agree(&a, &b, "agree"), untitled(&a, &b, "<untitled>"), hidden(&a, &b, "agree");
  hidden.hidden = true;
  const LinkBundle all = Bundle({&agree, &untitled, &hidden});
  EXPECT_EQ(Names(all.LinksOnPath(FakeLinkPath("agree"), false)), "agree");
  EXPECT_EQ(Names(all.LinksOnPath(FakeLinkPath("agree"), true)), "agree agree");
  EXPECT_EQ(Names(all.LinksOnPath(FakeLinkPath(""), false)), "<untitled>");
}

TEST_F(LinkBundleTest, OnPathMatchesNamesWithAPerlExpression) {
  FakeLink support(&a, &b, "support"), supplement(&a, &b, "supplement"), untitled(&a, &b, ""),
      resupply(&a, &b, "resupply"), hidden(&a, &b, "superb");
  hidden.hidden = true;
  const LinkBundle all = Bundle({&support, &supplement, &untitled, &resupply, &hidden});
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Patterns search anywhere in the name unless anchored, and mind case unless told otherwise. The
  // word "untitled" picks out the unnamed link only as a whole literal, not as part of an
  // expression. The two rows that list everything include the hidden "superb", which the ordinary
  // patterns leave out. Malformed expressions give an empty bundle, not an error.
  const Case cases[] = {
      {"^sup", "support supplement"},
      {"sup", "support supplement resupply"},
      {"^Sup", ""},
      {"untitled", ""},
      {"^untitled$", ""},
      {"(?i)^SUP", "support supplement"},
      {"*", "support supplement  resupply superb"},
      {"", "support supplement  resupply superb"},
      {"(sup", ""},
      {"[", ""},
      {"sup)", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Names(all.OnPath(test.pattern)), test.expected) << test.pattern;
  }
  // The name string is empty both for no links and for one unnamed link, so the count and the
  // pointer are needed to tell them apart.
  EXPECT_EQ(all.OnPath("untitled").size(), 1u);
  EXPECT_EQ(all.OnPath("untitled")[0], &untitled);
}

TEST_F(LinkBundleTest, ToStringWritesTheTextLinksOfASpan) {
  FakeLink inside(&a, &b, "inside"), after(&a, &b, "after"), before(&a, &b, "before"),
      overlapping(&a, &b, "overlapping"), plain(&a, &b, "plain");
  // The span covers 10 up to 20. The first link, 15 to 25, is cut to 15 to 20 and written relative
  // to the span as start 5, length 5; the overlapping one, 8 to 14, becomes start 0, length 4. The
  // links at 25 and at 2 to 5 lie outside, and the plain one has no anchor.
  inside.sourceStart = 15;
  inside.sourceLength = 10;
  after.sourceStart = 25;
  after.sourceLength = 3;
  before.sourceStart = 2;
  before.sourceLength = 3;
  overlapping.sourceStart = 8;
  overlapping.sourceLength = 6;
  const LinkBundle all = Bundle({&inside, &after, &before, &overlapping, &plain});

  std::istringstream stream(all.ToString(TextSpan{10, 10, false}));
  LinkRecord first, second, none;
  ASSERT_TRUE(first.FromStream(stream, &world.model));
  ASSERT_TRUE(second.FromStream(stream, &world.model));
  // A third read must fail: it shows that nothing but the two clipped links was written.
  EXPECT_FALSE(none.FromStream(stream, &world.model));
  EXPECT_EQ(first.name, "inside");
  EXPECT_EQ(first.sourceStart, 5);
  EXPECT_EQ(first.sourceLength, 5);
  EXPECT_EQ(first.SourceNode(), &a);
  EXPECT_EQ(first.DestNode(), &b);
  EXPECT_EQ(second.name, "overlapping");
  EXPECT_EQ(second.sourceStart, 0);
  EXPECT_EQ(second.sourceLength, 4);

  EXPECT_EQ(all.ToString(TextSpan{100, 5, false}), "");
  EXPECT_EQ(LinkBundle().ToString(TextSpan{}), "");
}
