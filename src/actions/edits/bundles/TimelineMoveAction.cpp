/*
 * Moves a bundle of notes by the shifts that one dragged note made. The constructor works out both
 * shifts and records each note's place; DoOne and UndoOne then write dates and bands from those
 * records. Because DoOne starts from the recorded dates and not from the current ones, repeated
 * redos do not add up.
 */
#include "actions/edits/bundles/TimelineMoveAction.h"

#include "model/notes/Node.h"

namespace {

constexpr const char* kStart = "StartDate";
constexpr const char* kEnd = "EndDate";
constexpr const char* kBand = "TimelineBand";

// Writes the date unless it is never and the note shows never already: an
// undated note keeps no date of its own.
void SetDate(Node* note, const char* name, const STime& date) {
  if (date.IsNever() && note->GetDate(name).IsNever()) return;
  note->Set(name, date);
}

}  // namespace

TimelineMoveAction::Descriptor::Descriptor(const Node* note)
    : start(note->GetDate(kStart)),
      end(note->GetDate(kEnd)),
      band(static_cast<std::int32_t>(note->GetLong(kBand))) {}

TimelineMoveAction::TimelineMoveAction(const NodeVector& notes, Node* dragged,
                                       const Descriptor& before, const Descriptor& after)
    : NodeBundleAction(notes, kTimelineMove, false, true),
      dragged_(dragged),
      before_(before),
      after_(after),
      startShift_(Shift(before.start, after.start)),
      endShift_(Shift(before.end, after.end)) {
  // The dragged note has already moved, so its record comes from before_; the others are read as
  // they stand. A note listed twice keeps its first record.
  for (Node* note : Notes()) {
    if (note == nullptr || records_.count(note) != 0) continue;
    records_.emplace(note, note == dragged_ ? before_ : Descriptor(note));
  }
}

std::int64_t TimelineMoveAction::Shift(const STime& from, const STime& to) {
  // A start dragged from 100 to 130 gives 30, and another note's start at 200 then becomes 230.
  // Start and end shift separately, so a drag that changes only the end stretches the other notes
  // too.
  return from.IsNever() || to.IsNever() ? 0 : to.GetNew() - from.GetNew();
}

STime TimelineMoveAction::Shifted(const STime& date, std::int64_t shift) {
  return date.IsNever() ? date : STime(date.GetNew() + shift);
}

void TimelineMoveAction::DoOne(Node* note) {
  const auto record = records_.find(note);
  // Null is never recorded, so this check covers it as well.
  if (record == records_.end()) return;
  // The dragged note gets what the drag gave it, dated or not.
  const bool dragged = note == dragged_;
  SetDate(note, kStart, dragged ? after_.start : Shifted(record->second.start, startShift_));
  SetDate(note, kEnd, dragged ? after_.end : Shifted(record->second.end, endShift_));
  // The band is taken over, not shifted: after a drag from band 2 to 5, a note in band 3 lands in
  // 5, not 6. A drag within one band leaves every note's band alone.
  if (BandChanged()) note->SetDouble(kBand, after_.band);
}

void TimelineMoveAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record == records_.end()) return;
  SetDate(note, kStart, record->second.start);
  SetDate(note, kEnd, record->second.end);
  // The same test as in DoOne, so undo writes bands only when the move did.
  if (BandChanged()) note->SetDouble(kBand, record->second.band);
}
