// The base of the bundle edits that place new notes, copies or aliases of the
// notes of the set, rather than move them. The new notes are made and placed
// while the edit is built, which then counts as done; undo hides them and
// selects the notes of the set again, redo puts each new note back where it
// was first placed (its own container, after its recorded sibling, at its
// recorded position) and selects them. New notes are destroyed only when an
// undone edit is dropped.
#pragma once

#include <cstdint>
#include <memory>

#include "actions/edits/bundles/MultipleMoveAction.h"

class PlacedNotesAction : public MultipleMoveAction {
 public:
  PlacedNotesAction(const NodeVector& notes, std::int16_t descriptionIndex);
  // Destroys the new notes when the edit is not in effect: nobody else holds
  // them. The aliases go first.
  ~PlacedNotesAction() override;

  const NodeVector& NewNotes() const { return newNotes_; }

 protected:
  void StartDo() override;
  void StartUndo() override;

  // Puts a new note under `container` after `after` (not a child: first) at
  // (x, y), records that place, and selects it, the first alone. A note
  // outside the tree is handed to the container.
  void Place(std::unique_ptr<Node> note, Node* container, Node* after, double x, double y);
  // Records a new note that is placed already.
  void Placed(Node* note, Node* container, Node* after, double x, double y);
  // Where the note would go among the container's children when placed
  // from another parent than the dragged note's; its own place otherwise.
  void PositionFor(const Node* note, Node* container, Node* after, double& x, double& y) const;
  void MarkDone() { SetDone(true); }
  // Makes and places the new note for `note` (a copy, an alias) under
  // `container` after `after` at (x, y); the note made, or null when none
  // can be.
  virtual Node* PlaceNewFor(Node* note, Node* container, Node* after, double x, double y) = 0;
  // The new notes of the set dropped into `container` with the dragged note's
  // at (x, y), the others at the same offset, one run after `after`; the edit
  // then counts as done.
  void PlaceDragged(Node* container, Node* after, double x, double y);
  // Where each new note goes when the set's new notes are placed by their own
  // notes.
  enum class Beside { kBefore, kAfter };
  // The new notes of the set placed half a unit lower right of their notes:
  // into `container` one run after `after`, or with no container each just
  // before or after its own note. The edit then counts as done.
  void PlaceEach(Node* container, Node* after, Beside beside);

 private:
  // The position offset of the dragged note moved to (x, y).
  void DragOffset(double x, double y, double& dx, double& dy) const;

  NodeVector newNotes_;
  Placings placings_;
};
