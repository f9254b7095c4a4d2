/*
 * Lists the document's notes once, leaving out aliases, then merges their word profiles in slices.
 * Each idle call runs one Step, and the call that finishes the list stops the idling before it
 * calls `done_`.
 */
#include "otherviews/WordCounter.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The clock is asked once in this many notes.
constexpr std::size_t kNotesBetweenLooks = 32;

}  // namespace

WordCounter::WordCounter(Hypertext* document, std::function<void()> done)
    : document_(document), done_(std::move(done)) {
  Node* root = document != nullptr ? document->Root() : nullptr;
  for (Node* note = root != nullptr ? root->Next() : nullptr; note != nullptr; note = note->Next()) {
    if (!note->IsAlias()) notes_.push_back(note);
  }
  if (!Done()) StartIdling();
}

bool WordCounter::Step(std::chrono::nanoseconds budget) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  while (!Done()) {
    Node* note = notes_[next_++];
    // The list holds bare pointers, so the document must confirm the note before the pointer is
    // followed.
    if (document_->HasNode(note)) profile_.Merge(note->GetLynx());
    // The clock is read after notes 32, 64 and so on, so even a zero budget counts 32 notes.
    if (next_ % kNotesBetweenLooks == 0 && Clock::now() >= end) break;
  }
  return Done();
}

void WordCounter::SpendTime(const EventRecord&) {
  if (!Step(kSlice)) return;
  StopIdling();
  if (done_) done_();
}
