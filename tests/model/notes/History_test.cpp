/*
 * Checks the history of notes read: which visits are kept, how it steps back and shrinks, and how
 * it survives as text, as a file beside the document and as XML. The fixture takes the history
 * from the model of a world with three notes, whose numbers and creators identify them in the
 * saved forms. A saved history is usually read into a second History against the same model, so
 * visits can be compared by note pointer. A counting listener shows which calls really changed
 * something.
 */
#include "model/notes/History.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/records/ResourceFork.h"
#include "support/Contents.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

// Counts the messages and fails on any that is not a plain change without data, so each test that
// uses it checks the kind of message too.
class Messages : public ModelListener {
 public:
  int heard = 0;
  void ListenToMessage(long message, const void* data) override {
    EXPECT_EQ(message, History::kChanged);
    EXPECT_EQ(data, nullptr);
    ++heard;
  }
};

class HistoryTest : public ::testing::Test {
 protected:
  // The three creators differ on purpose: the empty one of b_ is the edge case for the saved
  // forms. A line is matched on both number and creator when it is read back.
  void SetUp() override {
    a_ = &world_.Make("a");
    b_ = &world_.Make("b");
    c_ = &world_.Make("c");
    a_->SetID(11, "ann");
    b_->SetID(12, "");
    c_->SetID(13, "cy");
    history_.AddListener(&messages_);
  }

  // Oldest visit first, with repeats, since the order is what most tests compare.
  std::vector<Node*> Notes() const {
    std::vector<Node*> notes;
    for (const HistoryItem& item : history_.GetHistoryList()) notes.push_back(item.GetNote());
    return notes;
  }
  // The string may hold zero bytes, and the text form ends with one, so it must not be passed on
  // as a C string.
  std::string Text() const {
    std::ostringstream out;
    history_.ToStream(out);
    return out.str();
  }

  // Declared first because the two references below are bound through it. The listener comes later
  // and is therefore destroyed before the history it listens to.
  NoteWorld world_;
  Tovra& model_ = world_.model;
  History& history_ = model_.GetHistory();
  Messages messages_;
  CNode* a_ = nullptr;
  CNode* b_ = nullptr;
  CNode* c_ = nullptr;
};

// Of the five calls three count: the second a_ repeats the latest visit and the null is ignored,
// and neither sends a message. a_ after b_ is a new visit.
TEST_F(HistoryTest, ANoteIsNotRememberedTwiceInARow) {
  // 1 January 2010, 00:00 in New York: 1262322000 seconds after 1970 GMT.
  FakeClockScope clock(STime(1, 1, 2010));
  history_.Remember(a_);
  history_.Remember(a_);
  history_.Remember(nullptr);
  history_.Remember(b_);
  history_.Remember(a_);
  EXPECT_EQ(Notes(), (std::vector<Node*>{a_, b_, a_}));
  EXPECT_EQ(messages_.heard, 3);
  // Midnight GMT on that day is 1262304000; New York is five hours behind, which adds 18000
  // seconds.
  EXPECT_EQ(history_.GetHistoryList().front().GetTime(), 1262322000);
  EXPECT_EQ(history_.GetHistoryList().front().Name(), "a");
  EXPECT_EQ(HistoryItem(nullptr, 0).Name(), "");
}

// Pop drops the latest visit and hands over the one before it. On an empty history it sets the
// note to null.
TEST_F(HistoryTest, PoppingStepsBackButNeverEmptiesTheHistory) {
  const HistoryItem* item = nullptr;
  Node* note = a_;
  EXPECT_FALSE(history_.Pop(note));
  EXPECT_EQ(note, nullptr);
  EXPECT_FALSE(history_.CanBackup());

  history_.Remember(a_);
  history_.Remember(b_);
  EXPECT_TRUE(history_.Pop(item));
  EXPECT_EQ(item->GetNote(), a_);
  // Only a_ is left, so nothing is dropped and the result is false, yet the note is still filled
  // in. CanBackup is true all the same: it does not promise that Pop will succeed.
  EXPECT_FALSE(history_.Pop(note));
  EXPECT_EQ(note, a_);
  EXPECT_TRUE(history_.CanBackup());
  EXPECT_TRUE(history_.Current(item));
  EXPECT_EQ(item->GetNote(), a_);
}

TEST_F(HistoryTest, WhatWasReadIsFoundWhereverItIs) {
  // Alternating the notes keeps every call from being dropped as a repeat. The last visit to a_
  // ends up third from the end, so it has to be looked for further back than the latest entry.
  for (Node* note : {a_, b_, a_, b_, a_, b_, a_, b_}) history_.Remember(note);
  history_.Remember(c_);
  EXPECT_TRUE(history_.HasRead(a_));
  EXPECT_TRUE(history_.HasRead("c"));
  EXPECT_FALSE(history_.HasRead("d"));
  EXPECT_TRUE(history_.RecentlyRead(a_, 1));
  EXPECT_TRUE(model_.RecentlyRead(a_));
  EXPECT_FALSE(model_.RecentlyRead(model_.Root()));
}

// Remove takes out both visits to a_ and RewindTo(1) leaves one entry. Removing an absent note,
// rewinding past the end and resetting an empty history change nothing and stay silent, which
// leaves three messages in all.
TEST_F(HistoryTest, RewindingAndRemovingTellTheListenersOfChanges) {
  for (Node* note : {a_, b_, a_, c_}) history_.Remember(note);
  messages_.heard = 0;
  history_.Remove(a_);
  EXPECT_EQ(Notes(), (std::vector<Node*>{b_, c_}));
  history_.Remove(a_);
  EXPECT_EQ(messages_.heard, 1);
  history_.RewindTo(1);
  EXPECT_EQ(Notes(), std::vector<Node*>{b_});
  history_.RewindTo(5);
  history_.Reset();
  EXPECT_TRUE(Notes().empty());
  history_.Reset();
  EXPECT_EQ(messages_.heard, 3);
}

TEST_F(HistoryTest, TheTextFormListsEachVisitAndEndsWithAZeroByte) {
  FakeClockScope clock(STime(1, 1, 2010));
  history_.Remember(a_);
  history_.Remember(b_);
  // The empty creator leaves two blanks between the brackets. The zero byte is added separately
  // because a string built from a literal would stop at it.
  EXPECT_EQ(Text(), std::string("11 [ ann ] 1262322000\n12 [  ] 1262322000\n") + '\0');
}

TEST_F(HistoryTest, TheTextFormReadsBackTheSameVisits) {
  for (Node* note : {a_, b_, c_, a_}) history_.Remember(note);
  const std::string text = Text();
  const std::vector<HistoryItem> saved = history_.GetHistoryList();

  // A fresh history proves that the visits come from the text. The zero byte at its end must not
  // count as a line that cannot be read.
  History restored;
  std::istringstream in(text);
  EXPECT_TRUE(restored.FromStream(in, &model_));
  ASSERT_EQ(restored.GetHistoryList().size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(restored.GetHistoryList()[i].GetNote(), saved[i].GetNote());
    EXPECT_EQ(restored.GetHistoryList()[i].GetTime(), saved[i].GetTime());
  }
}

// Creators are free text: the user's full name has blanks.
TEST_F(HistoryTest, TheTextFormKeepsCreatorsOfAnyText) {
  // The length 11 covers the zero in the middle and the one that ends the literal, so this creator
  // also finishes with a zero byte.
  const std::string creators[] = {"Ann Example", "two\nlines", "]", " leading", "tab\there",
                                  "trailing ", "[ bracket ]", "Zo\xC3\xAB \xC3\x9Cnal", "5 ] 7",
                                  std::string("nul\0inside", 11)};
  for (const std::string& creator : creators) {
    SCOPED_TRACE(creator);
    history_.Reset();
    b_->SetID(12, creator);
    // The awkward creator stands between two plain ones: reading a byte too many or too few would
    // spoil the line of c_ as well.
    for (Node* note : {a_, b_, c_}) history_.Remember(note);
    std::istringstream in(Text());
    History restored;
    EXPECT_TRUE(restored.FromStream(in, &model_));
    std::vector<Node*> read;
    for (const HistoryItem& item : restored.GetHistoryList()) read.push_back(item.GetNote());
    EXPECT_EQ(read, (std::vector<Node*>{a_, b_, c_}));
  }
  b_->SetID(12, "Ann Example");
  history_.Reset();
  FakeClockScope clock(STime(1, 1, 2010));
  history_.Remember(b_);
  // A creator with blanks is written after its length in bytes, here 11 for Ann Example, so the
  // reader need not look for a closing bracket.
  EXPECT_EQ(Text(), std::string("12 [11] Ann Example 1262322000\n") + '\0');
}

TEST_F(HistoryTest, ReadingSkipsLinesOfNotesThatAreGone) {
  history_.Remember(c_);
  // Number 99 is unknown, and bob is not the creator of note 11, so both lines are passed over and
  // reading still succeeds. The visit to c_ from before is replaced, not added to.
  std::istringstream in("11 [ ann ] 100\n99 [ ann ] 200\n11 [ bob ] 250\n12 [  ] 300\n");
  EXPECT_TRUE(history_.FromStream(in, &model_));
  ASSERT_EQ(Notes(), (std::vector<Node*>{a_, b_}));
  EXPECT_EQ(history_.GetHistoryList()[1].GetTime(), 300);
}

// The visits before the bad line are kept and the result is false. In the case with [9] the count
// swallows "short 200", exactly nine characters, and no time is left; the last count has too many
// digits for a 64-bit number.
TEST_F(HistoryTest, ReadingStopsAtALineItCannotRead) {
  struct Case {
    const char* text;
    std::vector<Node*> kept;
  };
  for (const Case& c : {Case{"11 [ ann ] 100\n12 [ two words ] 200\n13 [ cy ] 300\n", {a_}},
                        Case{"11 [ ann ] 100\n-12 [  ] 200\n", {a_}}, Case{"11 ann ] 100\n", {}},
                        Case{"11 [ ann ] soon\n", {}}, Case{"13 [ cy ] 100\n12 [ ", {c_}},
                        // Counted creators that do not hold together.
                        Case{"11 [ ann ] 100\n12 [9] short 200\n", {a_}}, Case{"12 [0]200\n", {}},
                        Case{"12 [2x] ab 200\n", {}}, Case{"12 [99999999999999999999] a 200\n", {}}}) {
    std::istringstream in(c.text);
    EXPECT_FALSE(history_.FromStream(in, &model_)) << c.text;
    EXPECT_EQ(Notes(), c.kept) << c.text;
  }
  // Empty text has no line that could fail, so it counts as read and gives an empty history.
  std::istringstream empty("");
  EXPECT_TRUE(history_.FromStream(empty, &model_));
  EXPECT_TRUE(Notes().empty());
}

TEST_F(HistoryTest, TheFileKeepsTheHistoryBesideTheDocument) {
  TemporaryFolder folder;
  const SFile file = SFile::At(folder.Write("notes.lrd", "<lorrimond/>"));
  for (Node* note : {a_, b_, c_}) history_.Remember(note);
  const std::vector<HistoryItem> saved = history_.GetHistoryList();
  ASSERT_TRUE(history_.ToFile(file));

  History restored;
  EXPECT_TRUE(restored.CanReadFrom(file));
  EXPECT_TRUE(restored.FromFile(file, &model_));
  ASSERT_EQ(restored.GetHistoryList().size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(restored.GetHistoryList()[i].GetNote(), saved[i].GetNote());
    EXPECT_EQ(restored.GetHistoryList()[i].GetTime(), saved[i].GetTime());
  }
  // The document itself is untouched.
  EXPECT_EQ(Contents(file.GetSpecifier()), "<lorrimond/>");
}

TEST_F(HistoryTest, AFileWithoutHistoryReadsNothing) {
  TemporaryFolder folder;
  const SFile file = SFile::At(folder.Write("notes.lrd", "<lorrimond/>"));
  history_.Remember(a_);
  History other;
  EXPECT_FALSE(other.CanReadFrom(file));
  // Unlike reading a stream, which replaces what was there, a file without a history leaves the
  // present visits alone.
  EXPECT_FALSE(history_.FromFile(file, &model_));
  EXPECT_EQ(Notes(), std::vector<Node*>{a_});
}

TEST_F(HistoryTest, TheFirstAnswerAboutReadingIsKeptUntilAHistoryIsWritten) {
  TemporaryFolder folder;
  const SFile file = SFile::At(folder.Write("notes.lrd", "<lorrimond/>"));
  History other;
  EXPECT_FALSE(other.CanReadFrom(file));
  history_.Remember(a_);
  ASSERT_TRUE(history_.ToFile(file));
  // Each History remembers its own first answer, so a file written by another one goes unnoticed.
  // Writing through the same object renews the answer, even with no visits to save.
  EXPECT_FALSE(other.CanReadFrom(file));
  ASSERT_TRUE(other.ToFile(file));
  EXPECT_TRUE(other.CanReadFrom(file));

  History asked;
  EXPECT_TRUE(asked.CanReadFrom(file));
  // The remembered answer outlives the companion file, so a true here does not prove that the
  // history can still be read.
  std::filesystem::remove(ResourceFork::CompanionOf(file.GetSpecifier()));
  EXPECT_TRUE(asked.CanReadFrom(file));
}

TEST_F(HistoryTest, AHistoryThatCannotBeWrittenSaysSo) {
  TemporaryFolder folder;
  // The folder gone is never created, so there is nowhere to put the companion.
  const SFile missingFolder = SFile::At(folder / "gone" / "notes.lrd");
  history_.Remember(a_);
  EXPECT_FALSE(history_.ToFile(missingFolder));
  EXPECT_FALSE(history_.CanReadFrom(missingFolder));

  // A reference to no file writes no companion into the working folder.
  EXPECT_FALSE(history_.ToFile(SFile()));
  EXPECT_FALSE(std::filesystem::exists("._"));
  EXPECT_FALSE(history_.FromFile(SFile(), &model_));
}

// The ampersand would break the markup if it were written as it is; the parser has to accept the
// output before the visits are compared.
TEST_F(HistoryTest, TheXMLFormKeepsAnyCreator) {
  c_->SetID(13, "Ann & Bob");
  for (Node* note : {a_, b_, c_}) history_.Remember(note);
  std::ostringstream out;
  history_.WriteXML(out);

  XMLReader reader;
  ASSERT_TRUE(reader.Parse(out.str()));
  History restored;
  restored.ReadXML(*reader.Root(), &model_);
  std::vector<Node*> notes;
  for (const HistoryItem& item : restored.GetHistoryList()) notes.push_back(item.GetNote());
  EXPECT_EQ(notes, (std::vector<Node*>{a_, b_, c_}));
  EXPECT_EQ(restored.GetHistoryList()[2].GetTime(), history_.GetHistoryList()[2].GetTime());
}

// Hiding a note is enough to drop its visits, and so is deleting it. After the delete a_ dangles,
// so only the emptiness of the list is checked.
TEST_F(HistoryTest, ANoteThatLeavesTheDocumentLeavesTheHistory) {
  history_.Remember(a_);
  history_.Remember(b_);
  world_.Hide(*b_);
  EXPECT_EQ(Notes(), std::vector<Node*>{a_});
  delete a_;
  EXPECT_TRUE(Notes().empty());
}

TEST_F(HistoryTest, AListenerMayGoBeforeTheHistory) {
  {
    Messages brief;
    history_.AddListener(&brief);
    // Adding the same listener twice still brings one message for each change.
    history_.AddListener(&brief);
    history_.Remember(a_);
    EXPECT_EQ(brief.heard, 1);
  }
  EXPECT_FALSE(history_.HasListener(nullptr));
  // The brief listener is gone by now; this call would reach a dead object if its end had not
  // taken it off the list.
  history_.Remember(b_);
  EXPECT_EQ(messages_.heard, 2);
  history_.RemoveListener(&messages_);
  history_.Remember(a_);
  EXPECT_EQ(messages_.heard, 2);
}

TEST_F(HistoryTest, AHistoryMayGoBeforeItsListeners) {
  Messages lasting;
  {
    History brief;
    brief.AddListener(&lasting);
    // UpdateClients sends a message although nothing was remembered. That is the first of the two
    // counted at the end; the second comes from the other history, after this one has gone.
    brief.UpdateClients();
  }
  history_.AddListener(&lasting);
  history_.Remember(a_);
  EXPECT_EQ(lasting.heard, 2);
}

}  // namespace
