/*
 * Keeps the selected notes in the order they were chosen and derives outline order when asked.
 * Changes to the selection are announced through the notes themselves, and StChanges groups the
 * notices of a larger edit. Both SetSelection forms rely on ClearSelection, and the one for
 * several notes repeats the one for a single note.
 */
#include "model/document/TovraSelectionPolicy.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/seams/CommandStatus.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
constexpr const char* kSelectionCount = "SelectionCount";

// A note's place in the outline: its position among its siblings at each level,
// from the top down, so that outline order is the order of these keys. An alias
// takes its original's place.
std::vector<int> OutlinePlace(const Node* note) {
  // Built from the note upwards, then reversed. The second child of the root's third child gives
  // 1, then 2, so its place is {2, 1}. Its father's {2} is a prefix and sorts before it; the
  // root's place is empty and comes first.
  std::vector<int> place;
  for (const Node* step = note->GetOriginal(); step != nullptr && !step->IsRoot();
       step = step->Father()) {
    place.push_back(step->CountElderSiblings());
  }
  std::reverse(place.begin(), place.end());
  return place;
}
}  // namespace

Node* TovraSelectionPolicy::GetSelectedCell() const {
  if (Selected().size() != 1) return nullptr;
  Node* only = Selected().at(0);
  return only->IsHidden() ? nullptr : only;
}

Node* TovraSelectionPolicy::GetFirstSelectedCell() const {
  for (Node* note : Selected()) {
    if (!note->IsHidden()) return note;
  }
  return nullptr;
}

Node* TovraSelectionPolicy::FirstSelectedCellInOutline() const {
  const NodeVector sorted = InOutlineOrder();
  return sorted.empty() ? nullptr : sorted.at(0);
}

Node* TovraSelectionPolicy::LastSelectedCellInOutline() const {
  const NodeVector sorted = InOutlineOrder();
  return sorted.empty() ? nullptr : sorted.at(int(sorted.size()) - 1);
}

void TovraSelectionPolicy::ClearSelection() {
  StChanges batch(Model());
  // Iterates over a copy, so a selection altered while notes are being told does not disturb the
  // loop.
  for (Node* note : NodeVector(Selected().Notes())) note->Changed(kChangeSelection);
  Selected().clear();
}

void TovraSelectionPolicy::SetSelection(Node* note, bool extend) {
  if (extend && IsSelected(note)) return;
  CommandStatus::Invalidate();
  StChanges batch(Model());
  if (!extend) ClearSelection();
  // A null note without extend therefore just clears the selection.
  if (note == nullptr || IsSelected(note)) return;
  Selected().Add(note);
  note->SetLong(kSelectionCount, note->GetLong(kSelectionCount) + 1);
  note->Changed(kChangeSelection);
}

void TovraSelectionPolicy::SetSelection(const NodeVector& notes, bool extend) {
  CommandStatus::Invalidate();
  StChanges batch(Model());
  if (!extend) ClearSelection();
  bool extendThis = extend;
  // Without this, each note would clear the one before it. For A, B, A the second A is already
  // selected and is not counted again.
  for (Node* note : NodeVector(notes)) {
    SetSelection(note, extendThis);
    extendThis = true;
  }
}

void TovraSelectionPolicy::Deselect(Node* note) {
  if (!IsSelected(note)) return;
  Selected().Remove(note);
  note->Changed(kChangeSelection);
}

bool TovraSelectionPolicy::IsSelected(const Node* note) const {
  return Selected().Has(note);
}

NodeVector TovraSelectionPolicy::InOutlineOrder() const {
  std::vector<std::pair<std::vector<int>, Node*>> keyed;
  for (Node* note : Selected()) keyed.emplace_back(OutlinePlace(note), note);
  // An alias and its original have equal places; the stable sort leaves them in the order they
  // were selected.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  NodeVector sorted;
  for (const auto& entry : keyed) sorted.Add(entry.second);
  return sorted;
}
