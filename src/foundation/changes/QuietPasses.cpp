#include "foundation/changes/QuietPasses.h"

#include "foundation/changes/DocumentEdits.h"

void QuietPasses::StartPass() {
  const std::uint64_t edits = DocumentEdits::Count();
  if (passStarted_ && edits == passStart_ && !readOutside_) {
    restingAt_ = edits;
    passStarted_ = false;
    return;
  }
  restingAt_.reset();
  passStarted_ = true;
  passStart_ = edits;
  readOutside_ = false;
}

bool QuietPasses::IsResting() const {
  return restingAt_ && DocumentEdits::Count() == *restingAt_;
}

void QuietPasses::Reset() {
  passStarted_ = false;
  restingAt_.reset();
}
