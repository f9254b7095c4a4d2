/*
 * Tests links between notes: their anchors, frames and guards, when they count as hidden, their
 * legacy byte form, cloning and editing. Most tests fill a LinkRecord with Record, turn it into a
 * link with Make and read the result back. Make gives the link to the world's LinkManager, so the
 * returned reference stays usable through the test. The dialog tests first line up an answer, then
 * call Edit or DoEdit, and finally look at the questions asked and the edits posted.
 */
#include "model/links/Link.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "model/records/QnsLinkStruct.h"
#include "support/NoteWorld.h"

namespace {

// Links of the earlier product's kind between the program's own notes.
class LinkTest : public testing::Test {
 protected:
  // Either end may be null, which some tests need. Anchors, guard and frame keep the record's own
  // defaults until a test sets them.
  static LinkRecord Record(Linked* from, Linked* to, const std::string& name = "agree") {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = name;
    return record;
  }

  // A link of the document, which owns it.
  QnsLink& Make(const LinkRecord& record) {
    // The reference is taken before the move, because the pointer is null afterwards. The link
    // itself stays where it is on the heap when its ownership passes on.
    auto link = std::make_unique<QnsLink>(record);
    QnsLink& made = *link;
    links.Add(std::move(link));
    return made;
  }

  // Members are initialised in the order declared, and the manager and both notes come out of the
  // world, so it has to stand first.
  NoteWorld world;
  LinkManager& links = *world.model.Links();
  CNode &a = world.Make("a"), &b = world.Make("b");
};

}  // namespace

TEST_F(LinkTest, ALinkFromARecordTakesItsFieldsAndJoinsTheSourcesDocument) {
  LinkRecord record = Record(&a, &b, "agree");
  record.guard = "apple";
  record.sourceStart = 4;
  record.sourceLength = 3;
  record.destStart = 1;
  // A negative length is read back as 0 below, while the start beside it is kept.
  record.destLength = -5;
  record.frame = SRect(1, 2, 3, 4);
  record.url = "https://example.org/";
  QnsLink& link = Make(record);

  EXPECT_EQ(link.Source(), &a);
  EXPECT_EQ(link.SourceNode(), &a);
  EXPECT_EQ(link.Dest(), &b);
  EXPECT_EQ(link.DestNode(), &b);
  EXPECT_EQ(link.Name(), "agree");
  EXPECT_EQ(link.Label(), "agree");
  EXPECT_EQ(link.Guard(), "apple");
  EXPECT_EQ(link.GetSourceStart(), 4);
  EXPECT_EQ(link.GetSourceLength(), 3);
  EXPECT_EQ(link.GetSourceEnd(), 7);
  EXPECT_EQ(link.GetDestStart(), 1);
  EXPECT_EQ(link.GetDestLength(), 0);
  EXPECT_EQ(link.GetGraphicRect(), SRect(1, 2, 3, 4));
  // The base link keeps no URL, title or target from a record.
  EXPECT_EQ(link.URL() + link.Title() + link.Target(), "");
  EXPECT_EQ(link.GetStyle(), LinkStyle(0));
  EXPECT_EQ(link.GetCSSClass(), "");
  EXPECT_EQ(link.GetColorString(), "black");
  // The guard "apple" lets the link be followed with that word only.
  EXPECT_TRUE(link.GuardSatisfied(std::string("Apple")));
  // Capitals do not matter, as "Apple" passed above, but another word or a null is refused.
  EXPECT_FALSE(link.GuardSatisfied(std::string("pear")));
  EXPECT_FALSE(link.GuardSatisfied(nullptr));
  EXPECT_EQ(link.GetHypertext(), &world.model);
  EXPECT_EQ(links.PriorityOf(&link), 1u);
}

TEST_F(LinkTest, ARecordWithoutASourceMakesNoLink) {
  try {
    // Built directly instead of through Make, so that the constructor itself is what must throw.
    // The line after it runs only if no exception came.
    QnsLink link(Record(nullptr, &b));
    ADD_FAILURE() << "a link without a source was made";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_EQ(links.size(), 0u);
}

TEST_F(LinkTest, KindsFollowTheAnchorsAndTheFrame) {
  struct Case {
    std::int32_t start, length;
    SRect frame;
    bool text, graphic, plain;
  };
  // A start of 0 or more makes a text link, whatever the length. A graphic link needs that too,
  // and a frame other than the one with -1 on all sides; even the empty frame 0, 0, 0, 0 will do.
  // Plain depends on the length alone: it is true at 0, so the anchor 0, 0 is both text and plain.
  const Case cases[] = {
      {-1, 0, SRect(-1, -1, -1, -1), false, false, true},
      {0, 0, SRect(-1, -1, -1, -1), true, false, true},
      {5, 3, SRect(-1, -1, -1, -1), true, false, false},
      {5, 3, SRect(0, 0, 0, 0), true, true, false},
      {-1, 0, SRect(0, 0, 10, 10), false, false, true},
      {-7, 2, SRect(0, 0, 10, 10), false, false, false},
  };
  for (const Case& test : cases) {
    LinkRecord record = Record(&a, &b);
    record.sourceStart = test.start;
    record.sourceLength = test.length;
    record.frame = test.frame;
    const QnsLink& link = Make(record);
    EXPECT_EQ(link.IsTextLink(), test.text) << test.start << "," << test.length;
    EXPECT_EQ(link.IsGraphicLink(), test.graphic) << test.start << "," << test.length;
    EXPECT_EQ(link.IsPlainLink(), test.plain) << test.start << "," << test.length;
  }
}

TEST_F(LinkTest, TextAndGraphicLinksForAnOffset) {
  LinkRecord record = Record(&a, &b);
  record.sourceStart = 5;
  record.sourceLength = 3;
  QnsLink& link = Make(record);
  struct Case {
    long offset;
    bool text, graphic;
  };
  // The anchor runs from 5 to 5 + 3 = 8. As text it answers for 5 to 8, both ends included. As a
  // graphic it answers one place earlier, for 4 to 7, so 4 is graphic only and 8 is text only.
  const Case cases[] = {{4, false, true},  {5, true, true}, {8, true, false},
                        {9, false, false}, {7, true, true}, {3, false, false}};
  link.SetGraphicRect(SRect(0, 0, 20, 20));
  for (const Case& test : cases) {
    EXPECT_EQ(link.IsTextLinkFor(test.offset), test.text) << test.offset;
    EXPECT_EQ(link.IsGraphicLinkFor(test.offset), test.graphic) << test.offset;
  }
  link.SetGraphicRect(SRect(-1, -1, -1, -1));
  EXPECT_FALSE(link.IsGraphicLinkFor(5));
  link.SetSourceStart(-1);
  // The offset equals the start here, but a negative start means there is no text anchor, so a
  // bare range comparison would give the wrong answer.
  EXPECT_FALSE(link.IsTextLinkFor(-1));
}

TEST_F(LinkTest, AnchorSettersKeepLengthsAtZeroOrMore) {
  QnsLink& link = Make(Record(&a, &b));
  link.BeTextLink(5, 3, 2, 4);
  EXPECT_EQ(link.GetSourceEnd(), 8);
  EXPECT_EQ(link.GetDestEnd(), 6);
  link.SetSourceEnd(12);
  EXPECT_EQ(link.GetSourceLength(), 7);
  // An end before the start would give 3 - 5 = -2, which is held at 0. The same happens to the
  // destination below, with 1 - 2 = -1.
  link.SetSourceEnd(3);
  EXPECT_EQ(link.GetSourceLength(), 0);
  link.SetDestEnd(1);
  EXPECT_EQ(link.GetDestLength(), 0);
  link.SetDestLength(-9);
  EXPECT_EQ(link.GetDestLength(), 0);
  // Start and length at the 32-bit maximum add up to 4294967294, which a 32-bit sum cannot hold,
  // so the end has to be worked out in 64 bits.
  link.SetSourceLength(std::numeric_limits<std::int32_t>::max());
  link.SetSourceStart(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(link.GetSourceEnd(), std::int64_t{std::numeric_limits<std::int32_t>::max()} * 2);
  link.BeGraphicLink(1, 2, 3, 4, SRect(5, 6, 7, 8));
  EXPECT_EQ(LinkRecord(&link).sourceLength, 2);
  EXPECT_EQ(link.GetGraphicRect(), SRect(5, 6, 7, 8));
}

TEST_F(LinkTest, HiddenWhenAnEndIsMissingOrHiddenExceptWebLinks) {
  struct Case {
    bool sourceHidden, destHidden, noDest, web;
    bool hidden;
  };
  // An ordinary link is hidden when either end is hidden or it has no destination. A web link
  // ignores its destination and is hidden only by its source, as the fourth and fifth rows show.
  const Case cases[] = {
      {false, false, false, false, false}, {true, false, false, false, true},
      {false, true, false, false, true},   {false, true, false, true, false},
      {true, false, false, true, true},    {false, false, true, false, true},
      {false, false, true, true, false},
  };
  for (const Case& test : cases) {
    // New notes are made for each case, since a note hidden in one would otherwise still be hidden
    // in the next.
    CNode &from = world.Make("from"), &to = world.Make("to");
    QnsLink& link = Make(Record(&from, test.noDest ? nullptr : &to));
    if (test.sourceHidden) world.Hide(from);
    if (test.destHidden) world.Hide(to);
    if (test.web) link.SetURL("https://example.org/");
    EXPECT_EQ(link.IsWebLink(), test.web);
    EXPECT_EQ(link.IsHidden(), test.hidden)
        << test.sourceHidden << test.destHidden << test.noDest << test.web;
    EXPECT_EQ(link.StartsAt(&from), !test.hidden);
    EXPECT_EQ(link.EndsAt(&to), !test.hidden && !test.noDest);
  }
}

TEST_F(LinkTest, ALinkWithoutASourceIsNeverHiddenAndStartsNowhere) {
  // A link loses its source only when it is re-targeted to none.
  QnsLink link(Record(&a, &b));
  link.SetSource(nullptr);
  // The hidden destination would hide an ordinary link, so this shows that having no source
  // settles the question first. The null arguments below must not match the null source either.
  world.Hide(b);
  EXPECT_EQ(link.Source(), nullptr);
  EXPECT_EQ(link.SourceNode(), nullptr);
  EXPECT_FALSE(link.IsHidden());
  EXPECT_FALSE(link.StartsAt(nullptr));
  EXPECT_FALSE(link.StartsAt(&a));
  EXPECT_FALSE(link.EndsAt(nullptr));
  EXPECT_EQ(link.Clone(&a), nullptr);
}

TEST_F(LinkTest, PrototypeLinksAndFullNames) {
  struct Case {
    const char* name;
    bool prototype;
    const char* fullName;
  };
  const Case cases[] = {{"prototype", true, "prototype"},
                        {"Prototype", false, "Prototype"},
                        {"prototypes", false, "prototypes"},
                        {"", false, "---"}};
  for (const Case& test : cases) {
    const QnsLink& link = Make(Record(&a, &b, test.name));
    EXPECT_EQ(link.IsPrototype(), test.prototype) << test.name;
    EXPECT_EQ(link.FullName(), test.fullName);
  }
}

TEST_F(LinkTest, AnchorTextNeverReadsPastTheText) {
  // "Café 😀 ok": the accented letter is one UTF-16 unit, the emoji two.
  a.SetText("Caf\xC3\xA9 \xF0\x9F\x98\x80 ok");
  struct Case {
    std::int32_t start, length;
    const char* text;
  };
  // The text has 10 units: C, a, f, é at 0 to 3, a space at 4, the emoji at 5 and 6, a space at 7,
  // o at 8 and k at 9. A length past the end is cut, so 8, 50 gives "ok". A start at or past 10,
  // or a length of 0, gives "(web)", while a negative start gives an empty string. The last row
  // would overflow a 32-bit sum.
  const Case cases[] = {
      {-1, 0, ""},
      {0, 4, "Caf\xC3\xA9"},
      {2, 3, "f\xC3\xA9 "},
      {5, 2, "\xF0\x9F\x98\x80"},
      {8, 50, "ok"},
      {9, 1, "k"},
      {10, 1, "(web)"},
      {400, 5, "(web)"},
      {3, 0, "(web)"},
      {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), "(web)"},
  };
  for (const Case& test : cases) {
    LinkRecord record = Record(&a, &b);
    record.sourceStart = test.start;
    record.sourceLength = test.length;
    EXPECT_EQ(Make(record).AnchorText(), test.text) << test.start << "," << test.length;
  }
  // A cut inside the emoji's pair stops before it.
  LinkRecord record = Record(&a, &b);
  record.sourceStart = 4;
  record.sourceLength = 2;
  EXPECT_EQ(Make(record).AnchorText(), " ");
}

TEST_F(LinkTest, AnimationStateIsWrittenThroughAConstantLink) {
  // Binding to a constant reference is part of the test: the setter call below would not compile
  // if it were not a const member.
  const Link& link = Make(Record(&a, &b));
  EXPECT_EQ(link.AnimationState(), 0);
  link.AnimationState(3);
  EXPECT_EQ(link.AnimationState(), 3);
}

TEST_F(LinkTest, LegacyRecordHoldsTheEndsAnchorsAndFrame) {
  a.SetID(0x01020304, "system");
  b.SetID(42, "Caf\xC3\xA9 au lait");
  LinkRecord record = Record(&a, &b);
  record.sourceStart = 3;
  record.sourceLength = 40000;
  record.destStart = -1;
  record.destLength = 0;
  // The order is left, top, right, bottom, while the legacy bytes hold top, left, bottom, right.
  // 70000 does not fit in 16 signed bits and is pinned to 32767; the right side is exactly at that
  // limit.
  record.frame = SRect(-2, 1, 0x7FFF, 70000);
  QnsLinkStruct legacy;
  // A filler that is not zero tells bytes the call leaves alone from bytes it sets to 0.
  legacy.bytes.fill(0xEE);
  Make(record).GetQuennscapeLinkData(legacy);

  // Numbers are little-endian, so 0x01020304 appears as 4, 3, 2, 1. A creator is a length byte
  // followed by up to seven characters; the accented letter takes one byte here, not the two of
  // UTF-8.
  const std::array<std::uint8_t, QnsLinkStruct::kSize> expected = {
      0,    0,    0,    0,                             // 0
      0,    0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,  // 4: one byte, the rest untouched
      4,    3,    2,    1,                             // 12: source identity
      6,    's',  'y',  's',  't',  'e',  'm',  0,     // 16: creator
      3,    0,    0xFF, 0x7F,  // 24: source anchor, its length pinned to 16 bits
      42,   0,    0,    0,     // 28: destination identity
      7,    'C',  'a',  'f',  0x8E, ' ',  'a',  'u',  // 32: creator in Mac OS Roman, cut to 7
      0xFF, 0xFF, 0,    0,                            // 40: no destination anchor
      0,    0,    0,    0,                            // 44
      1,    0,    0xFE, 0xFF,                         // 48: top, left
      0xFF, 0x7F, 0xFF, 0x7F,                         // 52: bottom (pinned), right
      0,    0,    0,    0,                            // 56
  };
  EXPECT_EQ(legacy.bytes, expected);
}

TEST_F(LinkTest, CloneIsAnIndependentLinkThatTheCallerPlacesAndRetargets) {
  LinkRecord record = Record(&a, &b, "agree");
  record.guard = "apple";
  record.sourceStart = 2;
  record.sourceLength = 5;
  record.frame = SRect(0, 0, 4, 4);
  QnsLink& original = Make(record);
  CNode& copy = world.Make("copy");
  // The lists are asked for before the clone exists, so an answer remembered from here would show
  // as out of date further down.
  EXPECT_EQ(links.ListLinksFrom(&a, false).size(), 1u);
  EXPECT_EQ(links.ListLinksFrom(&copy, false).size(), 0u);

  std::unique_ptr<Link> made = original.Clone(&copy);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made.get(), &original);
  EXPECT_FALSE(links.Has(made.get()));
  EXPECT_EQ(made->GetHypertext(), &world.model);
  // The manager takes the clone before its source is set, so SetSource has to update the lists of
  // a manager that already holds the link.
  Link* clone = links.Add(std::move(made));
  clone->SetSource(&copy);
  EXPECT_EQ(clone->SourceNode(), &copy);
  EXPECT_EQ(clone->Dest(), &b);
  EXPECT_EQ(clone->Name(), "agree");
  EXPECT_EQ(clone->Guard(), "apple");
  EXPECT_EQ(clone->GetSourceStart(), 2);
  EXPECT_EQ(clone->GetSourceLength(), 5);
  EXPECT_TRUE(clone->IsGraphicLink());
  EXPECT_EQ(links.PriorityOf(clone), 2u);

  // The lists by end follow the new source.
  EXPECT_EQ(links.ListLinksFrom(&a, false).size(), 1u);
  ASSERT_EQ(links.ListLinksFrom(&copy, false).size(), 1u);
  EXPECT_EQ(links.ListLinksFrom(&copy, false)[0], clone);
  EXPECT_EQ(links.ListLinksTo(&b, false).size(), 2u);

  clone->SetDest(&a);
  EXPECT_EQ(links.ListLinksTo(&b, false).size(), 1u);
  ASSERT_EQ(links.ListLinksTo(&a, false).size(), 1u);
  EXPECT_EQ(links.ListLinksTo(&a, false)[0], clone);

  original.SetName("changed");
  EXPECT_EQ(clone->Name(), "agree");
}

TEST_F(LinkTest, EditingPostsTheChangeTheUserConfirmed) {
  auto& questions = world.questions;
  auto& editing = world.editing;
  LinkRecord record = Record(&a, &b, "agree");
  record.guard = "apple";
  QnsLink& link = Make(record);

  questions->AnswerEditLink(Questions::LinkChoice::kCancel, {"ignored", "ignored"});
  EXPECT_FALSE(link.Edit());
  questions->AnswerEditLink(Questions::LinkChoice::kOK, {"disagree", "pear"});
  EXPECT_TRUE(link.Edit());

  // One entry after two dialogs shows that the cancelled one posted nothing.
  EXPECT_EQ(editing->edits, (std::vector<std::string>{"EditLink agree to disagree guarded pear"}));
  // The posted action makes the change, not the dialog.
  EXPECT_EQ(link.Name(), "agree");
  EXPECT_EQ(questions->AskedQuestions(),
            (std::vector<ScriptedQuestions::Asked>{{"EditLink", "a -> b (can delete)"},
                                                   {"EditLink", "a -> b (can delete)"}}));
}

TEST_F(LinkTest, TheDialogWritesTheRecordOnlyWhenConfirmed) {
  auto& questions = world.questions;
  auto& editing = world.editing;
  LinkRecord record = Record(&a, &b, "agree");
  record.guard = "apple";

  questions->AnswerEditLink(Questions::LinkChoice::kCancel, {"x", "y"});
  EXPECT_FALSE(Link::DoEdit(nullptr, record));
  EXPECT_EQ(record.name + "/" + record.guard, "agree/apple");

  // Delete is not offered for a link being made, and posts nothing.
  questions->AnswerEditLink(Questions::LinkChoice::kDelete);
  EXPECT_FALSE(Link::DoEdit(nullptr, record));
  EXPECT_TRUE(editing->edits.empty());

  questions->AnswerEditLink(Questions::LinkChoice::kOK, {"agree more", ""});
  // A null link stands for one still being made: the answer goes straight into the record and no
  // action is posted. The empty guard is written as well, replacing "apple".
  EXPECT_TRUE(Link::DoEdit(nullptr, record));
  EXPECT_EQ(record.name + "/" + record.guard, "agree more/");
  EXPECT_EQ(record.source, &a);
  EXPECT_EQ(questions->AskedQuestions()[1], (ScriptedQuestions::Asked{"EditLink", "a -> b"}));
}

TEST_F(LinkTest, DeleteInTheDialogPostsTheDeletionOfAnEditableLink) {
  auto& questions = world.questions;
  auto& editing = world.editing;
  QnsLink& link = Make(Record(&a, &b, "agree"));

  questions->AnswerEditLink(Questions::LinkChoice::kDelete);
  // Edit returns false although a deletion is posted, so a caller cannot take false to mean that
  // nothing was done.
  EXPECT_FALSE(link.Edit());
  EXPECT_EQ(editing->edits, (std::vector<std::string>{"DeleteLink agree"}));

  world.services.editable = false;
  questions->AnswerEditLink(Questions::LinkChoice::kDelete);
  EXPECT_FALSE(link.Edit());
  EXPECT_EQ(editing->edits.size(), 1u);
  EXPECT_EQ(questions->AskedQuestions().back(), (ScriptedQuestions::Asked{"EditLink", "a -> b"}));
}

TEST_F(LinkTest, EditingWithoutEditingActionsIsAMissingObject) {
  auto& questions = world.questions;
  ScopedInstall<EditingActions> noEditing{nullptr};
  QnsLink& link = Make(Record(&a, &b));
  // The dialog has to be confirmed, because a cancelled one posts nothing and would not reach the
  // null editing actions.
  questions->AnswerEditLink(Questions::LinkChoice::kOK, {"x", ""});
  try {
    link.Edit();
    ADD_FAILURE() << "an edit was posted nowhere";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}
