/*
 * Works both flags out from the note's kind on each read; no value is stored for them.
 */
#include "model/attributes/AliasAttribute.h"

#include "model/notes/Node.h"

const Value* AliasAttribute::ValueFor(const Node* note) const {
  return note != nullptr && note->IsAlias() ? Value::True() : Value::False();
}

const Value* AdornmentAttribute::ValueFor(const Node* note) const {
  return note != nullptr && note->IsAdornment() ? Value::True() : Value::False();
}
