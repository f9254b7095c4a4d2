// Reshaping the outline around one note as one undoable edit. Promote lifts
// all children of the note to stand right after it, in their order; demote
// pushes all the note's younger siblings down to become its last children, in
// their order. Both record the moved notes and their map positions when built,
// and undo puts each back in its old container, in its old outline place and
// at its old position.
#pragma once

#include <vector>

#include "actions/edits/notes/NodeAction.h"
#include "model/notes/NodeVector.h"

class NodeReshapeAction : public NodeAction {
 protected:
  NodeReshapeAction(Node* note, std::int16_t descriptionIndex, NodeVector moved);

  Node* Note() const { return note_; }
  const NodeVector& Moved() const { return moved_; }
  // Moves each recorded note into `parent`, after `after` and then after the
  // note moved before it.
  void MoveAfter(Node* parent, Node* after);
  // Moves each recorded note back into `parent`, after `after` and then after
  // the note moved before it, at its recorded map position: the outline order
  // is the one before the edit, whatever the map positions would give.
  void MoveBack(Node* parent, Node* after);

 private:
  Node* note_;
  NodeVector moved_;
  std::vector<double> x_;
  std::vector<double> y_;
};

class NodePromoteAction : public NodeReshapeAction {
 public:
  explicit NodePromoteAction(Node* note);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;
};

class NodeDemoteAction : public NodeReshapeAction {
 public:
  explicit NodeDemoteAction(Node* note);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;
};
