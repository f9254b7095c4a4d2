/*
 * Switches a view between two notes, hoisted_ and previous_, which the constructors fix from what
 * the view shows at that moment. Every redo and undo first asks IsValid, so a missing view or note
 * turns it into a no-op. Going down is a single DoHoist; going up climbs with ExpandView, step by
 * step, when the view is somewhere inside the wanted note.
 */
#include "actions/edits/notes/HoistAction.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

ViewAction::ViewAction(Node* note, std::int16_t descriptionIndex, NoteView* view)
    : NodeAction(view != nullptr ? note : nullptr, descriptionIndex), view_(view) {}

bool ViewAction::IsValid() const {
  if (hoisted_ == nullptr || previous_ == nullptr || hoisted_ == previous_) return false;
  if (hoisted_->IsHidden() || previous_->IsHidden() || view_ == nullptr) return false;
  Hypertext* model = hoisted_->GetHypertext();
  if (model == nullptr || !model->HasNode(hoisted_) || !model->HasNode(previous_)) return false;
  return ViewIsOpen(view_);
}

HoistAction::HoistAction(Node* note, NoteView* view) : ViewAction(note, kHoist, view) {
  // Without a view both notes stay null, which IsValid rejects.
  if (view == nullptr) return;
  hoisted_ = note;
  previous_ = view->Viewing();
}

void HoistAction::RedoSelf() {
  if (IsValid()) view_->DoHoist(hoisted_);
}

void HoistAction::UndoSelf() {
  if (!IsValid()) return;
  Node* current = view_->Viewing();
  // The view is somewhere outside the earlier note, so climbing could not reach it; go there
  // directly.
  if (current == nullptr || !current->IsDescendedFrom(previous_)) {
    view_->DoHoist(previous_);
    return;
  }
  // Say the view went from A into B and the user then went on to D, inside C, inside B. The loop
  // climbs from D to C to B, and on reaching B it hoists straight to A.
  while (current != nullptr && current != previous_ && !current->IsRoot()) {
    view_->ExpandView();
    Node* above = view_->Viewing();
    // A view that cannot go up any further would never reach the note.
    if (above == current) break;
    current = above;
    if (current == hoisted_) {
      view_->DoHoist(previous_);
      return;
    }
  }
}

UnhoistAction::UnhoistAction(NoteView* view) : ViewAction(nullptr, kUnhoist, view) {
  if (view == nullptr) return;
  previous_ = view->Viewing();
  Hypertext* model = previous_ != nullptr ? previous_->GetHypertext() : nullptr;
  SetModel(model);
  // Here hoisted_ is the root, the note that redo leads to. If the view already shows the root,
  // the two notes are equal and the action is not valid.
  hoisted_ = model != nullptr ? model->Root() : nullptr;
}

void UnhoistAction::RedoSelf() {
  if (!IsValid()) return;
  Node* current = view_->Viewing();
  if (current == nullptr || !current->IsDescendedFrom(hoisted_)) {
    view_->DoHoist(hoisted_);
    return;
  }
  while (current != nullptr && current != hoisted_ && !current->IsRoot()) {
    view_->ExpandView();
    Node* above = view_->Viewing();
    // Stops when ExpandView leaves the view where it was, as the loop would otherwise not end.
    if (above == current) break;
    current = above;
  }
}

void UnhoistAction::UndoSelf() {
  if (IsValid()) view_->DoHoist(previous_);
}
