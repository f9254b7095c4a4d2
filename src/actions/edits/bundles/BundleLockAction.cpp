/*
 * Reads each note's lock while the edit is built, so that redo writes the one requested value and
 * undo the recorded one.
 */
#include "actions/edits/bundles/BundleLockAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/notes/Node.h"

BundleLockAction::BundleLockAction(const NodeVector& notes, bool lock)
    : NodeBundleAction(notes, kLock, false, false), lock_(lock) {
  for (Node* note : Notes()) {
    // Aliases were replaced by their originals, so a note can occur twice; emplace keeps one
    // record for it.
    if (note != nullptr) records_.emplace(note, note->IsLocked());
  }
}

void BundleLockAction::SetLock(Node* note, bool lock) const {
  note->SetBoolean("Lock", lock);
  note->Changed(kChangeDisplay);
}

void BundleLockAction::DoOne(Node* note) {
  if (note != nullptr) SetLock(note, lock_);
}

void BundleLockAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record != records_.end()) SetLock(note, record->second);
}
