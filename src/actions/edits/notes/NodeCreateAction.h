// Making one new note with a given name as one undoable edit: a note typed in
// a view, named by a note path, fetched or made by a tutorial. The note is
// made at the first doing; undo hides it and redo shows the same note again
// at the same place. While it is hidden the note belongs to the action, which
// destroys it when it leaves the undo stack undone.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"

class NoteView;

class NodeCreateAction : public NodeAction {
 public:
  // Under `parent` after `after` (null: first), at a position worked out for
  // that place when first done. `view` (null: none) asked for the note.
  NodeCreateAction(const std::string& name, Node* parent, Node* after, NoteView* view);
  // Under `parent` at (x, y), after the child whose centre is nearest.
  NodeCreateAction(const std::string& name, Node* parent, double x, double y, NoteView* view);
  ~NodeCreateAction() override;

  // The note made; null before the first doing.
  Node* CreatedNode() const { return created_; }

  // The child of `parent` whose centre is nearest to (x, y), adornments and
  // separators passed over; the first of equally near ones; null when none.
  static Node* FindNodeNear(const Node* parent, double x, double y);

 protected:
  // 'asrt' without a parent.
  void RedoSelf() override;
  // Selects the sibling the note follows, then hides the note.
  void UndoSelf() override;

 private:
  void Make();

  std::string name_;
  Node* parent_;
  Node* after_;
  bool positioned_;
  double x_ = 0;
  double y_ = 0;
  NoteView* view_;
  Node* created_ = nullptr;
  // The note is out of the document and belongs to this action.
  bool holding_ = false;
};
