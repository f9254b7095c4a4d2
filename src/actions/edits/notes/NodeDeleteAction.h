// Deleting a note as one undoable edit. The note is hidden, not destroyed, so
// that undo brings back the very same note with its identity, values, text,
// children and links; while hidden it belongs to the action, which destroys
// it when it leaves the undo stack with the deletion standing.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class NodeDeleteAction : public NodeAction {
 public:
  explicit NodeDeleteAction(Node* note);
  ~NodeDeleteAction() override;

 protected:
  void RedoSelf() override;
  // Puts the note back after the same sibling at the same position, selected.
  void UndoSelf() override;

 private:
  Node* oldParent_;
  Node* oldElder_;
  double oldX_ = 0;
  double oldY_ = 0;
  // The note is hidden by this action and belongs to it.
  bool holding_ = false;
};
