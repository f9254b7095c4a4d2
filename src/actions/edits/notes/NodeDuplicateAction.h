// Placing a copy of a note (of its original, for an alias) as one undoable
// edit. The copy is made and placed when the action is made, so the action is
// posted already done; undo hides the copy and redo shows the same copy
// again. While the copy is hidden it belongs to the action, which destroys it
// when it leaves the undo stack undone.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class NodeDuplicateAction : public NodeAction {
 public:
  // Right after the note, under its parent.
  explicit NodeDuplicateAction(Node* note);
  // Under `parent` after `after` (null: first), at a position worked out for
  // that place.
  NodeDuplicateAction(Node* note, Node* parent, Node* after);
  // Under `parent` at (x, y), in reading order.
  NodeDuplicateAction(Node* note, Node* parent, double x, double y);
  ~NodeDuplicateAction() override;

  // The copy; null when the note could not be copied.
  Node* Copy() const { return copy_; }

 protected:
  // 'nilP' without a copy.
  void RedoSelf() override;
  // Selects the sibling the copy was placed after, then hides the copy.
  void UndoSelf() override;

 private:
  void Build();

  Node* parent_;
  Node* after_;
  Node* copy_ = nullptr;
  bool positioned_;
  double x_ = 0;
  double y_ = 0;
  // The copy is out of the document and belongs to this action.
  bool holding_ = false;
};
