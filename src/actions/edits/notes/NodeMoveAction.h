// Moving a note to another parent, another place among its siblings or
// another map position, as one undoable edit. A note that was hidden when the
// move was made is shown by it and hidden again by its undo; while it is
// hidden the action owns it and destroys it when the action goes.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class NodeMoveAction : public NodeAction {
 public:
  // To (x, y) in `parent`, after the child that keeps the children in reading
  // order there.
  NodeMoveAction(Node* note, Node* parent, double x, double y);
  // After the child `after` of `parent` (null: first; the note itself: after
  // its elder sibling), at a map position worked out for that place; the note
  // keeps its position when it stays after the same sibling.
  NodeMoveAction(Node* note, Node* parent, Node* after);
  ~NodeMoveAction() override;

  // The sibling the note follows after the move; null: first.
  Node* NewElder() const { return newElder_; }

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  struct Place {
    Node* parent;
    Node* elder;
    double x;
    double y;
  };
  // Puts the note at the place, when the note and its parent are still there;
  // an elder sibling gone since puts it first.
  void MoveTo(const Place& place);

  Node* oldParent_;
  Node* oldElder_;
  double oldX_ = 0;
  double oldY_ = 0;
  Node* newParent_;
  Node* newElder_ = nullptr;
  double newX_ = 0;
  double newY_ = 0;
  bool wasHidden_;
  // The note is hidden by this action and belongs to it.
  bool holding_;
};
