// Which link a reader follows from a note, and where the navigation keywords of
// the earlier product's documents lead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/History.h"
#include "model/records/QnsLink.h"
#include "support/NoteWorld.h"

namespace {

// Links notes of a small document and asks the model which link or note comes next. The choice
// depends on the order in which links and children were added, so the order of the set-up calls in
// each test is part of the case.
class HypertextNavigationTest : public ::testing::Test {
 protected:
  // A link from the note to the other, anchored in the text when `length` > 0;
  // of the earlier product's kind, whose guards count.
  Link* Connect(Node& from, Node& to, const std::string& name, const std::string& guard = {},
                int start = -1, int length = 0) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    record.guard = guard;
    record.sourceStart = start;
    record.sourceLength = length;
    // The link manager takes ownership; the returned pointer only serves to compare results and
    // must not be deleted.
    return model_.Links()->Add(std::make_unique<QnsLink>(record));
  }
  History& history() { return model_.GetHistory(); }

  NoteWorld world_;
  // This reference and the notes below point into world_, which must stay declared before them.
  Hypertext& model_ = world_.model;
  CNode& from_ = world_.Make("from");
  CNode& to_ = world_.Make("to");
};

TEST_F(HypertextNavigationTest, APlainLinkIsTheFirstShownUnanchoredOneWhoseGuardHolds) {
  CNode& gone = world_.Make("gone");
  // Each link ahead of the open one is passed over for a single reason: it is anchored in the
  // text, its target is hidden, or its guard asks for a word that was not given.
  Connect(from_, to_, "anchored", "", 0, 4);
  Connect(from_, gone, "hidden");
  world_.Hide(gone);
  Connect(from_, to_, "guarded", "apple");
  Link* open = Connect(from_, to_, "open");
  EXPECT_EQ(model_.ChoosePlainLink(&from_, ""), open);
  // With the word given, the guarded link holds and wins because it was added before the open one.
  EXPECT_EQ(model_.ChoosePlainLink(&from_, "apple")->Name(), "guarded");
  EXPECT_EQ(model_.ChoosePlainLink(&to_, ""), nullptr);
  EXPECT_EQ(model_.ChoosePlainLink(nullptr, ""), nullptr);
  // The default is the plain link; text links alone give none.
  EXPECT_EQ(model_.ChooseDefaultLink(&from_), open);
  CNode& texts = world_.Make("texts");
  Connect(texts, to_, "only text", "", 0, 4);
  EXPECT_EQ(model_.ChooseDefaultLink(&texts), nullptr);
  EXPECT_EQ(model_.ChooseDefaultLink(nullptr), nullptr);
}

TEST_F(HypertextNavigationTest, TheTextLinkAtAnOffsetIsTheLastOneThereOrTheReadersPick) {
  // The anchors run from 2 to 7 and from 6 to 9, so offset 7 lies in both. The guarded one spans 0
  // to 20, but its guard does not hold, which is why offset 1 finds nothing.
  Connect(from_, to_, "first", "", 2, 5);
  Link* second = Connect(from_, to_, "second", "", 6, 3);
  Connect(from_, to_, "guarded", "apple", 0, 20);
  EXPECT_EQ(model_.ChooseTextLink(&from_, 1, false), nullptr);
  // Passing true lets the reader be asked, but a single link at the offset is taken without a
  // question; no answer is scripted yet.
  EXPECT_EQ(model_.ChooseTextLink(&from_, 2, true)->Name(), "first");
  // Both ends of the anchor count.
  EXPECT_EQ(model_.ChooseTextLink(&from_, 9, true), second);
  EXPECT_EQ(model_.ChooseTextLink(&from_, 7, false), second);
  EXPECT_EQ(model_.ChooseTextLink(&from_, 30, false), nullptr);

  // At offset 7 the reader chooses between two links. Index 0 is the first, and declining gives
  // null, not the last link as when nobody is asked.
  world_.questions->AnswerChooseLink(0);
  world_.questions->AnswerChooseLink(std::nullopt);
  EXPECT_EQ(model_.ChooseTextLink(&from_, 7, true)->Name(), "first");
  EXPECT_EQ(model_.ChooseTextLink(&from_, 7, true), nullptr);
}

TEST_F(HypertextNavigationTest, WithTheOldDefaultATextLinkAtTheStartComesFirst) {
  Link* text = Connect(from_, to_, "text", "", 0, 4);
  Link* plain = Connect(from_, to_, "plain");
  EXPECT_EQ(model_.ChooseDefaultLink(&from_), plain);
  // The preference is set after the links were made and still changes the answer, so it must not
  // be settled once when the model is built.
  world_.services.prefs.values["OrrinDefaultBug"] = "true";
  EXPECT_EQ(model_.ChooseDefaultLink(&from_), text);
  EXPECT_EQ(model_.ChooseDefaultLink(&to_), nullptr);
}

TEST_F(HypertextNavigationTest, NextLeadsToTheFirstUnreadChildOrStays) {
  CNode& hub = world_.Make("hub");
  hub.AddKeyword(">next");
  CNode& a = world_.Make("a", &hub);
  CNode& b = world_.Make("b", &hub);
  CNode& c = world_.Make("c", &hub);
  // Being in the history is what makes a child read. With a and b remembered, c is next; once c is
  // remembered too, the hub itself comes back.
  history().Remember(&a);
  history().Remember(&b);
  EXPECT_EQ(model_.InterpretSpecialKeywords(&hub), &c);
  history().Remember(&c);
  EXPECT_EQ(model_.InterpretSpecialKeywords(&hub), &hub);
  EXPECT_EQ(model_.InterpretSpecialKeywords(&to_), &to_);
  EXPECT_EQ(model_.InterpretSpecialKeywords(nullptr), nullptr);
}

TEST_F(HypertextNavigationTest, RandomDrawsAChildAndResetEmptiesTheHistory) {
  CNode& lottery = world_.Make("lottery");
  lottery.AddKeyword(">random");
  // With no child to draw from, the result is null, whereas the next keyword stays on its note.
  EXPECT_EQ(model_.InterpretSpecialKeywords(&lottery), nullptr);
  CNode& only = world_.Make("only", &lottery);
  // Having been read does not take a child out of the draw.
  history().Remember(&only);
  EXPECT_EQ(model_.InterpretSpecialKeywords(&lottery), &only);
  CNode& other = world_.Make("other", &lottery);
  // The draw is random, so each result need only be one of the two children; demanding that both
  // turn up could fail by chance.
  for (int draw = 0; draw < 20; ++draw) {
    Node* drawn = model_.InterpretSpecialKeywords(&lottery);
    EXPECT_TRUE(drawn == &only || drawn == &other);
  }

  for (const char* keyword : {">reset", "¥"}) {
    CNode& start = world_.Make(keyword);
    start.AddKeyword(keyword);
    // Remembered anew for each keyword, so that there is something to go back to until the reset
    // empties the history.
    history().Remember(&to_);
    EXPECT_EQ(model_.InterpretSpecialKeywords(&start), &start) << keyword;
    EXPECT_FALSE(history().CanBackup()) << keyword;
  }
}

}  // namespace
