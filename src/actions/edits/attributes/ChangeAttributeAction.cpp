/*
 * Changes one attribute of one note, given as text. The constructor reads the old value before any
 * change, and UndoSelf writes that text back. Both directions do nothing for a note that is not in
 * the document.
 */
#include "actions/edits/attributes/ChangeAttributeAction.h"

#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

ChangeAttributeAction::ChangeAttributeAction(Node* note, const std::string& name,
                                             const std::string& value)
    : NodeAction(note, kChangeAttribute), newValue_(value), name_(name) {
  if (GetNode() != nullptr) oldValue_ = GetNode()->GetString(name_);
}

// Undefined names answer the registry's placeholder, whose facets still tell
// the views.
void ChangeAttributeAction::Notify() {
  Node* note = GetNode();
  note->Changed(note->GetAttribute(name_)->GetChangeFacets() | kValueChanged);
}

void ChangeAttributeAction::RedoSelf() {
  Node* note = GetNode();
  if (!InDocument(note)) return;
  // kDefault is a marker and is not stored: it removes the note's own value.
  if (newValue_ == kDefault) {
    note->Remove(name_);
  } else {
    note->Set(name_, newValue_);
  }
  // Writing an equal value does not mark the note modified, but the views are still notified.
  if (newValue_ != oldValue_) note->HasBeenModified();
  Notify();
}

void ChangeAttributeAction::UndoSelf() {
  Node* note = GetNode();
  if (!InDocument(note)) return;
  note->Set(name_, oldValue_);
  Notify();
}
