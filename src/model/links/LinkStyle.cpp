/*
 * Turns menu codes into style bits: 3 becomes 128 + 64 = 192. The lowest style bit, 8, lies above
 * the codes, so the two cannot be confused.
 */
#include "model/links/LinkStyle.h"

std::uint32_t LinkStyle::FromCode(std::uint32_t bitsOrCode) {
  switch (bitsOrCode) {
    case 1:
      return kLinear;
    case 2:
      return kCurved;
    case 3:
      return kBold | kLinear;
    case 4:
      return kBold | kCurved;
    default:
      return bitsOrCode;
  }
}
