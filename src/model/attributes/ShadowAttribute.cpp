/*
 * Puts a fixed false ahead of the stored default for the special cases.
 */
#include "model/attributes/ShadowAttribute.h"

#include "model/notes/Node.h"

const Value* ShadowAttribute::GetDefaultValue(const Node* note) const {
  if (note == nullptr || note->IsAdornment()) return Value::False();
  return BasicAttribute::GetDefaultValue(note);
}
