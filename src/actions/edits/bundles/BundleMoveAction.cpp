/*
 * Works out, while the edit is built, two placings for each note: where it is and where it goes.
 * The constructor first registers the dragged note, which may add it to the set, then sorts the
 * set and fills both tables. Redo and undo only replay a table through DoMove, so the places do
 * not depend on what happened to the map in between. Notes hidden at the start are shown before
 * the move and hidden again after it is undone.
 */
#include "actions/edits/bundles/BundleMoveAction.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/OutlineOrderComparator.h"

namespace {

// The sibling the run follows: a moving note cannot be it, so its nearest
// elder sibling that stays is; none unless it is a child of the container.
Node* Anchor(Node* after, const Node* container, const MultipleMoveAction& action) {
  while (after != nullptr && action.IsMoving(after)) after = after->ElderBrother();
  // With siblings A, B, C and both B and C moving, an `after` of C walks back to A; if A moves
  // too, the run starts first in the container.
  return after != nullptr && after->Father() == container ? after : nullptr;
}

}  // namespace

BundleMoveAction::BundleMoveAction(Node* dragged, const NodeVector& notes, Node* container,
                                   Node* after)
    : MultipleMoveAction(notes, kMove) {
  DraggedNode(dragged);
  Init(container, after);
}

BundleMoveAction::BundleMoveAction(Node* dragged, const NodeVector& notes, Node* container,
                                   Node* after, double x, double y)
    : MultipleMoveAction(notes, kMove) {
  DraggedNode(dragged);
  InitForMap(container, after, x, y);
}

BundleMoveAction::~BundleMoveAction() {
  // While the edit is in effect its notes belong to the tree, so nothing is destroyed here.
  if (IsDone()) return;
  const NodeVector hidden = WereHidden();
  // Sorted before any goes; the aliases go first, as an original takes its
  // own aliases with it.
  NodeVector aliases, others;
  for (Node* note : hidden) {
    if (note->IsHidden() && note->Father() == nullptr)
      (note->IsAlias() ? aliases : others).push_back(note);
  }
  for (const NodeVector* gone : {&aliases, &others}) {
    for (Node* note : *gone) delete note;
  }
}

void BundleMoveAction::SortMovingNodes() {
  Node* dragged = DraggedNode();
  if (dragged == nullptr) return;
  // The outline order is brought up to date before the sort that relies on it.
  if (Hypertext* document = GetDocument()) document->UpdateOutlineOrder();
  std::vector<Node*> together;
  std::vector<Node*> others;
  for (Node* note : Notes()) {
    (note != nullptr && note->Father() == dragged->Father() ? together : others).push_back(note);
  }
  OutlineOrderComparator().Sort(together);
  together.insert(together.end(), others.begin(), others.end());
  SetNotes(NodeVector(together));
}

void BundleMoveAction::RecordOld(Node* note) {
  Placing& old = old_[note];
  old.container = note->Father();
  old.after = note->ElderBrother();
  note->GetPosition(old.x, old.y);
  // Kept apart from the placing, because showing the note on redo would lose this state.
  if (note->IsHidden()) wasHidden_.insert(note);
}

void BundleMoveAction::Init(Node* container, Node* after) {
  SortMovingNodes();
  Node* running = Anchor(after, container, *this);
  if (DraggedNode() == nullptr) return;
  double dx = 0, dy = 0;
  bool first = true;
  for (Node* note : Notes()) {
    RecordOld(note);
    const Placing& old = old_[note];
    Placing& placing = new_[note];
    placing.container = container;
    placing.after = running;
    // Only the first note of the run is tested for collisions, and only when it changes container;
    // its shift then applies to the whole run. If it goes from (2, 3) to (4, 3), a note at (5, 6)
    // lands at (7, 6).
    if (first && container != note->Father()) {
      double x = old.x, y = old.y;
      note->AvoidCollision(container, x, y);
      dx = x - old.x;
      dy = y - old.y;
    }
    first = false;
    placing.x = old.x + dx;
    placing.y = old.y + dy;
    running = note;
  }
}

void BundleMoveAction::InitForMap(Node* container, Node* after, double x, double y) {
  SortMovingNodes();
  Node* running = Anchor(after, container, *this);
  Node* dragged = DraggedNode();
  if (dragged == nullptr) return;
  double draggedX = 0, draggedY = 0;
  dragged->GetPosition(draggedX, draggedY);
  // Dragging from (2, 3) to (10, 5) gives the offset (8, 2), so another note at (4, 4) goes to
  // (12, 6).
  const double dx = x - draggedX, dy = y - draggedY;
  for (Node* note : Notes()) {
    RecordOld(note);
    const Placing& old = old_[note];
    Placing& placing = new_[note];
    placing.container = container;
    // A note that stays in its container does not advance `running`, so the incoming run remains
    // unbroken.
    if (container == note->Father()) {
      placing.after = note->ElderBrother();
    } else {
      placing.after = running;
      running = note;
    }
    placing.x = old.x + dx;
    placing.y = old.y + dy;
  }
}

NodeVector BundleMoveAction::WereHidden() const {
  NodeVector hidden;
  std::unordered_set<const Node*> listed;
  for (Node* note : Notes()) {
    // The insert filters repeats: the destructor deletes from this list, and a note listed twice
    // would be deleted twice.
    if (wasHidden_.count(note) != 0 && listed.insert(note).second) hidden.push_back(note);
  }
  return hidden;
}

void BundleMoveAction::StartDo() {
  Hide(WereHidden(), false);
  // Passing false leaves the selection as it is.
  DoMove(InDocument(Notes()), new_, false);
}

void BundleMoveAction::StartUndo() {
  DoMove(InDocument(Notes()), old_, false);
  Hide(WereHidden(), true);
}
