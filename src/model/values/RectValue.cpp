/*
 * Makes and orders rectangle values.
 */
#include "model/values/RectValue.h"

OwnedValue RectValue::Clone() const {
  return OwnedValue(new RectValue(rectangle_));
}

int RectValue::compare(const Value* other) const {
  // Another kind that doesn't override AsRect, such as text or the empty text standing in for
  // null, compares as a default SRect.
  SRect theirs = OrEmpty(other).AsRect();
  const std::int32_t mine[] = {rectangle_.Top(), rectangle_.Left(), rectangle_.Right(),
                               rectangle_.Bottom()};
  const std::int32_t others[] = {theirs.Top(), theirs.Left(), theirs.Right(), theirs.Bottom()};
  for (int i = 0; i < 4; ++i) {
    if (mine[i] != others[i]) return mine[i] > others[i] ? 1 : -1;
  }
  return 0;
}
