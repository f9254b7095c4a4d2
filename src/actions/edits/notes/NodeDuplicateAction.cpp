/*
 * Clones a note and places the clone while the action is being constructed; undo and redo then
 * hide and show that same clone. Each constructor settles the parent and elder sibling and leaves
 * the rest to Build. From then on holding_ tells whether the copy is in the tree or owned by the
 * action, and with it whether redo, undo or the destructor has anything to do.
 */
#include "actions/edits/notes/NodeDuplicateAction.h"

#include <memory>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

// Parent and elder come from the note as given, so duplicating an alias puts a copy of the
// original right after the alias.
NodeDuplicateAction::NodeDuplicateAction(Node* note)
    : NodeDuplicateAction(note, note->Father(), note) {}

NodeDuplicateAction::NodeDuplicateAction(Node* note, Node* parent, Node* after)
    : NodeAction(note, kDuplicate, true), parent_(parent), after_(after), positioned_(false) {
  Build();
}

NodeDuplicateAction::NodeDuplicateAction(Node* note, Node* parent, double x, double y)
    : NodeAction(note, kDuplicate, true),
      parent_(parent),
      after_(parent != nullptr ? parent->PreceedsInMap(nullptr, x, y) : nullptr),
      positioned_(true),
      x_(x),
      y_(y) {
  Build();
}

NodeDuplicateAction::~NodeDuplicateAction() {
  if (holding_) delete copy_;
}

void NodeDuplicateAction::Build() {
  Node* source = GetNode();
  if (source == nullptr || parent_ == nullptr) return;
  // The copy, its parent and its elder sibling live in the parent's document.
  SetModel(parent_->GetHypertext());
  std::unique_ptr<Node> copy = source->Clone(true);
  if (copy == nullptr) return;
  // A copy for another document is handed to that document before its position is worked out and
  // before it enters the tree.
  if (source->GetHypertext() != parent_->GetHypertext()) {
    copy->SetHypertext(parent_->GetHypertext());
  }
  Node* next = after_ != nullptr ? after_->Brother() : parent_->Son();
  if (!positioned_) {
    copy->CalculateMapPosition(parent_, after_, next, x_, y_);
    positioned_ = true;
  }
  // The raw pointer takes over ownership here; from now on the destructor relies on holding_,
  // which is set after the move.
  copy_ = copy.release();
  copy_->DoMoveToInternal(parent_, after_, x_, y_);
  // A place the tree refused leaves the copy with the action.
  holding_ = copy_->Father() == nullptr;
  if (!holding_) copy_->Select();
}

void NodeDuplicateAction::RedoSelf() {
  ThrowIfNil(copy_, "a duplicate without a copy");
  // A copy already in the tree is left alone, as is one whose parent is gone; the latter stays
  // with the action.
  if (!holding_ || !InDocument(parent_)) return;
  StChanges batch(copy_);
  copy_->Hide(false);
  copy_->DoMoveToInternal(parent_, InDocument(after_) ? after_ : nullptr, x_, y_);
  holding_ = copy_->Father() == nullptr;
  if (!holding_) copy_->Select();
}

void NodeDuplicateAction::UndoSelf() {
  if (copy_ == nullptr || holding_ || !InDocument(copy_)) return;
  if (InDocument(after_)) after_->Select();
  copy_->Hide(true);
  holding_ = copy_->IsHidden();
}
