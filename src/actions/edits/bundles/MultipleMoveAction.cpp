/*
 * Keeps the set of moving notes for quick lookup and places notes from a table of placings. DoMove
 * first brings each note under its container, standing in "first" for siblings that are moving or
 * not there yet. Settle then corrects the order, using PlacementOrder to visit a note's recorded
 * sibling before the note itself. Subclasses must name the dragged note before they compute
 * placings, as it can join the set.
 */
#include "actions/edits/bundles/MultipleMoveAction.h"

#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

MultipleMoveAction::MultipleMoveAction(const NodeVector& notes, std::int16_t descriptionIndex)
    : NodeBundleAction(notes, descriptionIndex, false, true), moving_(notes.begin(), notes.end()) {
  moving_.erase(nullptr);
}

bool MultipleMoveAction::IsMoving(const Node* note) const {
  return note != nullptr && moving_.count(note) != 0;
}

void MultipleMoveAction::DraggedNode(Node* note) {
  dragged_ = note;
  if (note == nullptr) return;
  // A set without a document takes the dragged note's, which the passes then use to decide which
  // notes take part.
  if (GetDocument() == nullptr) SetDocument(note->GetHypertext());
  if (!IsMoving(note)) {
    // List and lookup set grow together, so IsMoving agrees with Notes().
    EditableNotes().push_back(note);
    moving_.insert(note);
  }
}

NodeVector MultipleMoveAction::InDocument(const NodeVector& notes) const {
  NodeVector held;
  for (Node* note : notes) {
    if (note != nullptr && CanDo(note)) held.push_back(note);
  }
  return held;
}

void MultipleMoveAction::SetNotes(const NodeVector& notes) {
  EditableNotes() = notes;
}

void MultipleMoveAction::Select(const NodeVector& notes) {
  bool add = false;
  for (Node* note : notes) {
    ThrowIfNot(note != nullptr, "selecting no note");
    note->Select(add);
    add = true;
  }
}

void MultipleMoveAction::Hide(const NodeVector& notes, bool hide) {
  for (Node* note : notes) {
    ThrowIfNot(note != nullptr, "hiding no note");
    note->Hide(hide);
  }
}

void MultipleMoveAction::DoMove(const NodeVector& notes, const Placings& placings,
                                bool showAndSelect) {
  bool add = false;
  for (Node* note : notes) {
    ThrowIfNot(note != nullptr || !showAndSelect, "placing no note");
    const auto placing = placings.find(note);
    // A null container means there is nowhere to put the note, so it stays where it is.
    if (placing == placings.end() || placing->second.container == nullptr) continue;
    const Placing& where = placing->second;
    // An elder sibling not in place yet: first for now, settled below.
    Node* after = where.after;
    // A moving sibling may still change place, so following it now could give a wrong order.
    if (after != nullptr && (IsMoving(after) || after->Father() != where.container)) {
      after = nullptr;
    }
    note->DoMoveToInternal(where.container, after, where.x, where.y);
    if (!showAndSelect) continue;
    note->Hide(false);
    note->Select(add);
    add = true;
  }
  // Say B goes first, A after B, and the list is B, A. The first pass puts both first, leaving A,
  // B; this one moves B to the front, giving B, A.
  Settle(notes, placings);
}

void MultipleMoveAction::Settle(const NodeVector& notes, const Placings& placings) {
  // Each move starts with a clean record of visited notes.
  order_.Reset();
  const auto pending = [&placings](Node* note) {
    const auto placing = placings.find(note);
    return placing != placings.end() && placing->second.container != nullptr;
  };
  const auto needs = [&placings](Node* note) {
    return PlacementOrder::Needs{placings.at(note).after, nullptr};
  };
  const auto place = [&placings](Node* note) {
    const Placing& where = placings.at(note);
    // Notes already in the right spot are left alone, sparing a second move.
    if (note->Father() == where.container && note->ElderBrother() == where.after) return;
    note->DoMoveToInternal(where.container, where.after, where.x, where.y);
  };
  for (Node* note : notes) order_.Visit(note, needs, pending, place);
}
