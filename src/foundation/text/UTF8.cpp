#include "foundation/text/UTF8.h"

#include <unicode/utf8.h>

#include <climits>
#include <cstdint>

bool UTF8::IsValid(std::string_view bytes) {
  if (bytes.size() > std::size_t(INT32_MAX)) return false;
  const auto* text = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::int32_t length = std::int32_t(bytes.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(text, i, length, c);
    if (c < 0) return false;
  }
  return true;
}
