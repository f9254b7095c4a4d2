#include "foundation/changes/StChanges.h"

#include <exception>

StChanges::StChanges(ChangeHolder* holder)
    : holder_(holder), exceptionsAtStart_(std::uncaught_exceptions()) {
  if (holder_ == nullptr) return;
  wasAccumulating_ = holder_->AccumulatingChanges();
  holder_->AccumulateChanges(true);
}

StChanges::~StChanges() noexcept(false) {
  if (holder_ == nullptr) return;
  if (std::uncaught_exceptions() == exceptionsAtStart_) {
    holder_->AccumulateChanges(wasAccumulating_);
    return;
  }
  try {
    holder_->AccumulateChanges(wasAccumulating_);
  } catch (...) {
    // A second exception cannot leave while the first one unwinds.
  }
}

StHoldChanges::StHoldChanges(ChangeHolder* holder) : holder_(holder) {
  if (holder_ == nullptr) return;
  wasAccumulating_ = holder_->AccumulatingChanges();
  holder_->HoldChanges(true);
}

StHoldChanges::~StHoldChanges() {
  if (holder_ != nullptr) holder_->HoldChanges(wasAccumulating_);
}

StIgnoreChanges::StIgnoreChanges(ChangeHolder* holder) : holder_(holder) {
  if (holder_ == nullptr) return;
  wasIgnoring_ = holder_->IgnoringChanges();
  holder_->IgnoreChanges(true);
}

StIgnoreChanges::~StIgnoreChanges() {
  if (holder_ != nullptr) holder_->IgnoreChanges(wasIgnoring_);
}
