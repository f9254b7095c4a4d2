// Dragging notes along a timeline: every selected note takes the dragged
// note's shift of dates and its new band; undated dates stay undated; undo
// gives each note its own former dates and band.
#include "actions/edits/bundles/TimelineMoveAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/BundleDocument.h"

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// A drag of A as the timeline pane makes it: A changed while the mouse is
// down, then the edit posted with both descriptors.
void DragA(BundleDocument& doc, std::initializer_list<const char*> selected, std::int64_t shift,
           long band) {
  Node& a = doc.Note("A");
  const TimelineMoveAction::Descriptor before(&a);
  a.Set("StartDate", STime(before.start.GetNew() + shift));
  a.Set("EndDate", STime(before.end.GetNew() + shift));
  a.SetDouble("TimelineBand", band);
  const TimelineMoveAction::Descriptor after(&a);
  doc.Post(std::make_unique<TimelineMoveAction>(doc.Notes(selected), &a, before, after));
}

std::int64_t Seconds(BundleDocument& doc, const char* note, const char* date) {
  return doc.Note(note).GetDate(date).GetNew();
}

TEST(TimelineMoveTest, EveryNoteTakesTheShiftAndNeverStaysNever) {
  BundleDocument doc;
  const std::string before = doc.Written();
  const std::int64_t aStart = Seconds(doc, "A", "StartDate");
  const std::int64_t bStart = Seconds(doc, "B", "StartDate");
  DragA(doc, {"A", "B", "C"}, kDay, 1);
  EXPECT_EQ(Seconds(doc, "A", "StartDate"), aStart + kDay);
  EXPECT_EQ(Seconds(doc, "B", "StartDate"), bStart + kDay);
  // B has no end, C no dates at all: nothing to shift.
  EXPECT_EQ(Seconds(doc, "B", "EndDate"), 0);
  EXPECT_EQ(Seconds(doc, "C", "StartDate"), 0);
  EXPECT_FALSE(doc.Note("C").HasImmediate("StartDate"));
  const std::string moved = doc.Written();

  doc.undoer.UndoAction();
  // A gets back what it had before the drag, not what the drag gave it.
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  doc.undoer.RedoAction();
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), moved));
}

TEST(TimelineMoveTest, ABandChangePutsEveryNoteInTheNewBandAndUndoInItsOwn) {
  BundleDocument doc;
  const std::string aStart = doc.Note("A").GetString("StartDate");
  DragA(doc, {"A", "B", "C"}, 0, 3);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(doc.Note(name).GetLong("TimelineBand"), 3);
  EXPECT_EQ(doc.Note("A").GetString("StartDate"), aStart);
  doc.undoer.UndoAction();
  EXPECT_EQ(doc.Note("A").GetLong("TimelineBand"), 1);
  EXPECT_EQ(doc.Note("B").GetLong("TimelineBand"), 2);
  // C showed band 0 without a value of its own; undo leaves it its own 0.
  BundleDocument expected;
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(),
                                           expected.WrittenWithOwn({"C"}, {"TimelineBand"})));
}

TEST(TimelineMoveTest, ADragThatKeepsTheBandNeverWritesIt) {
  BundleDocument doc;
  DragA(doc, {"A", "C"}, -kDay, 1);
  EXPECT_FALSE(doc.Note("C").HasImmediate("TimelineBand"));
  doc.undoer.UndoAction();
  EXPECT_FALSE(doc.Note("C").HasImmediate("TimelineBand"));
}

TEST(TimelineMoveTest, AnUndatedDraggedNoteTakesWhatTheDragGaveIt) {
  BundleDocument doc;
  Node& c = doc.Note("C");
  const TimelineMoveAction::Descriptor before(&c);
  const STime given(Seconds(doc, "A", "StartDate"));
  c.Set("StartDate", given);
  const TimelineMoveAction::Descriptor after(&c);
  doc.Post(std::make_unique<TimelineMoveAction>(doc.Notes({"C", "A"}), &c, before, after));
  EXPECT_EQ(c.GetDate("StartDate"), given);
  // No shift can follow from an undated start: A keeps its own.
  EXPECT_EQ(doc.Note("A").GetDate("StartDate"), given);
  doc.undoer.UndoAction();
  EXPECT_TRUE(c.GetDate("StartDate").IsNever());
}

}  // namespace
