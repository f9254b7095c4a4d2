/*
 * Decides when repeated passes may stop, by comparing the edit count at the start of one pass with
 * that at the next. Step gathers the flags that StartPass judges and then clears.
 */
#include "foundation/changes/QuietPasses.h"

#include "foundation/changes/DocumentEdits.h"

namespace {
thread_local std::uint64_t owed = 0;
}  // namespace

void QuietPasses::Owe() {
  ++owed;
}

std::uint64_t QuietPasses::Owed() {
  return owed;
}

std::uint64_t QuietPasses::Edits() {
  return DocumentEdits::Count();
}

void QuietPasses::StartPass() {
  const std::uint64_t edits = DocumentEdits::Count();
  // Started at count 7 and still at 7, the work rests at 7; an edit to 8 ends the rest.
  if (passStarted_ && edits == passStart_ && !notQuiet_) {
    restingAt_ = edits;
    passStarted_ = false;
    return;
  }
  // The first pass, or the first after a rest, finds what woke it.
  lastFinding_ = !passStarted_ || stepsEdited_;
  stepsEdited_ = false;
  restingAt_.reset();
  passStarted_ = true;
  passStart_ = edits;
  notQuiet_ = false;
}

bool QuietPasses::IsResting() const {
  return restingAt_ && DocumentEdits::Count() == *restingAt_;
}

bool QuietPasses::IsFinding() const {
  return !IsResting() && (lastFinding_ || stepsEdited_);
}

void QuietPasses::Reset() {
  passStarted_ = false;
  restingAt_.reset();
}
