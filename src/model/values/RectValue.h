// A rectangle value: the window place and other rectangle attributes, written
// "Rect[ left top right bottom]".
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"
#include "model/values/Value.h"

class RectValue : public Value {
 public:
  explicit RectValue(const SRect& rectangle) : rectangle_(rectangle) {}

  OwnedValue Clone() const override;
  std::string AsString() const override { return rectangle_.ToString(); }
  SRect AsRect() const override { return rectangle_; }
  // Top, then left, then right, then bottom against the other value's AsRect; the
  // first that differs decides.
  int compare(const Value* other) const override;
  using Value::compare;

 protected:
  ~RectValue() override = default;

 private:
  SRect rectangle_;
};
