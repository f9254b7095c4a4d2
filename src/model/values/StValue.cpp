/*
 * Forwards both comparisons to its own clone, so the caller may release the original value first.
 */
#include "model/values/StValue.h"

StValue::StValue(const Value* value) : value_(value != nullptr ? value->Clone() : nullptr) {}

int StValue::compare(const Value* other) const {
  return value_ ? value_->compare(other) : 0;
}

int StValue::compare(const Value* other, const Transformer* key) const {
  return value_ ? value_->compare(other, key) : 0;
}
