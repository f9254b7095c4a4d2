/*
 * Formats a double through NumberText, differently for display, storage and export, and narrows it
 * to 32-bit integers by rounding and clamping.
 */
#include "model/values/DoubleValue.h"

#include <cmath>

#include "foundation/text/NumberText.h"

OwnedValue DoubleValue::Clone() const {
  return OwnedValue(new DoubleValue(number_));
}

std::string DoubleValue::AsString() const {
  return NumberText::Display(number_);
}

std::string DoubleValue::AsExactString() const {
  return NumberText::Stored(number_);
}

std::string DoubleValue::AsXML() const {
  return NumberText::Stored(number_);
}

std::string DoubleValue::AsExportString(const std::string& format, Hypertext* document) const {
  return NumberText::Computed(number_);
}

std::int32_t DoubleValue::AsLong() const {
  if (std::isnan(number_)) return 0;
  // 2.5 becomes 3.0 and gives 3; -2.5 becomes -2.0 and gives -2.
  double rounded = std::trunc(number_ + 0.5);
  // Clamping comes before the cast, because converting an out-of-range double is undefined.
  if (rounded <= INT32_MIN) return INT32_MIN;
  if (rounded >= INT32_MAX) return INT32_MAX;
  return std::int32_t(rounded);
}

std::uint32_t DoubleValue::AsUnsignedLong() const {
  // Written as a negation so that NaN also gives 0.
  if (!(number_ > 0)) return 0;
  double rounded = std::trunc(number_ + 0.5);
  if (rounded >= UINT32_MAX) return UINT32_MAX;
  return std::uint32_t(rounded);
}

int DoubleValue::compare(const Value* other) const {
  double theirs = OrEmpty(other).AsDouble();
  return (number_ > theirs) - (number_ < theirs);
}
