// The note whose rule, action or agent is running: a rule's note, the container
// or adornment whose OnAdd runs on a note, the agent that scans and acts on its
// aliases. What that evaluation does (an assignment to some note, a link, a
// move, a note it makes, a command) is done on the note's behalf, and its
// document decides by it whether the note may do so (MayChange, MayMakeIn,
// DocumentServices::IsTrustedToRun): content pasted from elsewhere changes
// nothing it did not bring, and makes no note, until the person answers.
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

  // Whether what runs for `context` may change `target` (its values, its
  // links, its children), as the target's document decides
  // (DocumentServices::MayChange); yes for a null target or one outside a
  // document.
  static bool MayChange(const Node* context, const Node* target);
  // Whether what runs for `context` may make a new note in `container`.
  static bool MayMakeIn(const Node* context, const Node* container);

 private:
  const Node* outer_;
};
