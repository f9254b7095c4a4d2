/*
 * Gives a null note or an adornment the false value, and leaves other notes to BasicAttribute.
 */
#include "model/ShadowAttribute.h"

#include "model/Node.h"

const Value* ShadowAttribute::GetDefaultValue(const Node* note) const {
  if (note == nullptr || note->IsAdornment()) return Value::False();
  return BasicAttribute::GetDefaultValue(note);
}
