/*
 * Keeps the string each note shows for the attribute before its own value goes, then removes that
 * value on redo and writes the string back on undo. Both directions end in Notify, after the value
 * has changed.
 */
#include "actions/edits/bundles/BundleRemoveAttributeAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/notes/Node.h"

BundleRemoveAttributeAction::BundleRemoveAttributeAction(const NodeVector& notes,
                                                         const std::string& attribute)
    : NodeBundleAction(notes, kRemoveAttribute, false, false), attribute_(attribute) {
  for (Node* note : Notes()) {
    // Read in the constructor, since after the removal the former value could no longer be had
    // from the note.
    if (note != nullptr) records_.emplace(note, note->GetString(attribute_));
  }
}

void BundleRemoveAttributeAction::Notify(Node* note) const {
  const Attribute* attribute = note->GetAttribute(attribute_);
  if (attribute != nullptr && attribute->IsValid()) note->Changed(attribute);
  note->Changed(kChangeDisplay);
}

void BundleRemoveAttributeAction::DoOne(Node* note) {
  if (note == nullptr) return;
  note->Remove(attribute_);
  Notify(note);
}

void BundleRemoveAttributeAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record == records_.end()) return;
  note->Set(attribute_, record->second);
  Notify(note);
}
