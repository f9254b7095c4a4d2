/*
 * Holds the selection both as a pointer and as the base class's list of notes; SetSelection
 * updates the two, and clearing or deselecting goes through it.
 */
#include "model/records/QuennscapeSelectionPolicy.h"

#include "foundation/seams/CommandStatus.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

Node* QuennscapeSelectionPolicy::GetSelectedCell() const {
  return selected_ != nullptr && !selected_->IsHidden() ? selected_ : nullptr;
}

void QuennscapeSelectionPolicy::SetSelection(Node* note, bool) {
  CommandStatus::Invalidate();
  Node* old = selected_;
  selected_ = note;
  // Selecting the same note again raises no change, though the list below is still rebuilt.
  if (note != old) {
    StChanges batch(Model());
    if (old != nullptr) old->Changed(kChangeSelection);
    if (note != nullptr) note->Changed(kChangeSelection);
  }
  Selected().clear();
  if (note != nullptr) Selected().Add(note);
}

void QuennscapeSelectionPolicy::Deselect(Node* note) {
  if (note != nullptr && note == GetSelectedCell()) SetSelection(nullptr, false);
}

// Compares with the pointer itself, so a selected note that is hidden still counts.
bool QuennscapeSelectionPolicy::IsSelected(const Node* note) const {
  return note != nullptr && note == selected_;
}
