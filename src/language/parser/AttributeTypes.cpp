#include "language/parser/AttributeTypes.h"

#include "language/parser/ResultKind.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/attributes/Props.h"

namespace {
// The registry's definition of the name (its sentinel for an unknown name), or
// null when the note has no document or registry.
const Attribute* Lookup(const Node* note, const std::string& name) {
  if (note == nullptr) return nullptr;
  const Hypertext* document = note->GetHypertext();
  if (document == nullptr) return nullptr;
  std::shared_ptr<Props> props = document->Attributes();
  if (!props) return nullptr;
  const std::string bare = !name.empty() && name.front() == '$' ? name.substr(1) : name;
  return props->GetAttribute(bare);
}

// The valid definition of the name, or null.
const Attribute* Definition(const Node* note, const std::string& name) {
  const Attribute* attribute = Lookup(note, name);
  return attribute != nullptr && attribute->IsValid() ? attribute : nullptr;
}
}  // namespace

bool AttributeTypes::Defines(const Node* note, const std::string& name) {
  const Attribute* attribute = Definition(note, name);
  return attribute != nullptr && !attribute->IsAttributeCategory();
}

int AttributeTypes::TypeOf(const Node* note, const std::string& name) {
  const Attribute* attribute = Lookup(note, name);
  return attribute != nullptr ? attribute->GetType() : ResultKind::kNone;
}

bool AttributeTypes::IsSet(const Node* note, const std::string& name) {
  const Attribute* attribute = Definition(note, name);
  return attribute != nullptr && attribute->IsSet();
}
