#include "foundation/drawing/StDC.h"

void StDC::operator=(DC* other) {
  // Holding the same context again must not delete it.
  if (other == dc_) return;
  delete dc_;
  dc_ = other;
}
