/*
 * Makes an item once through the subclass's Make and afterwards only hides it or puts it back, so
 * pointers to it stay good across undo and redo. holding_ says who owns the item: the action while
 * true, the document while false.
 */
#include "actions/edits/notes/MakeAction.h"

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

MakeAction::MakeAction(Node* parent, Node* after, double x, double y, std::int16_t description)
    : NodeAction(nullptr, description), parent_(parent), after_(after), x_(x), y_(y) {
  if (parent != nullptr) SetModel(parent->GetHypertext());
}

MakeAction::~MakeAction() {
  if (holding_) delete made_;
}

void MakeAction::RedoSelf() {
  ThrowIfNil(parent_, "making a note in no parent");
  if (made_ == nullptr) {
    StChanges batch(parent_);
    made_ = Make(parent_, after_, x_, y_);
    SetNode(made_);
  } else {
    // An item already showing needs no redo, and without its parent in the document it stays held.
    if (!holding_ || !InDocument(parent_)) return;
    StChanges batch(parent_);
    made_->Hide(false);
    made_->DoMoveToInternal(parent_, InDocument(after_) ? after_ : nullptr, x_, y_);
    // The item is let go only if the move really gave it a father; otherwise the destructor still
    // has to delete it.
    holding_ = made_->Father() == nullptr;
    if (!holding_) made_->Select();
  }
  if (!holding_) Shown(made_);
}

void MakeAction::UndoSelf() {
  ThrowIfNot(made_ != nullptr, "undoing a making that made nothing");
  if (holding_ || !InDocument(made_)) return;
  if (InDocument(after_)) after_->Select();
  made_->Hide(true);
  holding_ = made_->IsHidden();
}
