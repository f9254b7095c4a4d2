/*
 * Sets the new name on redo and the name read at construction on undo, leaving a note outside the
 * document untouched.
 */
#include "actions/edits/notes/RenameAction.h"

#include "model/notes/Node.h"

RenameAction::RenameAction(Node* note, const std::string& name)
    : NodeAction(note, kRename), newName_(name) {
  SetNode(note);
  if (note != nullptr) oldName_ = note->Name();
}

void RenameAction::Name(const std::string& name) {
  if (InDocument(GetNode())) GetNode()->SetName(name);
}

void RenameAction::RedoSelf() {
  Name(newName_);
}

void RenameAction::UndoSelf() {
  Name(oldName_);
}
