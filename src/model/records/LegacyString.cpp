/*
 * Converts between UTF-8 text and a fixed-size field whose first byte holds the length.
 */
#include "model/records/LegacyString.h"

#include <algorithm>

#include "foundation/text/UnicodeString.h"
#include "model/records/ByteRecord.h"
#include "model/records/ByteOrder.h"

std::string ReadLegacyString(const ByteRecordReader& in, std::size_t offset, std::size_t fieldSize,
                             const std::string& what) {
  const std::uint8_t* field = in.At(offset, fieldSize);
  const std::size_t length = field[0];
  // The length byte takes one place itself, so an 8-byte field holds 7 at most and a length of 8
  // is refused.
  if (length >= fieldSize)
    ThrowCorrupt(in.What(), "has a " + what + " of " + std::to_string(length) +
                                " bytes in a field for " + std::to_string(fieldSize - 1));
  const std::string macRoman(reinterpret_cast<const char*>(field + 1), length);
  return UnicodeString(macRoman, false).UTF8();
}

void WriteLegacyString(ByteRecordWriter& out, const std::string& text, std::size_t fieldSize) {
  const std::string macRoman = UnicodeString(text, true).MacRoman();
  // Cut after conversion, when a character is one byte and cannot be split. fieldSize must be 1 to
  // 256 for the length to fit its byte.
  const std::size_t length = std::min(macRoman.size(), fieldSize - 1);
  out.U8(std::uint8_t(length));
  out.Append(reinterpret_cast<const std::uint8_t*>(macRoman.data()), length);
  out.Zeros(fieldSize - 1 - length);
}
