/*
 * Keeps a note's colour keywords in step with its "Color" attribute: the stored value goes through
 * BasicAttribute, then the colour is set. Members of a group know each other by plain pointers, so
 * one that is destroyed must be taken out of the others' lists.
 */
#include "model/records/QuennscapeColorAttribute.h"

#include <algorithm>

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

QuennscapeColorAttribute::QuennscapeColorAttribute(const std::string& name, Attribute* category,
                                                   const RGBColor& color)
    : BasicAttribute(name, category, false, Value::kText), color_(color) {}

QuennscapeColorAttribute::~QuennscapeColorAttribute() {
  // Each member has its own copy of the group; the loop leaves this one's list unchanged while
  // walking it.
  for (QuennscapeColorAttribute* member : group_) {
    if (member != this) member->Deleting(this);
  }
}

void QuennscapeColorAttribute::Deleting(const QuennscapeColorAttribute* attribute) {
  if (attribute == this) return;
  group_.erase(std::remove(group_.begin(), group_.end(), attribute), group_.end());
}

void QuennscapeColorAttribute::Set(Node* note, OwnedValue value) const {
  ThrowIfNot(note != nullptr, "a colour keyword needs a note");
  // Clearing has to precede storing, because the group includes this attribute and would otherwise
  // lose the value just given.
  if (value != nullptr && value->AsLong() != 0) RemoveColorsFrom(note);
  BasicAttribute::Set(note, std::move(value));
  SetNoteColor(note, color_);
}

void QuennscapeColorAttribute::Remove(Node* note) const {
  ThrowIfNot(note != nullptr, "a colour keyword needs a note");
  BasicAttribute::Remove(note);
  note->SetColor(PColor::Black());
}

void QuennscapeColorAttribute::RemoveColorsFrom(Node* note) const {
  // Calls the base class's Remove by name, as this class's own would also colour the note black
  // for each member.
  for (const QuennscapeColorAttribute* member : group_) member->BasicAttribute::Remove(note);
}

void QuennscapeColorAttribute::SetNoteColor(Node* note, const RGBColor& color) {
  Hypertext* document = note->GetHypertext();
  if (document == nullptr) return;
  const Attribute* colorAttribute = document->GetAttribute("Color");
  if (colorAttribute->IsValid()) colorAttribute->Set(note, Value::ForColor(PColor(color)));
}
