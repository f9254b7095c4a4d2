#include "model/attributes/TextAttribute.h"

#include "foundation/changes/DocumentEdits.h"
#include "model/notes/Node.h"
#include "model/values/StringValue.h"

const Value* TextAttribute::ValueFor(const Node* note) const {
  return Hold(StringValue::CreateFor(note != nullptr ? note->GetText() : std::string()));
}

// The text the note holds already (a rule run again) is no edit: the note and
// its styles stay as they are. No stored-only definition reads the text: its
// edit is one of this definition's values alone.
void TextAttribute::Set(Node* note, OwnedValue value) const {
  if (note == nullptr || value == nullptr) return;
  std::string text = value->AsString();
  if (text == note->GetText()) return;
  const DocumentEdits::ValuesEdit edit(&ValueEdits());
  note->SetText(text);
}

void TextAttribute::Remove(Node* note) const {
  if (note == nullptr) return;
  const DocumentEdits::ValuesEdit edit(&ValueEdits());
  note->SetText(std::string());
}
