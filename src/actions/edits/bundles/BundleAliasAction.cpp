/*
 * The constructors choose the container, the sibling to follow and the position, and hand them to
 * PlaceEach or PlaceDragged. PlaceNewFor makes one alias and records it with Placed.
 */
#include "actions/edits/bundles/BundleAliasAction.h"

#include "model/notes/AliasNode.h"
#include "model/notes/Node.h"

BundleAliasAction::BundleAliasAction(const NodeVector& notes)
    : PlacedNotesAction(notes, kMakeAlias) {
  PlaceEach(nullptr, nullptr, Beside::kAfter);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container,
                                     Node* after)
    : PlacedNotesAction(notes, kMakeAlias) {
  DraggedNode(dragged);
  PlaceEach(container, after, Beside::kAfter);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container,
                                     double x, double y)
    : PlacedNotesAction(notes, kMakeAlias) {
  DraggedNode(dragged);
  // The sibling is found for the dragged note at the drop point. A null container gives a null
  // sibling here, and PlaceNewFor makes no alias for it.
  Node* after = container != nullptr ? container->PreceedsInMap(dragged, x, y) : nullptr;
  PlaceDragged(container, after, x, y);
}

Node* BundleAliasAction::PlaceNewFor(Node* note, Node* container, Node* after, double x, double y) {
  // A note outside the tree has no place to take its alias from.
  if (note == nullptr || container == nullptr) return nullptr;
  // A sibling under another parent cannot mark a place in this container, so it is dropped.
  if (after != nullptr && after->Father() != container) after = nullptr;
  Node* alias = AliasNode::CreateFor(note, container, after, x, y, true);
  if (alias != nullptr) Placed(alias, container, after, x, y);
  return alias;
}
