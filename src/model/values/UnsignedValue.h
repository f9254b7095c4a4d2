// An unsigned 32-bit integer value: colours given as "#hex" numbers and the
// unsigned attributes.
#pragma once

#include <cstdint>
#include <string>

#include "model/values/Value.h"

class UnsignedValue : public Value {
 public:
  explicit UnsignedValue(std::uint32_t number) : number_(number) {}

  OwnedValue Clone() const override;
  std::string AsString() const override;
  // The same 32 bits read as signed.
  std::int32_t AsLong() const override { return std::int32_t(number_); }
  std::uint32_t AsUnsignedLong() const override { return number_; }
  double AsDouble() const override { return number_; }
  std::optional<double> AsNumber() const override { return number_; }
  bool AsBoolean() const override { return number_ != 0; }
  // Against the other value's AsLong, both read as unsigned.
  int compare(const Value* other) const override;
  using Value::compare;

 protected:
  ~UnsignedValue() override = default;

 private:
  std::uint32_t number_;
};
