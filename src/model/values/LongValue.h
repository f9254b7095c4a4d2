// Integer values: a signed 32-bit number, the shared 0 and 1, and the shared
// booleans true and false, which are the numbers 1 and 0 written as words.
#pragma once

#include <cstdint>
#include <string>

#include "model/values/Value.h"

class LongValue : public Value {
 public:
  explicit LongValue(std::int32_t number) : number_(number) {}

  OwnedValue Clone() const override;
  // Decimal, "-" for negative numbers, no grouping.
  std::string AsString() const override;
  std::int32_t AsLong() const override { return number_; }
  // The same 32 bits read as unsigned.
  std::uint32_t AsUnsignedLong() const override { return std::uint32_t(number_); }
  double AsDouble() const override { return number_; }
  std::optional<double> AsNumber() const override { return number_; }
  bool AsBoolean() const override { return number_ != 0; }
  // Numeric, on both values read as numbers.
  int compare(const Value* other) const override;
  using Value::compare;

 protected:
  ~LongValue() override = default;

 private:
  std::int32_t number_;
};

class CountedLongValue : public Counted<LongValue> {
 public:
  using Counted::Counted;

 protected:
  ~CountedLongValue() override = default;
};

// Written "true" or "false"; compares as 1 and 0.
class CountedBooleanValue : public CountedLongValue {
 public:
  explicit CountedBooleanValue(bool flag) : CountedLongValue(flag ? 1 : 0) {}

  std::string AsString() const override { return AsLong() != 0 ? "true" : "false"; }
  std::optional<double> AsNumber() const override { return std::nullopt; }

 protected:
  ~CountedBooleanValue() override = default;
};
