// Functions over sets of notes and lists (collect, find, the totals, count, min,
// max, every, any, links), and the note predicates, evaluated over the small
// document with its links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/adornments/Adornment.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "support/FakeWordProfiles.h"
#include "support/ProjectsWorld.h"
#include "support/ScopedInstall.h"

namespace {
// The note is part of the case because one expression gives different values for different notes.
struct Case {
  const char* expression;
  Node* note;
  std::string value;
};

// The word-profile engine is there before the notes, which make their profiles
// as they are read, and stays until they are gone.
struct WithWordProfiles {
  ScopedInstall<FakeWordProfiles> profiles;
};

// Bases are built from left to right and destroyed in reverse, so WithWordProfiles must stand
// before ProjectsWorld. A member of this class would be built only after the notes and destroyed
// before them, which is why the engine sits in a base of its own.
class CollectionsTest : public testing::Test, public WithWordProfiles, public ProjectsWorld {
 protected:
  // EXPECT_EQ goes on after a failure, so one run reports every wrong expression of the table
  // together with its note.
  void ExpectValues(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Evaluate(c.expression, c.note), c.value)
          << c.expression << " for " << c.note->Name();
    }
  }
  // A new note last under the parent.
  static Node& Add(Node& parent, const std::string& name) {
    return *CNode::Create(name.c_str(), &parent, parent.YoungestSon(), 0, 0, true);
  }
  // A new link of the type from one note to the other, entered into the document.
  Link* Connect(Node& from, Node& to, const std::string& type) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = type;
    return model.Links()->Add(model.CreateLink(record));
  }
};

TEST_F(CollectionsTest, CollectAndFind) {
  // An empty value adds no item: three children give only two statuses. Equal values are kept, as
  // in "a;b;a" and "Alpha;Proto;Alpha". An unknown container gives empty text, while a missing
  // argument gives the syntax error as the value. find ignores its second argument, so asking for
  // $Kind still returns paths.
  ExpectValues({
      {"collect(children, $Name)", &projects, "Alpha;Beta;Gamma"},
      {"collect(children, $Name)", &alpha, ""},
      {"collect(children(/Projects), $Name)", &proto, "Alpha;Beta;Gamma"},
      {"collect(children(/Nowhere), $Name)", &proto, ""},
      {"collect($children, $Name)", &projects, "Alpha;Beta;Gamma"},
      {"collect(children, $Items)", &projects, "a;b;a"},
      {"collect(children, $Status)", &projects, "active;open"},
      {"collect('/Projects/Beta;/Proto', $Kind)", &alpha, "template"},
      {"collect(children)", &projects, "collect: syntax error"},
      {"collect(children, )", &projects, "collect: syntax error"},
      {"collect_if(children, $Done, $Name)", &projects, "Alpha"},
      // A quoted condition is a literal text, which is true.
      {"collect_if(children, '$Done', $Name)", &projects, "Alpha;Beta;Gamma"},
      {"collect_if(children, $Done)", &projects, "collect_if: syntax error"},
      // Every note is searched, the alias of Alpha at the top too.
      {"find($Status==\"active\")", &beta, "/Projects/Alpha;/Alpha"},
      {"find($Width>4, $Kind)", &beta, "/Projects/Alpha;/Proto;/Alpha"},
      {"find($Width>4)", &beta, "/Projects/Alpha;/Proto;/Alpha"},
      {"find($Name==\"Nobody\")", &beta, ""},
      {"find($Status==\"active\"", &beta, ""},
      {"collect(find($Width>4), $Name)", &root, "Alpha;Proto;Alpha"},
  });
}

TEST_F(CollectionsTest, TotalsWriteComputedNumbers) {
  // Gamma has the default width, 3.
  beta.Set("Width", "2.5 wide");
  // Alpha is 7 wide and Beta's "2.5 wide" counts by its leading number, so the sum is 7 + 2.5 + 3
  // = 12.5 and the average 12.5 / 3, written with 15 significant digits. A list such as '1;5'
  // counts by its first number, 1 for each of the three children. The average of no notes is 0,
  // not a division by zero, and avg_if divides by the notes that passed: 7 / 1.
  ExpectValues({
      {"sum(children, $Width)", &projects, "12.5"},
      {"sum(children, $Width)", &alpha, "0"},
      {"sum(children, $Items)", &projects, "0"},
      {"sum(children, 1234567)", &projects, "3703701"},
      {"sum(children, '1;5')", &projects, "3"},
      {"avg(children, $Width)", &projects, "4.16666666666667"},
      {"avg(children, $Width)", &alpha, "0"},
      {"sum_if(children, $Done, $Width)", &projects, "7"},
      {"avg_if(children, $Done, $Width)", &projects, "7"},
      {"avg_if(children, $Status==\"none\", $Width)", &projects, "0"},
      {"sum(children)", &projects, "sum: syntax error"},
      {"avg(children)", &projects, "avg: syntax error"},
      {"sum_if(children, $Done)", &projects, "sum_if: syntax error"},
      {"avg_if(children, $Done)", &projects, "avg_if: syntax error"},
  });
}

TEST_F(CollectionsTest, CountMinAndMax) {
  // count leaves out empty items and reads only its first argument. Numbers compare by value, so
  // 10 beats 9, but a word among them makes the comparison one of text, where capitals sort before
  // small letters and "Banana" is the minimum. Of equal items the first is kept as it was written:
  // '1;1.0' gives 1 and '1.0;1' gives 1.0. "never" ranks below a real date, though as text it
  // would rank above.
  ExpectValues({
      {"count($Items)", &alpha, "3"},
      {"count()", &alpha, "1"},
      {"count('')", &alpha, "0"},
      {"count('a;;b')", &alpha, "2"},
      {"count('a;b', 'c')", &alpha, "2"},
      {"max('3;10;9')", &alpha, "10"},
      {"min('3;-2;10')", &alpha, "-2"},
      {"max('10;9;word')", &alpha, "word"},
      {"max('apple;Banana')", &alpha, "apple"},
      {"min('apple;Banana')", &alpha, "Banana"},
      {"min('')", &alpha, "0"},
      {"max('1;1.0')", &alpha, "1"},
      {"max('1.0;1')", &alpha, "1.0"},
      {"max('-;2')", &alpha, "2"},
      {"min('-;2')", &alpha, "-"},
      {"max('never;3/4/2024 9:00;1/2/2024 10:00')", &alpha, "3/4/2024 9:00"},
      {"min('3/4/2024 9:00;1/2/2024 10:00')", &alpha, "1/2/2024 10:00"},
      {"max(collect(children, $Width))", &projects, "7"},
  });
}

TEST_F(CollectionsTest, EveryAndAnyStopAtTheDecidingNote) {
  // Over no notes every is true and any is false, and false is written as empty text. A quoted
  // condition is evaluated for the notes here, unlike in collect_if: as a literal text '$Width>6'
  // would be true for all three children. In the case joining any with every, Alpha already
  // decides the first call, yet the rest of the expression must still be read from the right
  // place.
  ExpectValues({
      {"every(children, $Done)", &projects, ""},
      {"every(children, $Done)", &alpha, "true"},
      {"any(children, $Done)", &projects, "true"},
      {"any(children, $Done)", &alpha, ""},
      {"every(children, '$Width>6')", &projects, ""},
      {"any(children, '$Width>6')", &projects, "true"},
      {"every(children, $Name!='')", &projects, "true"},
      {"$Done & any(children, $Done)", &projects, ""},
      {"any(children, $Done) & every(children, $Name!='')", &projects, "true"},
      {"every(children)", &projects, "every: syntax error"},
      {"any(children)", &projects, "any: syntax error"},
  });
}

TEST_F(CollectionsTest, LinksByDirectionAndType) {
  // The parts are direction, type and attribute, and an empty type takes links of whatever name.
  // Because the type is a pattern searched for in the name, "agree" also finds Beta's "disagree"
  // link into Alpha, and "^agree" does not. Proto's prototype link to Alpha is missing from the
  // inbound list, although linkedFrom(*, prototype) sees it. For links(children) the lists of the
  // children follow one another: Beta and Projects link to Alpha, then Alpha links to Beta. Words
  // after the attribute are ignored.
  ExpectValues({
      {"links.outbound.agree.$Name", &alpha, "Beta"},
      {"links.outbound..Name", &alpha, "Beta"},
      {"links(this).outbound.\"*\".Name", &alpha, "Beta"},
      {"links(/Projects/Beta).outbound..Name", &alpha, "Alpha"},
      {"links.inbound..Name", &alpha, "Beta;Projects"},
      // "*" ends the dot-path unless it is quoted.
      {"links.inbound.*.Name", &alpha, "links: syntax error"},
      // A type matches anywhere in the name; an unnamed type reads "untitled".
      {"links.inbound.agree.Name", &alpha, "Beta"},
      {"links.inbound.^agree.Name", &alpha, ""},
      {"links.inbound.untitled.Name", &alpha, "Projects"},
      {"links.inbound.\"dis.*\".Name", &alpha, "Beta"},
      // A web link leads to the document's root.
      {"links.web..Name", &alpha, "root"},
      {"links.web.\"*\".Kind", &alpha, ""},
      {"links(children).inbound..Name", &projects, "Beta;Projects;Alpha"},
      {"links.sideways..Name", &alpha, ""},
      {"links.outbound.agree", &alpha, "links: syntax error"},
      {"links", &alpha, "links: syntax error"},
      {"links(nowhere).outbound..Name", &alpha, ""},
      // A type that is no regular expression keeps no link, and never escapes.
      {"links.inbound.\"a[\".Name", &alpha, ""},
      {"links.outbound..Name = 'Beta'", &alpha, "true"},
      {"links.outbound..Name Kind", &alpha, "Beta"},
  });
  // The list held only Beta, so it must be empty once the far end of that link is hidden.
  Hide(beta);
  EXPECT_EQ(Evaluate("links.outbound..Name", &alpha), "");
}

TEST_F(CollectionsTest, LinkPredicates) {
  // Here a type must match as a whole: "agre" finds nothing, where the links value would find it
  // inside "agree". Direction counts too, since Projects links to Alpha but Alpha does not link to
  // Projects. The alias answers for its own links, not for those of Alpha. A leading "#" is
  // accepted and does not negate the result.
  ExpectValues({
      {"linkedTo(Beta)", &alpha, "true"},
      {"linkedTo('/Projects/Beta', agree)", &alpha, "true"},
      {"linkedTo(Beta, agre)", &alpha, ""},
      {"linkedTo(Proto)", &alpha, ""},
      {"linkedTo(Projects)", &alpha, ""},
      {"linkedTo(*)", &alpha, "true"},
      {"linkedTo(*, disagree)", &alpha, ""},
      {"linkedTo(*, disagree)", &beta, "true"},
      {"linkedTo(*)", &shortcut, ""},
      {"linkedFrom(Beta)", &alpha, "true"},
      {"linkedFrom(Projects)", &alpha, "true"},
      {"linkedFrom(Projects, agree)", &alpha, ""},
      {"#linkedFrom(*, prototype)", &alpha, "true"},
      {"linkedTo(nowhere)", &alpha, ""},
  });
  // The link ends at the alias, and a question that names Alpha must still find it.
  Connect(beta, shortcut, "via");
  EXPECT_EQ(Evaluate("linkedTo(Alpha, via)", &beta), "true");
  // The hidden note is now the one being asked about; before, the same question gave "true" for
  // Alpha.
  Hide(alpha);
  EXPECT_EQ(Evaluate("linkedTo(*)", &alpha), "");
}

TEST_F(CollectionsTest, OutlinePredicates) {
  Node& delta = Add(alpha, "Delta");
  Node& epsilon = Add(proto, "Epsilon");
  // Epsilon lives under Proto and gets an alias under Beta. That alias alone makes Epsilon
  // descended from Projects and contained in Beta in the cases below.
  AliasNode::CreateFor(&epsilon, &beta, nullptr, 0, 0, true);
  // first and last take an optional count: Beta is among the first 2 of Projects, and a count of 0
  // admits no note. The alias of Alpha is judged by Alpha's own place. descendedFrom reaches
  // through several levels, as Delta under Alpha under Projects shows, but a note does not descend
  // from itself. indented counts levels from the top: Projects 0, Alpha 1, Delta 2. The root has
  // no level, not even 0.
  ExpectValues({
      {"first(Projects)", &alpha, "true"},
      {"first(Projects)", &beta, ""},
      {"first(Projects)", &shortcut, "true"},
      {"first('/Projects', 2)", &beta, "true"},
      {"first(Projects, 0)", &alpha, ""},
      {"last(Projects)", &beta, ""},
      {"last(Projects)", &gamma, "true"},
      {"#last(Projects)", &alpha, ""},
      {"first(nowhere)", &alpha, ""},
      {"descendedFrom(/Projects)", &alpha, "true"},
      {"#descendedFrom(/Projects)", &delta, "true"},
      {"descendedFrom(/Projects)", &projects, ""},
      {"descendedFrom(/Projects)", &proto, ""},
      {"descendedFrom(/Projects)", &epsilon, "true"},
      {"descendedFrom(/Projects/Alpha)", &epsilon, ""},
      {"descendedFrom(/Projects/Alpha)", &beta, ""},
      {"descendedFrom(/Projects/Alpha)", &alpha, ""},
      {"descendedFrom()", &delta, ""},
      {"contains(Alpha)", &projects, "true"},
      {"contains(Proto)", &projects, ""},
      {"contains(Epsilon)", &beta, "true"},
      {"inside(Projects)", &alpha, "true"},
      {"inside(/Projects/Alpha)", &delta, "true"},
      {"inside(Proto)", &alpha, ""},
      {"indented(0)", &projects, "true"},
      {"indented(0)", &alpha, ""},
      {"indented(1)", &alpha, "true"},
      {"indented(2)", &delta, "true"},
      {"indented(1, Projects)", &alpha, "true"},
      {"indented(2, '/Projects')", &delta, "true"},
      {"indented(2, '/Projects')", &alpha, ""},
      {"indented(0)", &root, ""},
  });
  // Hiding has to work from both sides: Delta no longer descends from Projects, and Alpha no
  // longer contains it.
  Hide(delta);
  EXPECT_EQ(Evaluate("descendedFrom(/Projects)", &delta), "");
  EXPECT_EQ(Evaluate("contains(Delta)", &alpha), "");
}

TEST_F(CollectionsTest, InsideAnAdornmentMeansOverlappingItOnTheSameMap) {
  Node& pad = *Adornment::Create(&projects, projects.YoungestSon(), 2, 2, true);
  pad.SetName("Pad");
  pad.Set("Width", "5"), pad.Set("Height", "5");
  Node& away = Add(proto, "Away");
  // Away gets the same size as Beta, but it lies on the map of Proto, so its coordinates say
  // nothing about the pad on the map of Projects.
  for (Node* note : {&beta, &away}) note->Set("Height", "3"), note->Set("Width", "3");
  beta.SetPosition(0.5, 0.5);
  alpha.Set("Height", "2");
  // With height 2 at y = -2, Alpha spans -2 to 0. Sharing an edge must not count as overlap, or
  // this case would turn true.
  alpha.SetPosition(0, -2);  // Width 7 reaches over the pad; its bottom only touches it.
  ExpectValues({
      {"inside(/Projects/Pad)", &beta, "true"},
      {"inside(/Projects/Pad)", &alpha, ""},
      {"inside(/Projects/Pad)", &away, ""},
      {"inside(/Projects/Pad)", &pad, ""},
  });
}

TEST_F(CollectionsTest, WordsAndSimilarNotesComeFromTheProfileEngine) {
  // Only Alpha's profile is given the word, so the empty answer for the alias shows that it does
  // not borrow the words of its original.
  profiles->Scan(alpha.GetLynx(), "rocket");
  // The list belongs to the note named in similarTo, and its order matters. Without a number only
  // the first entry, Beta, counts; with 2, Proto does as well. Beta has no list of its own, so
  // similarTo(Beta) is false for Alpha.
  profiles->similar[&alpha] = {&beta, &proto};
  ExpectValues({
      {"word(rocket)", &alpha, "true"},
      {"#word('moon')", &alpha, ""},
      {"word(rocket)", &shortcut, ""},
      {"word(rocket)", &beta, ""},
      {"similarTo(Alpha)", &beta, "true"},
      {"similarTo(Alpha)", &proto, ""},
      {"similarTo('/Projects/Alpha', 2)", &proto, "true"},
      {"similarTo(Beta)", &alpha, ""},
  });
}

TEST_F(CollectionsTest, Between) {
  // The lower bound belongs to the range and the upper does not: 1 lies between 1 and 10, while 10
  // does not, and texts follow the same rule. $Due between itself and itself is true, though,
  // where that rule would refuse it. A missing bound gives empty text instead of a syntax error,
  // and the root gets no answer even for 1 between 0 and 2.
  ExpectValues({
      {"between(10, 1, 10)", &alpha, ""},
      {"between(1, 1, 10)", &alpha, "true"},
      {"between(2.5, 2, 3)", &alpha, "true"},
      {"between('b', 'a', 'c')", &alpha, "true"},
      {"between('c', 'a', 'c')", &alpha, ""},
      {"between($Due, $Due, $Due)", &alpha, "true"},
      {"between($Start, $Due, $End)", &alpha, ""},
      {"between(1, 2)", &alpha, ""},
      {"between(1, 0, 2)", &root, ""},
  });
}

// Link actions change the document: each case starts from the fixture's links.
struct ActionCase {
  // The action is evaluated like any expression. Its value says whether it was carried out, not
  // whether a link changed: "linkTo(nowhere)" is "true" and changes nothing.
  const char* action;
  const char* value;
  // The outbound link types of the note afterwards, by destination.
  const char* links;
};

// Each TEST_F gets a fresh document, but the steps within one test share it, so every expected
// list carries on from the step before.
class LinkActionsTest : public CollectionsTest {
 protected:
  // Writes the links as "destination:type" in the order the note holds them, so comparisons also
  // fix that order. A link without a name leaves nothing after the colon, as in "Alpha:".
  static std::string Outbound(const Node& note) {
    std::string text;
    for (const Link* link : note.OutboundLinks()) {
      if (!text.empty()) text += ';';
      text += link->DestNode()->Name() + ":" + link->Name();
    }
    return text;
  }
  void Expect(Node& note, const ActionCase& c) {
    // The action must run before the links are read, since the second check looks at what it left
    // behind.
    EXPECT_EQ(Evaluate(c.action, &note), c.value) << c.action;
    EXPECT_EQ(Outbound(note), c.links) << c.action;
  }
};

TEST_F(LinkActionsTest, LinkToMakesEachLinkOnce) {
  // Without a type, linkTo is content with an existing link of another name, so the first case
  // adds nothing. A new link without a type is named "*untitled". unlinkTo searches by pattern, so
  // "oth" removes "other", and without a type it removes all links to the note.
  const ActionCase cases[] = {
      {"linkTo(Beta)", "true", "Beta:agree;root:source"},
      {"linkTo(Beta, agree)", "true", "Beta:agree;root:source"},
      {"linkTo(Beta, 'other')", "true", "Beta:agree;root:source;Beta:other"},
      {"linkTo(Beta, other)", "true", "Beta:agree;root:source;Beta:other"},
      {"linkTo(Projects)", "true", "Beta:agree;root:source;Beta:other;Projects:*untitled"},
      {"linkTo(Projects)", "true", "Beta:agree;root:source;Beta:other;Projects:*untitled"},
      {"linkTo(nowhere)", "true", "Beta:agree;root:source;Beta:other;Projects:*untitled"},
      {"linkTo()", "", "Beta:agree;root:source;Beta:other;Projects:*untitled"},
      // A type that is no pattern is the exact type name.
      {"linkTo(Beta, 'a[')", "true",
       "Beta:agree;root:source;Beta:other;Projects:*untitled;Beta:a["},
      {"linkTo(Beta, 'a[')", "true",
       "Beta:agree;root:source;Beta:other;Projects:*untitled;Beta:a["},
      {"unlinkTo(Beta, 'a[')", "true", "Beta:agree;root:source;Beta:other;Projects:*untitled"},
      {"unlinkTo(Beta, oth)", "true", "Beta:agree;root:source;Projects:*untitled"},
      {"unlinkTo(Beta)", "true", "root:source;Projects:*untitled"},
      {"unlinkTo(Beta)", "true", "root:source;Projects:*untitled"},
  };
  // The cases must run in this order on the one note: 'a[' can be removed only after an earlier
  // case has made it.
  for (const ActionCase& c : cases) Expect(alpha, c);
  // Beta's own link back to Alpha must outlive the removals, which concern only Alpha's outbound
  // links.
  EXPECT_EQ(Outbound(beta), "Alpha:disagree");
}

TEST_F(LinkActionsTest, DesignatorsNameSeveralNotesAndHiddenOnesAreOutOfReach) {
  // Alpha already has an unnamed link from Projects, which stays as it is; only Beta and Gamma get
  // new ones.
  Expect(projects, {"linkTo(children)", "true", "Alpha:;Beta:*untitled;Gamma:*untitled"});
  Expect(projects, {"linkTo(children)", "true", "Alpha:;Beta:*untitled;Gamma:*untitled"});
  Expect(projects, {"unlinkTo(children)", "true", ""});
  // A hidden note is out of the document: no path names it any more.
  Hide(proto);
  // Alpha is already linked as "disagree", so Projects is the one new destination. The path of the
  // hidden Proto is passed over without failing the action.
  Expect(beta, {"linkTo('/Projects;/Proto;/Projects/Alpha')", "true",
                "Alpha:disagree;Projects:*untitled"});
  Expect(alpha, {"unlinkTo('/Projects/Beta;/Proto')", "true", "root:source"});
  // A hidden note acts on nothing.
  Hide(beta);
  // The value is empty here, not "true", and the two links Beta had a moment ago no longer show in
  // its outbound list.
  Expect(beta, {"linkTo(Alpha, new)", "", ""});
}

TEST_F(LinkActionsTest, LinkFromLinksTheDesignatedNoteToThisOne) {
  // The new link starts at Beta, so Proto's outbound list stays unchanged and Beta's has to be
  // checked separately. Repeating the action adds no second link.
  Expect(proto, {"linkFrom(Beta, fan)", "true", "Alpha:prototype"});
  EXPECT_EQ(Outbound(beta), "Alpha:disagree;Proto:fan");
  Expect(proto, {"linkFrom(Beta, fan)", "true", "Alpha:prototype"});
  EXPECT_EQ(Outbound(beta), "Alpha:disagree;Proto:fan");
  // Only the link from Beta to Alpha goes. Alpha's own "agree" link to Beta runs the other way and
  // stays.
  Expect(alpha, {"unlinkFrom(Beta)", "true", "Beta:agree;root:source"});
  EXPECT_EQ(Outbound(beta), "Proto:fan");
  Expect(proto, {"unlinkFrom('/Projects/Beta', fan)", "true", "Alpha:prototype"});
  EXPECT_EQ(Outbound(beta), "");
}
}  // namespace
