/*
 * Builds new notes through the subclass's PlaceNewFor, and keeps a list of them and a table of
 * their places. PlaceDragged and PlaceEach walk the set and chain each new note after the last one
 * made; Place and Placed record the result. Since the notes are in position by then, the edit is
 * marked done at once. Later undo and redo work only from the list and table and make no further
 * notes.
 */
#include "actions/edits/bundles/PlacedNotesAction.h"

#include <utility>

#include "model/notes/Node.h"

PlacedNotesAction::PlacedNotesAction(const NodeVector& notes, std::int16_t descriptionIndex)
    : MultipleMoveAction(notes, descriptionIndex) {}

PlacedNotesAction::~PlacedNotesAction() {
  if (IsDone()) return;
  // Sorted before any goes; the aliases go first, as an original takes its
  // own aliases with it.
  NodeVector aliases, others;
  for (Node* note : newNotes_) {
    if (note->IsHidden() && note->Father() == nullptr)
      (note->IsAlias() ? aliases : others).push_back(note);
  }
  for (const NodeVector* gone : {&aliases, &others}) {
    for (Node* note : *gone) delete note;
  }
}

void PlacedNotesAction::Place(std::unique_ptr<Node> note, Node* container, Node* after, double x,
                              double y) {
  // A sibling under another parent cannot be followed, so the note goes first.
  if (after != nullptr && after->Father() != container) after = nullptr;
  note->DoMoveToInternal(container, after, x, y);
  // The container holds it now; a note it refused stays ours and goes.
  if (note->Father() == nullptr) return;
  Placed(note.release(), container, after, x, y);
}

void PlacedNotesAction::Placed(Node* note, Node* container, Node* after, double x, double y) {
  placings_[note] = Placing{container, after, x, y};
  // Must run before the push below: the list is still empty for the first note, which therefore
  // replaces the selection, while later ones add to it.
  note->Select(!newNotes_.empty());
  newNotes_.push_back(note);
}

void PlacedNotesAction::PositionFor(const Node* note, Node* container, Node* after, double& x,
                                    double& y) const {
  const Node* dragged = DraggedNode();
  // Coordinates under a different parent than the dragged note's do not fit the drop, so a place
  // is calculated between `after` and the child that follows it.
  if (dragged != nullptr && note->Father() != dragged->Father()) {
    note->CalculateMapPosition(container, after,
                               after != nullptr ? after->Brother() : container->Son(), x, y);
  } else {
    note->GetPosition(x, y);
  }
}

void PlacedNotesAction::DragOffset(double x, double y, double& dx, double& dy) const {
  double draggedX = 0, draggedY = 0;
  if (DraggedNode() != nullptr) DraggedNode()->GetPosition(draggedX, draggedY);
  dx = x - draggedX;
  dy = y - draggedY;
}

void PlacedNotesAction::PlaceDragged(Node* container, Node* after, double x, double y) {
  double dx = 0, dy = 0;
  DragOffset(x, y, dx, dy);
  Node* running = after;
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    double noteX = 0, noteY = 0;
    note->GetPosition(noteX, noteY);
    // When no note could be made, `running` stays put and the next one follows the last success.
    if (Node* made = PlaceNewFor(note, container, running, noteX + dx, noteY + dy)) running = made;
  }
  MarkDone();
}

void PlacedNotesAction::PlaceEach(Node* container, Node* after, Beside beside) {
  constexpr double kOffset = 0.5;
  Node* running = after;
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    Node* target = container;
    if (target == nullptr) {
      target = note->Father();
      // For siblings A, B the copies a, b give a, A, b, B with kBefore and A, a, B, b with kAfter.
      running = beside == Beside::kAfter ? note : note->ElderBrother();
    }
    // A note without a parent has no place beside it and is skipped.
    if (target == nullptr) continue;
    double x = 0, y = 0;
    PositionFor(note, target, running, x, y);
    // A note at (2, 3) that keeps its own place gets its copy at (2.5, 3.5), so the two do not
    // coincide.
    if (Node* made = PlaceNewFor(note, target, running, x + kOffset, y + kOffset)) running = made;
  }
  MarkDone();
}

void PlacedNotesAction::StartDo() {
  // Passing true shows the notes that undo hid and selects them.
  DoMove(newNotes_, placings_, true);
}

void PlacedNotesAction::StartUndo() {
  Hide(newNotes_, true);
  Select(Notes());
}
