/*
 * The first redo makes the definition, and later ones file the kept one again; undo takes it out
 * of the registry and hides it. The constructor looks the name up beforehand, and a definition
 * found there is adopted, so Define runs only for a name that was free when the action was built.
 * Both directions end in the same notice.
 */
#include "actions/edits/attributes/CreateAttributeAction.h"

#include "actions/edits/attributes/EditAttributeAction.h"
#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

CreateAttributeAction::CreateAttributeAction(Hypertext* model, const std::string& name,
                                             std::int32_t type, bool sequential,
                                             const std::string& defaultValue)
    : NodeAction(ThrowIfNil(model, "an attribute needs a document")->Root(), kCreateAttribute),
      model_(model),
      name_(name),
      default_(defaultValue),
      type_(type),
      sequential_(sequential) {
  Attribute* existing = model_->GetAttribute(name_);
  if (existing->IsValid()) {
    // The lookup's answer is tested with IsValid, not against null. Once adopted, the definition
    // makes redo take its first branch, and existed_ turns undo into a no-op.
    definition_ = existing;
    existed_ = true;
  }
}

Attribute* CreateAttributeAction::Define() {
  Attribute* made = model_->Attributes()->CreateBasicAttribute(name_, "User", true, type_);
  ThrowIfNot(made != nullptr, "the registry made no attribute");
  // An empty default or a false flag leaves whatever the registry gave the new definition.
  if (!default_.empty()) made->SetDefault(default_);
  if (sequential_) made->BeSequential(true);
  made->Initialize(model_);
  return made;
}

void CreateAttributeAction::RedoSelf() {
  if (definition_ != nullptr) {
    definition_->Hide(false);
    model_->Attributes()->AddAttribute(definition_);
  } else {
    definition_ = Define();
  }
  Notify();
}

void CreateAttributeAction::UndoSelf() {
  if (definition_ == nullptr || existed_) return;
  model_->Attributes()->RemoveAttribute(definition_);
  definition_->Hide(true);
  Notify();
}

void CreateAttributeAction::Notify() const {
  if (Node* root = model_->Root()) root->Changed(EditAttributeAction::kDefinitionChanged);
  model_->UpdateAllViews();
}
