/*
 * The attribute's text is read when the action is built, while the note still has its value, and
 * undo writes that text back. Notify uses the note without a null test, so redo and undo call it
 * only after InDocument has accepted the note.
 */
#include "actions/edits/attributes/RemoveAttributeAction.h"

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

RemoveAttributeAction::RemoveAttributeAction(Node* note, const std::string& name)
    : NodeAction(note, kRemoveAttribute), name_(name) {
  if (GetNode() != nullptr) oldValue_ = GetNode()->GetString(name_);
}

void RemoveAttributeAction::Notify() {
  Node* note = GetNode();
  // Windows showing the value hear of it even when the attribute changes
  // nothing they draw.
  note->Changed(note->GetAttribute(name_)->GetChangeFacets() | ChangeAttributeAction::kValueChanged);
}

void RemoveAttributeAction::RedoSelf() {
  if (!InDocument(GetNode())) return;
  GetNode()->Remove(name_);
  Notify();
}

void RemoveAttributeAction::UndoSelf() {
  if (!InDocument(GetNode())) return;
  GetNode()->Set(name_, oldValue_);
  Notify();
}
