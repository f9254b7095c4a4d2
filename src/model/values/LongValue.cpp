/*
 * Writes and compares 32-bit integers.
 */
#include "model/values/LongValue.h"

#include "foundation/text/NumberText.h"

OwnedValue LongValue::Clone() const {
  return OwnedValue(new LongValue(number_));
}

std::string LongValue::AsString() const {
  return NumberText::Write(std::int64_t(number_));
}

int LongValue::compare(const Value* other) const {
  double theirs = OrEmpty(other).AsDouble();
  // Doubles hold these integers exactly and keep the other side's fraction: 2 against 2.5 gives
  // -1.
  return (AsDouble() > theirs) - (AsDouble() < theirs);
}
