/*
 * Duplicates a set of notes, in place or in a chosen container, while the action is being
 * constructed. Each copy is made by CopyOf and handed to Place, which takes ownership. DraggedNode
 * is set before Init or PlaceDragged runs, because Init treats the dragged note's position
 * differently.
 */
#include "actions/edits/BundleDuplicateAction.h"

#include "model/notes/Node.h"

namespace {

// Agents are refused as containers, so notes whose target is an agent, or that have no father when
// duplicated in place, are skipped.
bool CanHoldCopies(const Node* container) {
  return container != nullptr && !container->IsAgent();
}

}  // namespace

BundleDuplicateAction::BundleDuplicateAction(const NodeVector& notes)
    : PlacedNotesAction(notes, kDuplicate) {
  Init(nullptr, nullptr);
}

BundleDuplicateAction::BundleDuplicateAction(Node* dragged, const NodeVector& notes,
                                             Node* container, Node* after)
    : PlacedNotesAction(notes, kDuplicate) {
  DraggedNode(dragged);
  Init(container, after);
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
  // A copy going into another document is moved to it before its prototype is set.
  if (copy->GetHypertext() != document) copy->SetHypertext(document);
  if (prototype != nullptr) copy->SetPrototype(prototype, true);
  return copy;
}

void BundleDuplicateAction::Init(Node* container, Node* after) {
  Node* running = after;
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    Node* target = container;
    if (target == nullptr) {
      // In place: the copy goes just before its original.
      target = note->Father();
      running = note->ElderBrother();
    }
    if (!CanHoldCopies(target)) continue;
    std::unique_ptr<Node> copy = CopyOf(note, target->GetHypertext(), note->GetPrototype());
    double x = 0, y = 0;
    PositionFor(note, target, running, x, y);
    // The dragged note's copy goes right after the drop sibling, the others after the copy made
    // before them. For A, dragged D and B dropped after S, the copies of A and D are both placed
    // after S, and that of B after D's copy.
    Node* placeAfter = note == DraggedNode() ? after : running;
    // The plain pointer is taken before the move empties copy; the next round needs it as its
    // sibling.
    Node* made = copy.get();
    Place(std::move(copy), target, placeAfter, x + 0.5, y + 0.5);
    running = made;
  }
  MarkDone();
}

// Unlike Init, this keeps the copy in the original's own document. The note must not be null.
Node* BundleDuplicateAction::PlaceNewFor(Node* note, Node* container, Node* after, double x,
                                         double y) {
  std::unique_ptr<Node> copy = CopyOf(note, note->GetHypertext(), note->GetPrototype());
  Node* made = copy.get();
  Place(std::move(copy), container, after, x, y);
  return made;
}
