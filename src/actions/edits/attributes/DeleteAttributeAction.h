// Removing an attribute definition as one undoable edit: the definition is
// hidden and taken out of the registry, never destroyed, and notes keep their
// own values of it, so undo brings back the same definition and the values
// show again. A name that is not defined makes an edit that does nothing.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"

class Attribute;

class DeleteAttributeAction : public NodeAction {
 public:
  // The note (its original) hears the change.
  DeleteAttributeAction(Node* note, const std::string& name);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Notify() const;

  std::string name_;
  Hypertext* model_ = nullptr;
  Attribute* definition_ = nullptr;
};
