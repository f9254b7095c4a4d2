/*
 * The constructor looks the definition up once, and redo and undo both work on that pointer. Redo
 * hides it before taking it out of the registry; undo mirrors this, filing it first and showing it
 * second. Without a note, a document or a valid definition the pointer stays null, and both then
 * return at once with no notice sent.
 */
#include "actions/edits/attributes/DeleteAttributeAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// Display, text, the document's colours and map appearance: the attribute
// may have shown in any of them.
constexpr ChangeMask kDefinitionChanged = 0x305;
}  // namespace

DeleteAttributeAction::DeleteAttributeAction(Node* note, const std::string& name)
    : NodeAction(note, kDeleteAttribute), name_(name) {
  if (GetNode() == nullptr) return;
  model_ = GetNode()->GetHypertext();
  if (model_ == nullptr) return;
  Attribute* existing = model_->GetAttribute(name_);
  if (existing->IsValid()) definition_ = existing;
}

void DeleteAttributeAction::Notify() const {
  if (InDocument(GetNode())) GetNode()->Changed(kDefinitionChanged);
}

void DeleteAttributeAction::RedoSelf() {
  if (definition_ == nullptr) return;
  definition_->Hide(true);
  model_->Attributes()->RemoveAttribute(definition_);
  Notify();
}

void DeleteAttributeAction::UndoSelf() {
  if (definition_ == nullptr) return;
  model_->Attributes()->AddAttribute(definition_);
  definition_->Hide(false);
  Notify();
}
