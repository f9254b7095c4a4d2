// A floating-point number value. It shows ten significant digits; its exact and
// stored forms are the shortest text that reads back to the same number, so
// expressions and saved documents keep every digit; an export writes it as a
// computed number (NumberText).
#pragma once

#include <cstdint>
#include <string>

#include "model/values/Value.h"

class DoubleValue : public Value {
 public:
  explicit DoubleValue(double number) : number_(number) {}

  OwnedValue Clone() const override;
  std::string AsString() const override;
  std::string AsExactString() const override;
  std::string AsXML() const override;
  std::string AsExportString(const std::string& format, Hypertext* document) const override;
  // The number plus 0.5, truncated toward zero, kept within 32 bits; 0 for NaN.
  std::int32_t AsLong() const override;
  // 0 unless the number is above 0; otherwise rounded as AsLong, at most 2^32 - 1.
  std::uint32_t AsUnsignedLong() const override;
  double AsDouble() const override { return number_; }
  std::optional<double> AsNumber() const override { return number_; }
  bool AsBoolean() const override { return number_ != 0; }
  // Against the other value's AsDouble; NaN is equal to everything.
  int compare(const Value* other) const override;
  using Value::compare;

 protected:
  ~DoubleValue() override = default;

 private:
  double number_;
};
