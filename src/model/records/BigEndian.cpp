/*
 * Puts integers together from single bytes by shifting, so the processor's own byte order plays no
 * part: 0x12 0x34 reads as 0x1234.
 */
#include "model/records/BigEndian.h"

std::uint16_t BigEndianReader::U16(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 2);
  return std::uint16_t((bytes[0] << 8) | bytes[1]);
}

std::uint32_t BigEndianReader::U32(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 4);
  // Widened first, as a promoted int would be shifted into its sign bit.
  return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
         (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

void BigEndianWriter::U16(std::uint16_t value) {
  U8(std::uint8_t(value >> 8));
  U8(std::uint8_t(value));
}

void BigEndianWriter::U32(std::uint32_t value) {
  U16(std::uint16_t(value >> 16));
  U16(std::uint16_t(value));
}
