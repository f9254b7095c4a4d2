// Removing a note's own value of an attribute (of its original, for an alias)
// as one undoable edit, so that the inherited or default value shows again;
// undo stores the old text as the note's own value.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"

class RemoveAttributeAction : public NodeAction {
 public:
  RemoveAttributeAction(Node* note, const std::string& name);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Notify();

  std::string oldValue_;
  std::string name_;
};
