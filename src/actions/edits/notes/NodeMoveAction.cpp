/*
 * Moves a note between two places that are both settled when the action is built: the old parent,
 * elder sibling and position, and the new ones. Redo and undo each hand one of these places to
 * MoveTo. A note that starts hidden is owned through holding_ until redo shows it, and again once
 * undo hides it.
 */
#include "actions/edits/notes/NodeMoveAction.h"

#include "model/notes/Node.h"

NodeMoveAction::NodeMoveAction(Node* note, Node* parent, double x, double y)
    : NodeAction(note, kMove),
      oldParent_(note->Father()),
      oldElder_(note->ElderBrother()),
      newParent_(parent),
      newX_(x),
      newY_(y),
      wasHidden_(note->IsHidden()),
      holding_(wasHidden_) {
  SetNode(note);
  note->GetPosition(oldX_, oldY_);
  if (parent != nullptr) newElder_ = parent->PreceedsInMap(note, x, y);
}

NodeMoveAction::NodeMoveAction(Node* note, Node* parent, Node* after)
    : NodeAction(note, kMove),
      oldParent_(note->Father()),
      oldElder_(note->ElderBrother()),
      newParent_(parent),
      wasHidden_(note->IsHidden()),
      holding_(wasHidden_) {
  SetNode(note);
  note->GetPosition(oldX_, oldY_);
  // A note cannot follow itself. With A, B, C and B moved after B, the elder becomes A, which is
  // also the old elder, so the old position is kept.
  if (after == note) after = note->ElderBrother();
  newElder_ = after;
  if (after == oldElder_) {
    newX_ = oldX_;
    newY_ = oldY_;
    return;
  }
  if (parent == nullptr) return;
  Node* next = after != nullptr ? after->Brother() : parent->Son();
  if (next == note) next = note->Brother();
  note->CalculateMapPosition(parent, after, next, newX_, newY_);
}

NodeMoveAction::~NodeMoveAction() {
  if (holding_) delete GetNode();
}

void NodeMoveAction::MoveTo(const Place& place) {
  Node* note = GetNode();
  if (!holding_ && !InDocument(note)) return;
  if (!InDocument(place.parent)) return;
  Node* elder = InDocument(place.elder) ? place.elder : nullptr;
  note->DoMoveToInternal(place.parent, elder, place.x, place.y);
}

void NodeMoveAction::RedoSelf() {
  MoveTo({newParent_, newElder_, newX_, newY_});
  // Ownership is given up only once the note has a father and IsHidden confirms it is shown;
  // otherwise the destructor must still delete it.
  if (wasHidden_ && holding_ && GetNode()->Father() != nullptr) {
    GetNode()->Hide(false);
    holding_ = GetNode()->IsHidden();
  }
}

void NodeMoveAction::UndoSelf() {
  if (!wasHidden_) {
    MoveTo({oldParent_, oldElder_, oldX_, oldY_});
    return;
  }
  if (holding_ || !InDocument(GetNode())) return;
  GetNode()->Hide(true);
  holding_ = GetNode()->IsHidden();
}
