#include "model/attributes/NameAttribute.h"

#include "model/notes/Node.h"

const Value* NameAttribute::ValueFor(const Node* note) const {
  return BasicAttribute::ValueFor(note != nullptr ? note->GetOriginal() : nullptr);
}

void NameAttribute::Set(Node* note, OwnedValue value) const {
  BasicAttribute::Set(note != nullptr ? note->GetOriginal() : nullptr, std::move(value));
}

void NameAttribute::Remove(Node* note) const {
  BasicAttribute::Remove(note != nullptr ? note->GetOriginal() : nullptr);
}
