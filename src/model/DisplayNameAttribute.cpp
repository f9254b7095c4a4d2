/*
 * Computes the display name afresh at each read, using empty text for null.
 */
#include "model/DisplayNameAttribute.h"

#include "model/Node.h"
#include "model/StringValue.h"

const Value* DisplayNameAttribute::ValueFor(const Node* note) const {
  return Hold(StringValue::CreateFor(note != nullptr ? note->DisplayName() : std::string()));
}
