/*
 * The stroke colour defaults to the foreground colour, read at each call.
 */
#include "foundation/DC.h"

DC::~DC() = default;

PColor DC::GetStroke() const {
  return PColor::GetForeground();
}
