/*
 * Scope guards that save a holder's state, change it, and put the saved state back in the
 * destructor. The holder must outlive its guard, unless StChanges::Forget was called.
 */
#include "foundation/changes/StChanges.h"

#include <new>

#include "foundation/core/Failure.h"
#include "foundation/seams/ReportException.h"

StChanges::StChanges(ChangeHolder* holder) : holder_(holder) {
  if (holder_ == nullptr) return;
  wasAccumulating_ = holder_->AccumulatingChanges();
  holder_->AccumulateChanges(true);
}

StChanges::~StChanges() {
  if (holder_ == nullptr) return;
  try {
    // In a nested batch the saved value is true, so this call delivers nothing; the outermost
    // passes false. Delivery may throw only the two types caught, since any other would leave a
    // noexcept destructor and end the program.
    holder_->AccumulateChanges(wasAccumulating_);
  } catch (const Failure&) {
    ReportCurrentException();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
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
