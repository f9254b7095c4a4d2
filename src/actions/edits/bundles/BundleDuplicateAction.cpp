/*
 * The constructors settle where the copies go, and PlaceNewFor makes each copy with CopyOf and
 * passes it to Place. A null container or an agent takes no copies, which is checked for a drop at
 * a position and again for each copy.
 */
#include "actions/edits/bundles/BundleDuplicateAction.h"

#include "model/notes/Node.h"

namespace {

bool CanHoldCopies(const Node* container) {
  return container != nullptr && !container->IsAgent();
}

}  // namespace

BundleDuplicateAction::BundleDuplicateAction(const NodeVector& notes)
    : PlacedNotesAction(notes, kDuplicate) {
  PlaceEach(nullptr, nullptr, Beside::kBefore);
}

BundleDuplicateAction::BundleDuplicateAction(Node* dragged, const NodeVector& notes,
                                             Node* container, Node* after)
    : PlacedNotesAction(notes, kDuplicate) {
  DraggedNode(dragged);
  PlaceEach(container, after, Beside::kBefore);
}

BundleDuplicateAction::BundleDuplicateAction(Node* dragged, const NodeVector& notes,
                                             Node* container, double x, double y)
    : PlacedNotesAction(notes, kDuplicate) {
  DraggedNode(dragged);
  Node* after = container != nullptr ? container->PreceedsInMap(dragged, x, y) : nullptr;
  if (CanHoldCopies(container)) PlaceDragged(container, after, x, y);
}

std::unique_ptr<Node> BundleDuplicateAction::CopyOf(const Node* note, Hypertext* document,
                                                    Node* prototype) {
  std::unique_ptr<Node> copy = note->Clone(true);
  // The copy must belong to the document it will live in, which may differ from its source's.
  if (copy->GetHypertext() != document) copy->SetHypertext(document);
  // A null prototype leaves the clone as Clone made it.
  if (prototype != nullptr) copy->SetPrototype(prototype, true);
  return copy;
}

Node* BundleDuplicateAction::PlaceNewFor(Node* note, Node* container, Node* after, double x,
                                         double y) {
  if (!CanHoldCopies(container)) return nullptr;
  // The document comes from the container, not from the note being copied.
  std::unique_ptr<Node> copy = CopyOf(note, container->GetHypertext(), note->GetPrototype());
  // The plain pointer is taken before the move, which leaves the unique_ptr empty.
  Node* made = copy.get();
  Place(std::move(copy), container, after, x, y);
  return made;
}
