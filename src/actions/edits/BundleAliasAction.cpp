/*
 * Makes aliases of a set of notes, either in place or at a drop point. The work is done during
 * construction: Init walks the notes, PlaceNewFor creates and records each alias, and MarkDone
 * closes the pass. The map-drop constructor hands over to PlaceDragged instead.
 */
#include "actions/edits/BundleAliasAction.h"

#include "model/notes/AliasNode.h"
#include "model/notes/Node.h"

BundleAliasAction::BundleAliasAction(const NodeVector& notes)
    : PlacedNotesAction(notes, kMakeAlias) {
  Init(nullptr, nullptr);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container,
                                     Node* after)
    : PlacedNotesAction(notes, kMakeAlias) {
  DraggedNode(dragged);
  Init(container, after);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* container,
                                     double x, double y)
    : PlacedNotesAction(notes, kMakeAlias) {
  DraggedNode(dragged);
  Node* after = container != nullptr ? container->PreceedsInMap(dragged, x, y) : nullptr;
  PlaceDragged(container, after, x, y);
}

Node* BundleAliasAction::PlaceNewFor(Node* note, Node* container, Node* after, double x, double y) {
  // A note outside the tree has no place to take its alias from.
  if (note == nullptr || container == nullptr) return nullptr;
  // A sibling from another container cannot give a position in this one, so it is dropped.
  if (after != nullptr && after->Father() != container) after = nullptr;
  Node* alias = AliasNode::CreateFor(note, container, after, x, y, true);
  if (alias != nullptr) Placed(alias, container, after, x, y);
  return alias;
}

// With a container, the aliases form a chain: A and B dropped after S give S, alias of A, alias of
// B. Without one, each note supplies its own father and starting point.
void BundleAliasAction::Init(Node* container, Node* after) {
  Node* running = after;
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    Node* target = container;
    if (target == nullptr) {
      // In place: the alias goes just after its original.
      target = note->Father();
      running = note;
    }
    if (target == nullptr) continue;
    double x = 0, y = 0;
    PositionFor(note, target, running, x, y);
    // The alias is shifted by half a unit both ways from the computed position. If none was made,
    // running stays put and the next alias follows the last good one.
    if (Node* alias = PlaceNewFor(note, target, running, x + 0.5, y + 0.5)) running = alias;
  }
  MarkDone();
}
