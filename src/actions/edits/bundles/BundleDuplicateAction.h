// Placing a copy of every note of a set, with the links that leave it and its
// prototype, as one undoable edit: in place (each copy just before its
// original, half a unit lower right), into a container after a sibling, or
// dropped at a map position keeping the notes' relative places. No copy is
// made into an agent or without a container.
#pragma once

#include "actions/edits/bundles/PlacedNotesAction.h"

class BundleDuplicateAction : public PlacedNotesAction {
 public:
  // In place.
  explicit BundleDuplicateAction(const NodeVector& notes);
  // Into `container` after `after`, the copies one run in the set's order.
  BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* container, Node* after);
  // The dragged note's copy at (x, y) in `container`, the others at the same
  // offset; not done when nothing can be copied there.
  BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* container, double x,
                        double y);

 protected:
  // A copy in the container's document, placed and recorded; none into an
  // agent.
  Node* PlaceNewFor(Node* note, Node* container, Node* after, double x, double y) override;

 private:
  // A copy of the note, with its links, in the document; given the prototype.
  static std::unique_ptr<Node> CopyOf(const Node* note, Hypertext* document, Node* prototype);
};
