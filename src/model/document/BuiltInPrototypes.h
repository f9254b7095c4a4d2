// The ready-made prototypes a user adds to a document with one command each
// ("Person", "Event", "Task", "HTML Template", "Code"), kept in the top-level
// container "Prototypes", and the container "Inbox". Each operation finds the
// note when the document already has it (wherever it now lies) and otherwise
// makes it, undoably, with its starting values. A document that may not be
// changed is given nothing and reports nothing. Built on the stack for one
// model; it keeps no state between calls.
#pragma once

class Hypertext;
class Node;

class BuiltInPrototypes {
 public:
  // The commands that add each prototype.
  static constexpr int cmd_PersonPrototype = 1580;
  static constexpr int cmd_EventPrototype = 1581;
  static constexpr int cmd_TemplatePrototype = 1582;
  static constexpr int cmd_TaskPrototype = 1583;
  static constexpr int cmd_CodePrototype = 1584;

  explicit BuiltInPrototypes(Hypertext* model) : model_(model) {}
  virtual ~BuiltInPrototypes() = default;

  // The note "Person" in or through the prototype container; null when none.
  virtual Node* HasPersonPrototype() const;
  // The prototype container; null when there is none.
  virtual Node* HasContainer() const;
  // Runs when a document is made or opened; nothing to do.
  virtual void ForVemo() {}
  // Each prototype, made with its values when missing; null when the document
  // may not be changed or no container can be had.
  virtual Node* ForPerson();
  virtual Node* ForEvent();
  virtual Node* ForTemplate();
  virtual Node* ForTask();
  virtual Node* ForCode();
  // The containers, made with their values when missing; null when the
  // document may not be changed or the note cannot be made.
  virtual Node* Container();
  virtual Node* Inbox();
  virtual bool CanEdit() const;

  // Runs the operation of one of the commands above; false for any other.
  bool ForCommand(int command);

 private:
  using Fill = void (*)(Node*);
  // The prototype of that name found from the container, or made there.
  Node* Prototype(const char* name, Fill fill);
  // The top-level note of that path, or made at the top.
  Node* TopLevel(const char* path, Fill fill);

  Hypertext* model_;
};
