/*
 * A queue and a set work side by side: the set says which notes still wait, the queue only in what
 * order they came.
 */
#include "model/profiles/ProfileBacklog.h"

#include "model/notes/Node.h"

bool ProfileBacklog::Postpone(Node* note) {
  if (!open_) return false;
  if (waiting_.insert(note).second) order_.push_back(note);
  return true;
}

bool ProfileBacklog::Forget(const Node* note) {
  return waiting_.erase(note) != 0;
}

bool ProfileBacklog::Build(std::chrono::nanoseconds budget) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  while (!order_.empty()) {
    Node* note = order_.front();
    order_.pop_front();
    // Erasing comes before the pointer is followed, since a forgotten note may already be deleted.
    if (waiting_.erase(note) == 0) continue;
    note->BuildProfile();
    if (Clock::now() >= end) break;
  }
  if (waiting_.empty()) {
    order_.clear();
    open_ = false;
  }
  return !open_;
}

void ProfileBacklog::Complete() {
  while (!Build(std::chrono::seconds(1))) {
  }
}
