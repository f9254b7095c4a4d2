/*
 * Keeps an anchor in a TextSpan, whose unsigned length is clamped on the way in and again on the
 * way out.
 */
#include "model/links/LinkAnchor.h"

#include <algorithm>
#include <limits>

LinkAnchor::LinkAnchor(std::int32_t start, std::int64_t length)
    : span_(start, static_cast<std::uint32_t>(std::clamp<std::int64_t>(
                       length, 0, std::numeric_limits<std::uint32_t>::max()))) {}

// The span can hold more than a signed length can: 3000000000 reads as 2147483647.
std::int32_t LinkAnchor::Length() const {
  return static_cast<std::int32_t>(
      std::min<std::uint32_t>(span_.Length(), std::numeric_limits<std::int32_t>::max()));
}

void LinkAnchor::SetStart(std::int32_t start) {
  *this = LinkAnchor(start, span_.Length());
}

void LinkAnchor::SetLength(std::int32_t length) {
  *this = LinkAnchor(span_.Start(), length);
}

void LinkAnchor::SetEnd(std::int64_t end) {
  span_ = TextSpan(span_.Start(), 0);
  span_.SetEnd(end);
}
