// The notes of a document whose word profiles wait to be built. A document read
// from a file shows its window first and profiles its notes afterwards, from
// idle time: while the backlog is open, a note whose words change (a note read,
// a note edited) waits in it instead of being profiled at once, and Build
// profiles the waiting notes a slice at a time, oldest first. The backlog
// closes once none wait; from then on notes are profiled as they change.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <unordered_set>

class Node;

class ProfileBacklog {
 public:
  // From now on notes wait to be profiled.
  void Open() { open_ = true; }
  bool IsOpen() const { return open_; }
  // While the backlog is open the note waits (once, however often it
  // changes) and the answer is true; false when closed: profile it now.
  bool Postpone(Node* note);
  // The note goes (it is deleted or leaves the document): it waits no more.
  // Whether it waited.
  bool Forget(const Node* note);
  // Profiles waiting notes, at least one, until the budget is spent; true
  // once none wait, the backlog then closed.
  bool Build(std::chrono::nanoseconds budget);
  // Profiles every waiting note now.
  void Complete();
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  bool open_ = false;
  // In the order they came; a note forgotten meanwhile stays here but not in
  // waiting_, and is passed over.
  std::deque<Node*> order_;
  std::unordered_set<const Node*> waiting_;
};
