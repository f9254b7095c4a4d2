// Placing an alias of every note of a set, as one undoable edit: in place
// (each alias just after its original, half a unit lower right), into a
// container after a sibling, or dropped at a map position keeping the notes'
// relative places. A note that cannot be aliased (hidden, the root, an agent,
// an adornment) gets no alias.
#pragma once

#include "actions/edits/bundles/PlacedNotesAction.h"

class BundleAliasAction : public PlacedNotesAction {
 public:
  // In place.
  explicit BundleAliasAction(const NodeVector& notes);
  // Into `container` after `after`, the aliases one run in the set's order.
  BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container, Node* after);
  // The dragged note's alias at (x, y) in `container`, the others at the same
  // offset.
  BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container, double x, double y);

 protected:
  // Makes and records the alias.
  Node* PlaceNewFor(Node* note, Node* container, Node* after, double x, double y) override;
};
