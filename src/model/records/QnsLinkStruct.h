// One link as the earlier product's files store it: a 60-byte record, integers
// least significant byte first. A link fills in its own fields (the two ends by
// identity number and creator, the two text anchors and the picture frame of a
// graphic link); the file writer lays the name and guard around it. Numbers too
// wide for their 16-bit fields are pinned to the nearest value the field holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/geometry/SRect.h"

class QnsLinkStruct {
 public:
  static constexpr std::size_t kSize = 60;
  // Where each half of the record begins: the source at 12, the destination at 28.
  static constexpr std::size_t kSourceEnd = 12;
  static constexpr std::size_t kDestEnd = 28;

  // The 32-bit word at `offset`.
  void SetU32(std::size_t offset, std::uint32_t value);
  void SetU8(std::size_t offset, std::uint8_t value) { bytes.at(offset) = value; }
  // A 16-bit field, pinned to -32768 ... 32767.
  void SetI16(std::size_t offset, std::int64_t value);
  // One end of the link: its identity number (the low 32 bits), its creator as a
  // length-prefixed Mac OS Roman string of at most 7 bytes, then its anchor.
  void SetEnd(std::size_t offset, std::uint64_t id, const std::string& creator,
              std::int64_t anchorStart, std::int64_t anchorLength);
  // The frame at 48: top, left, bottom, right.
  void SetFrame(const SRect& frame);

  std::array<std::uint8_t, kSize> bytes{};
};
