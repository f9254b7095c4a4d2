/*
 * Hides a note on redo and puts it back on undo, with holding_ recording whether the action owns
 * it and must delete it.
 */
#include "actions/edits/notes/NodeDeleteAction.h"

#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"

// The note must not be null, as its father and elder sibling are read at once. SetNode then
// restores an alias, so the alias is deleted and not its original.
NodeDeleteAction::NodeDeleteAction(Node* note)
    : NodeAction(note, kDelete), oldParent_(note->Father()), oldElder_(note->ElderBrother()) {
  SetNode(note);
  note->GetPosition(oldX_, oldY_);
}

NodeDeleteAction::~NodeDeleteAction() {
  if (holding_) delete GetNode();
}

void NodeDeleteAction::RedoSelf() {
  Node* note = GetNode();
  if (holding_ || !InDocument(note)) return;
  note->Hide(true);
  holding_ = note->IsHidden();
}

void NodeDeleteAction::UndoSelf() {
  Node* note = GetNode();
  // A parent gone since leaves the note hidden, still the action's.
  if (!holding_ || !InDocument(oldParent_)) return;
  StChanges batch(note);
  note->DoMoveToInternal(oldParent_, InDocument(oldElder_) ? oldElder_ : nullptr, oldX_, oldY_);
  note->Hide(false);
  holding_ = note->IsHidden();
  if (!holding_) note->Select();
}
