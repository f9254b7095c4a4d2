/*
 * Exchanges a note's prototype as a name: reading goes through the note's original, while writing
 * searches from the note itself and links it to the found note's original.
 */
#include "model/attributes/PrototypeAttribute.h"

#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

const Value* PrototypeAttribute::ValueFor(const Node* note) const {
  const Node* prototype = note != nullptr ? note->GetOriginal()->GetPrototype() : nullptr;
  return Hold(Value::ForString(prototype != nullptr ? prototype->Name() : std::string()));
}

void PrototypeAttribute::Set(Node* note, OwnedValue value) const {
  ThrowIfNot(note != nullptr && value != nullptr, "setting a prototype needs a note and a value");
  std::string name = value->AsString();
  if (name.empty()) {
    // Clearing returns before the lookup, so an empty name is not searched for.
    note->SetPrototype(nullptr, true);
    return;
  }
  Node* prototype = note->FindNodeNamed(name);
  if (prototype != nullptr && !prototype->IsHidden()) {
    note->SetPrototype(prototype->GetOriginal(), true);
  }
}

void PrototypeAttribute::Remove(Node* note) const {
  if (note != nullptr) note->SetPrototype(nullptr, true);
}
