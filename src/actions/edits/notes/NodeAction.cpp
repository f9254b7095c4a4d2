/*
 * Resolves the note an edit concerns and tells whether notes and views still belong to the
 * Hypertext recorded when the action was made.
 */
#include "actions/edits/notes/NodeAction.h"

#include "model/document/Hypertext.h"
#include "foundation/changes/Changeable.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

namespace {

Node* OriginalOf(Node* note) {
  return note != nullptr && note->IsAlias() ? note->GetOriginal() : note;
}

}  // namespace

// The document comes from the note as given, not from the resolved original. A null note leaves no
// document, so InDocument and ViewIsOpen answer false until a subclass calls SetModel.
NodeAction::NodeAction(Node* note, std::int16_t descriptionIndex, bool alreadyDone)
    : LAction(kTextList, descriptionIndex, alreadyDone),
      note_(OriginalOf(note)),
      model_(note != nullptr ? note->GetHypertext() : nullptr) {}

bool NodeAction::InDocument(const Node* note) const {
  return model_ != nullptr && model_->HasNode(note);
}

bool NodeAction::ViewIsOpen(const NoteView* view) const {
  const auto* changeable = dynamic_cast<const Changeable*>(view);
  return model_ != nullptr && changeable != nullptr && model_->HasView(changeable);
}
