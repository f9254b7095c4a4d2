#include "model/attributes/TextAttribute.h"

#include "model/notes/Node.h"
#include "model/values/StringValue.h"

const Value* TextAttribute::ValueFor(const Node* note) const {
  return Hold(StringValue::CreateFor(note != nullptr ? note->GetText() : std::string()));
}

void TextAttribute::Set(Node* note, OwnedValue value) const {
  if (note != nullptr && value != nullptr) note->SetText(value->AsString());
}

void TextAttribute::Remove(Node* note) const {
  if (note != nullptr) note->SetText(std::string());
}
