// The base of the undoable making of a note, an agent or an adornment from its
// form. The action is posted not yet done: its first redo makes the item
// (Make); undo selects the elder sibling and hides the item, and redo shows
// the same item again in its place. While the item is hidden it belongs to
// the action, which destroys it when it leaves the undo stack undone.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class MakeAction : public NodeAction {
 public:
  ~MakeAction() override;

  // The item made; null before the first redo.
  Node* Made() const { return made_; }

 protected:
  MakeAction(Node* parent, Node* after, double x, double y, std::int16_t description);

  // Makes the item in its place, the first time.
  virtual Node* Make(Node* parent, Node* after, double x, double y) = 0;
  // After each making or showing again.
  virtual void Shown(Node* made) {}

  void RedoSelf() override;
  // 'asrt' when nothing was made.
  void UndoSelf() override;

 private:
  Node* parent_;
  Node* after_;
  double x_;
  double y_;
  Node* made_ = nullptr;
  bool holding_ = false;
};
