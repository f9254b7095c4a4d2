#include "model/attributes/AttributeBinding.h"

#include <memory>

#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

AttributeBinding::AttributeBinding(const std::string& name)
    : name_(!name.empty() && name.front() == '$' ? name.substr(1) : name) {}

const Attribute* AttributeBinding::For(const Node* note) {
  if (note == nullptr) return nullptr;
  const Hypertext* document = note->GetHypertext();
  if (document == nullptr) return nullptr;
  const std::shared_ptr<Props>& registry = document->Attributes();
  if (!registry) return nullptr;
  // Generations are never shared between registries, so a registry made where
  // a destroyed one lived is not taken for it.
  if (registry.get() != registry_ || registry->Generation() != generation_) {
    attribute_ = registry->GetAttribute(name_);
    registry_ = registry.get();
    generation_ = registry->Generation();
  }
  return attribute_;
}

double AttributeBinding::DoubleOf(const Node& note) {
  const Attribute* attribute = For(&note);
  // Without a registry the lookup by name fails as it always has.
  if (attribute == nullptr) return note.GetDouble(name_);
  const Value* value = note.Get(attribute);
  return (value != nullptr ? *value : *Value::NullStringValue()).AsDouble();
}

bool AttributeBinding::BooleanOf(const Node& note) {
  const Attribute* attribute = For(&note);
  return attribute != nullptr ? note.GetBoolean(attribute) : note.GetBoolean(name_);
}

const Attribute* AttributeBinding::DefinitionFor(const Node* note) {
  const Attribute* attribute = For(note);
  return attribute != nullptr && attribute->IsValid() && !attribute->IsAttributeCategory()
             ? attribute
             : nullptr;
}
