// The note whose rule, action or agent is running: a rule's note, the container
// or adornment whose OnAdd runs on a note, the agent that scans and acts on its
// aliases. What that evaluation does (an assignment to some note, a command)
// is done on the note's behalf, and its document decides by it whether the
// note may do so (DocumentServices::MayChange, IsTrustedToRun): content pasted
// from elsewhere changes nothing it did not bring until the person answers.
// Raised for a scope; the innermost one stands, on each thread.
#pragma once

class Node;

class ActingFor {
 public:
  explicit ActingFor(const Node* actor);
  ~ActingFor();
  ActingFor(const ActingFor&) = delete;
  ActingFor& operator=(const ActingFor&) = delete;

  // The innermost actor raised, else `context`: the note an expression or
  // action is evaluated for acts for itself.
  static const Node* Current(const Node* context);

 private:
  const Node* outer_;
};
