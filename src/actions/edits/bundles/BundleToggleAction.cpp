/*
 * Records each note's value at construction; redo writes its opposite and undo the value itself.
 */
#include "actions/edits/bundles/BundleToggleAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/notes/Node.h"

BundleToggleAction::BundleToggleAction(const NodeVector& notes, const std::string& attribute)
    : NodeBundleAction(notes, kAttribute, false, true), attribute_(attribute) {
  for (Node* note : Notes()) {
    if (note != nullptr) records_.emplace(note, note->GetBoolean(attribute_));
  }
}

void BundleToggleAction::Write(Node* note, bool value) const {
  note->SetBoolean(attribute_, value);
  note->Changed(kChangeDisplay);
}

void BundleToggleAction::DoOne(Node* note) {
  const auto record = records_.find(note);
  // Flipping the record, not the current value, makes a repeated note come out right: a note that
  // was off is written on twice instead of ending off again.
  if (record != records_.end()) Write(note, !record->second);
}

void BundleToggleAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record != records_.end()) Write(note, record->second);
}
