// Keeps one value alive for a scope: holds its own reference and gives it back
// at the end. The note comparator holds the values it compares this way.
#pragma once

#include "model/values/Value.h"

class Transformer;

class StValue {
 public:
  // Holds a clone of the value, or nothing for null.
  explicit StValue(const Value* value);
  StValue(const StValue&) = delete;
  StValue& operator=(const StValue&) = delete;
  virtual ~StValue() = default;

  const Value* Get() const { return value_.get(); }
  // The held value's comparison; 0 when nothing is held.
  virtual int compare(const Value* other) const;
  virtual int compare(const Value* other, const Transformer* key) const;

 private:
  OwnedValue value_;
};
