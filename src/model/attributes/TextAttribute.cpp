#include "model/attributes/TextAttribute.h"

#include "model/notes/Node.h"
#include "model/values/StringValue.h"

const Value* TextAttribute::ValueFor(const Node* note) const {
  return Hold(StringValue::CreateFor(note != nullptr ? note->GetText() : std::string()));
}

// The text the note holds already (a rule run again) is no edit: the note and
// its styles stay as they are.
void TextAttribute::Set(Node* note, OwnedValue value) const {
  if (note == nullptr || value == nullptr) return;
  std::string text = value->AsString();
  if (text != note->GetText()) note->SetText(text);
}

void TextAttribute::Remove(Node* note) const {
  if (note != nullptr) note->SetText(std::string());
}
