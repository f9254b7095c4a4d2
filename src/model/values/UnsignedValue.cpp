/*
 * Copies, writes and orders unsigned 32-bit numbers.
 */
#include "model/values/UnsignedValue.h"

#include "foundation/text/NumberText.h"

OwnedValue UnsignedValue::Clone() const {
  return OwnedValue(new UnsignedValue(number_));
}

std::string UnsignedValue::AsString() const {
  return NumberText::Write(std::int64_t(number_));
}

int UnsignedValue::compare(const Value* other) const {
  // An AsLong of -1 on the other side counts here as 4294967295, above smaller numbers.
  std::uint32_t theirs = std::uint32_t(OrEmpty(other).AsLong());
  return (number_ > theirs) - (number_ < theirs);
}
