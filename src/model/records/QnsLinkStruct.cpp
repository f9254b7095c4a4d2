/*
 * Fills fields of the 60-byte link record in place, at offsets the caller gives. SetEnd and
 * SetFrame are built on the two integer setters, which check their offsets through at() and place
 * the low byte first.
 */
#include "model/records/QnsLinkStruct.h"

#include <algorithm>
#include <limits>

#include "model/records/ByteRecord.h"
#include "model/records/LegacyString.h"
#include "model/records/ByteOrder.h"

namespace {

constexpr std::size_t kCreatorSize = 8;
constexpr std::size_t kFrame = 48;

}  // namespace

void QnsLinkStruct::SetU32(std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

void QnsLinkStruct::SetI16(std::size_t offset, std::int64_t value) {
  // Clamped while still 64 bits wide: 40000 becomes 32767, stored as FF 7F, where a plain cast
  // would wrap it to -25536.
  const auto pinned = static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  const auto word = static_cast<std::uint16_t>(pinned);
  bytes.at(offset) = static_cast<std::uint8_t>(word);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(word >> 8);
}

// From offset 12 the number takes 12 to 15, the creator 16 to 23, the anchor's start 24 and its
// length 26, so the source ends just where the destination begins at 28.
void QnsLinkStruct::SetEnd(std::size_t offset, std::uint64_t id, const std::string& creator,
                           std::int64_t anchorStart, std::int64_t anchorLength) {
  SetU32(offset, static_cast<std::uint32_t>(id));
  Bytes field;
  ByteRecordWriter out(field);
  WriteLegacyString(out, creator, kCreatorSize);
  std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset + 4));
  SetI16(offset + 4 + kCreatorSize, anchorStart);
  SetI16(offset + 6 + kCreatorSize, anchorLength);
}

void QnsLinkStruct::SetFrame(const SRect& frame) {
  SetI16(kFrame, frame.Top());
  SetI16(kFrame + 2, frame.Left());
  SetI16(kFrame + 4, frame.Bottom());
  SetI16(kFrame + 6, frame.Right());
}
