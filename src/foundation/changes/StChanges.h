// Scope guards over a change holder. Each remembers the holder's state when made
// and restores it when it ends, so guards nest:
// - StChanges batches notices and delivers them when the outermost batch ends;
// - StHoldChanges keeps notices pending without ever delivering them;
// - StIgnoreChanges drops the notices raised while it lives.
// A guard for a null holder, or for a note without one, does nothing at all.
#pragma once

#include "foundation/changes/ChangeHolder.h"

class StChanges {
 public:
  explicit StChanges(ChangeHolder* holder);
  // The note's holder; null for a null note.
  template <HasChangeHolder Note>
  explicit StChanges(const Note* note)
      : StChanges(note != nullptr ? note->GetChangeHolder() : nullptr) {}
  StChanges(const StChanges&) = delete;
  StChanges& operator=(const StChanges&) = delete;
  // Delivery may fail (a view's Failure, out of memory): the failure is reported
  // to the user here, since nothing may leave a destructor.
  ~StChanges();

  // Lets go of the holder: the end of the guard then does nothing, so the
  // notices stay held until the holder is told otherwise.
  void Forget() { holder_ = nullptr; }

 private:
  ChangeHolder* holder_;
  bool wasAccumulating_ = false;
};

class StHoldChanges {
 public:
  explicit StHoldChanges(ChangeHolder* holder);
  StHoldChanges(const StHoldChanges&) = delete;
  StHoldChanges& operator=(const StHoldChanges&) = delete;
  ~StHoldChanges();

 private:
  ChangeHolder* holder_;
  bool wasAccumulating_ = false;
};

class StIgnoreChanges {
 public:
  explicit StIgnoreChanges(ChangeHolder* holder);
  template <HasChangeHolder Note>
  explicit StIgnoreChanges(const Note* note)
      : StIgnoreChanges(note != nullptr ? note->GetChangeHolder() : nullptr) {}
  StIgnoreChanges(const StIgnoreChanges&) = delete;
  StIgnoreChanges& operator=(const StIgnoreChanges&) = delete;
  ~StIgnoreChanges();

 private:
  ChangeHolder* holder_;
  bool wasIgnoring_ = false;
};
