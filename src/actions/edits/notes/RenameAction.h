// Renaming a note as one undoable edit; undo gives back the old name exactly.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"

class RenameAction : public NodeAction {
 public:
  RenameAction(Node* note, const std::string& name);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Name(const std::string& name);

  std::string oldName_;
  std::string newName_;
};
