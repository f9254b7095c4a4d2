#include "actions/edits/attributes/EditAttributeAction.h"

#include <vector>

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeName.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

EditAttributeAction::EditAttributeAction(Hypertext* model, Attribute* definition,
                                         const std::string& newName, std::int32_t newType,
                                         bool newSequential, const std::string& newDefault)
    : NodeAction(nullptr, kEditAttribute),
      model_(model),
      definition_(model != nullptr ? definition : nullptr),
      new_{newName, newDefault, newType, newSequential} {
  if (definition_ == nullptr) return;
  const Value* defaultValue = definition_->GetTheDefaultValue();
  old_ = {definition_->Name(), defaultValue != nullptr ? defaultValue->AsXML() : std::string(),
          definition_->GetType(), definition_->IsSequential()};
}

void EditAttributeAction::Apply(const Shape& shape, std::int32_t from) {
  if (definition_ == nullptr) return;
  // Renaming through the document carries the notes' values, which are filed
  // by the definition's name; it refuses a name another definition holds.
  model_->RenameAttribute(definition_, shape.name);
  if (definition_->Name() != AttributeName::Clean(shape.name)) return;
  // The type first: the default is read as a value of the new type.
  const bool retyped = shape.type != from;
  if (retyped) definition_->SetType(shape.type);
  definition_->SetDefault(shape.defaultValue);
  definition_->BeSequential(shape.sequential);
  if (retyped) {
    UpdateAttributeValues(model_->Root(), definition_, shape.type);
    model_->Sort();
  }
  if (Node* root = model_->Root()) root->Changed(kDefinitionChanged);
  model_->RedrawAllViews();
}

void EditAttributeAction::RedoSelf() { Apply(new_, old_.type); }

void EditAttributeAction::UndoSelf() { Apply(old_, new_.type); }

void EditAttributeAction::UpdateAttributeValues(Node* note, Attribute* definition,
                                                std::int32_t type) {
  ThrowIfNot(note != nullptr && definition != nullptr, "converting values needs a note and an attribute");
  // A walk of its own rather than recursion: a note may have thousands of
  // siblings.
  std::vector<Node*> pending{note};
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    if (Node* next = current->Brother()) pending.push_back(next);
    if (Node* child = current->Son()) pending.push_back(child);
    if (const Value* own = current->DoGetImmediate(definition)) {
      current->Set(definition, Value::Create(type, own->AsXML()));
    }
  }
}
