/*
 * Promote and demote are the same operation with different ends: a list of notes fixed at
 * construction is moved as a chain behind some sibling. MoveAfter does the edit and MoveBack
 * reverses it with the recorded positions. The two subclasses only choose the list, the container
 * and the note to start after.
 */
#include "actions/edits/notes/NodePromoteAction.h"

#include <utility>

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// The notes are copied to a list first because moving them changes the Brother links a walk would
// follow.
NodeVector ChildrenOf(const Node* note) {
  NodeVector children;
  if (note == nullptr) return children;
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) children.Add(child);
  return children;
}

NodeVector YoungerSiblingsOf(const Node* note) {
  NodeVector siblings;
  if (note == nullptr) return siblings;
  for (Node* sibling = note->Brother(); sibling != nullptr; sibling = sibling->Brother()) {
    siblings.Add(sibling);
  }
  return siblings;
}
}  // namespace

NodeReshapeAction::NodeReshapeAction(Node* note, std::int16_t descriptionIndex, NodeVector moved)
    : NodeAction(nullptr, descriptionIndex), note_(note), moved_(std::move(moved)) {
  if (note != nullptr) SetModel(note->GetHypertext());
  // x_ and y_ run parallel to moved_, so index i must mean the same note in all three.
  for (const Node* each : moved_) {
    double x = 0;
    double y = 0;
    each->GetPosition(x, y);
    x_.push_back(x);
    y_.push_back(y);
  }
}

void NodeReshapeAction::MoveAfter(Node* parent, Node* after) {
  if (moved_.empty() || !InDocument(parent)) return;
  StChanges batch(Model());
  for (Node* each : moved_) {
    if (!InDocument(each)) continue;
    each->DoMoveTo(parent, after);
    // Each note follows the last one moved, which keeps the order: promoting X, Y, Z out of N
    // gives N, X, Y, Z. Without this step it would be N, Z, Y, X. A note that has gone is skipped,
    // and the next one follows the last that was moved.
    after = each;
  }
}

void NodeReshapeAction::MoveBack(Node* parent, Node* after) {
  if (moved_.empty() || !InDocument(parent)) return;
  StChanges batch(Model());
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    Node* each = moved_.at(int(i));
    if (!InDocument(each)) continue;
    each->DoMoveToInternal(parent, after, x_[i], y_[i]);
    after = each;
  }
}

NodePromoteAction::NodePromoteAction(Node* note)
    : NodeReshapeAction(note, kPromote, ChildrenOf(note)) {}

void NodePromoteAction::RedoSelf() {
  if (Note() != nullptr) MoveAfter(Note()->Father(), Note());
}

void NodePromoteAction::UndoSelf() {
  // They were all its children.
  MoveBack(Note(), nullptr);
}

NodeDemoteAction::NodeDemoteAction(Node* note)
    : NodeReshapeAction(note, kDemote, YoungerSiblingsOf(note)) {}

void NodeDemoteAction::RedoSelf() {
  // The last child is looked up before anything moves; a note without children gives null, and the
  // siblings then start as its first children.
  if (Note() != nullptr) MoveAfter(Note(), Note()->YoungestSon());
}

void NodeDemoteAction::UndoSelf() {
  // They were all its younger siblings.
  if (Note() != nullptr) MoveBack(Note()->Father(), Note());
}
