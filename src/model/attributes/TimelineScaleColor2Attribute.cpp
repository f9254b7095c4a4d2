/*
 * Adds a background fallback behind the ordinary lookup of a colour.
 */
#include "model/attributes/TimelineScaleColor2Attribute.h"

#include "model/notes/Node.h"

const Value* TimelineScaleColor2Attribute::ValueFor(const Node* note) const {
  if (note == nullptr) return Hold(Value::ForColor(PColor::Black()));
  const Value* value = BasicAttribute::ValueFor(note);
  // Compares addresses, not colours, so another Value object with the default's colour is
  // returned.
  if (value != GetTheDefaultValue()) return value;
  const Value* background = note->Get("MapBackgroundColor");
  return background != nullptr ? background : value;
}
