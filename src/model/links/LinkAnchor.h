// The text anchor at one end of a link: a start offset and a length, clamped
// as the link's callers rely on. Start -1 means no text anchor; a negative
// length is none, and a length beyond the 32-bit offsets reads as the largest
// one. Setting the end keeps the start and measures the length from it.
#pragma once

#include <cstdint>

#include "model/content/TextSpan.h"

class LinkAnchor {
 public:
  LinkAnchor() = default;
  LinkAnchor(std::int32_t start, std::int64_t length);

  std::int32_t Start() const { return span_.Start(); }
  std::int32_t Length() const;
  bool IsEmpty() const { return span_.IsEmpty(); }

  void SetStart(std::int32_t start);
  void SetLength(std::int32_t length);
  // The length becomes end - start, or 0 when the end does not lie after the start.
  void SetEnd(std::int64_t end);

 private:
  TextSpan span_;
};
