/*
 * Each note's "Border" is read as a number when the action is built, and undo hands that number to
 * the same SetWidth that redo uses. A null note gets no record, so both directions skip it.
 */
#include "actions/edits/bundles/BundleBorderWidthAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/notes/Node.h"

BundleBorderWidthAction::BundleBorderWidthAction(const NodeVector& notes, std::int32_t width)
    : NodeBundleAction(notes, kBorderWidth, false, false), width_(width) {
  for (Node* note : Notes()) {
    if (note != nullptr) records_.emplace(note, note->GetLong("Border"));
  }
}

void BundleBorderWidthAction::SetWidth(Node* note, long width) const {
  note->SetLong("Border", width);
  note->Changed(kChangeDisplay);
}

void BundleBorderWidthAction::DoOne(Node* note) {
  if (note != nullptr) SetWidth(note, width_);
}

void BundleBorderWidthAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record != records_.end()) SetWidth(note, record->second);
}
