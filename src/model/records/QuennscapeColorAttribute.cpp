#include "model/records/QuennscapeColorAttribute.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

QuennscapeColorAttribute::QuennscapeColorAttribute(const std::string& name, Attribute* category,
                                                   const RGBColor& color)
    : BasicAttribute(name, category, false, Value::kText), color_(color) {}

void QuennscapeColorAttribute::Set(Node* note, OwnedValue value) const {
  const bool on = value != nullptr && value->AsBoolean();
  if (on && note != nullptr) {
    for (const QuennscapeColorAttribute* member : group_) member->BasicAttribute::Remove(note);
  }
  BasicAttribute::Set(note, std::move(value));
  if (on) SetNoteColor(note, color_);
}

void QuennscapeColorAttribute::Remove(Node* note) const {
  if (note == nullptr) return;
  BasicAttribute::Remove(note);
  SetNoteColor(note, RGBColor{});
}

void QuennscapeColorAttribute::SetNoteColor(Node* note, const RGBColor& color) {
  Hypertext* document = note->GetHypertext();
  if (document == nullptr) return;
  const Attribute* colorAttribute = document->GetAttribute("Color");
  if (colorAttribute->IsValid()) colorAttribute->Set(note, Value::ForColor(PColor(color)));
}
