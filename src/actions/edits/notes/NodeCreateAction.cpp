/*
 * Makes one hidden note, then shows it in the tree or hides it again as the edit is done and
 * undone. RedoSelf calls Make only while created_ is null. After that holding_ decides: redo acts
 * only while it is true and undo only while it is false, and both set it again from the note's
 * resulting state, since the destructor deletes the note by it.
 */
#include "actions/edits/notes/NodeCreateAction.h"

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

NodeCreateAction::NodeCreateAction(const std::string& name, Node* parent, Node* after,
                                   NoteView* view)
    : NodeAction(nullptr, kCreate),
      name_(name),
      parent_(parent),
      after_(after),
      positioned_(false),
      view_(view) {
  // The base class was given no note and so has no document; without this InDocument would refuse
  // the parent and the note would never be placed.
  if (parent != nullptr) SetModel(parent->GetHypertext());
}

NodeCreateAction::NodeCreateAction(const std::string& name, Node* parent, double x, double y,
                                   NoteView* view)
    : NodeAction(nullptr, kCreate),
      name_(name),
      parent_(parent),
      after_(FindNodeNear(parent, x, y)),
      positioned_(true),
      x_(x),
      y_(y),
      view_(view) {
  if (parent != nullptr) SetModel(parent->GetHypertext());
}

NodeCreateAction::~NodeCreateAction() {
  if (holding_) delete created_;
}

Node* NodeCreateAction::FindNodeNear(const Node* parent, double x, double y) {
  if (parent == nullptr) return nullptr;
  Node* nearest = nullptr;
  double best = 1e30;
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment() || child->IsSeparator()) continue;
    // Measures to the child's centre: Xpos 2 with Width 4 counts as 4. The squared distance orders
    // children as the distance itself would.
    const double dx = child->GetDouble("Xpos") + child->GetDouble("Width") * 0.5 - x;
    const double dy = child->GetDouble("Ypos") + child->GetDouble("Height") * 0.5 - y;
    const double distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest;
}

// The note is made hidden, so that placing it below treats the first doing
// and every redo alike.
void NodeCreateAction::Make() {
  Hypertext* model = parent_->GetHypertext();
  if (model == nullptr) return;
  created_ = model->MakeNode(name_, parent_, after_, x_, y_);
  if (created_ == nullptr) return;
  created_->OnAddAction(parent_);
  created_->Hide(true);
  holding_ = true;
}

void NodeCreateAction::RedoSelf() {
  ThrowIfNot(parent_ != nullptr, "a new note needs a parent");
  if (created_ == nullptr) Make();
  if (created_ == nullptr || !holding_ || !InDocument(parent_)) return;
  // An elder sibling that has left the document is replaced by null rather than touched.
  Node* after = InDocument(after_) ? after_ : nullptr;
  // Worked out once only, so that later redos use the same coordinates even if the siblings have
  // changed.
  if (!positioned_) {
    Node* next = after != nullptr ? after->Brother() : parent_->Son();
    created_->CalculateMapPosition(parent_, after, next, x_, y_);
    positioned_ = true;
  }
  StChanges batch(parent_);
  created_->DoMoveToInternal(parent_, after, x_, y_);
  created_->Hide(false);
  // Without a father the note was not taken into the tree, so it stays with the action and is
  // neither selected nor opened.
  holding_ = created_->Father() == nullptr;
  if (holding_) return;
  created_->Select();
  // The view is checked before it is used, since it may have closed between the first doing and a
  // redo.
  if (ViewIsOpen(view_) && created_->OpenTextImmediately()) view_->TextWindowForNewNote(created_);
}

void NodeCreateAction::UndoSelf() {
  if (created_ == nullptr || holding_ || !InDocument(created_)) return;
  if (InDocument(after_)) after_->Select();
  created_->Hide(true);
  holding_ = created_->IsHidden();
}
