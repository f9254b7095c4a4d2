/*
 * Puts integers together from single bytes by shifting, so the processor's own byte order plays no
 * part: 0x34 0x12 reads as 0x1234.
 */
#include "model/records/LittleEndian.h"

std::uint16_t LittleEndianReader::U16(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 2);
  return std::uint16_t(bytes[0] | (bytes[1] << 8));
}

std::uint32_t LittleEndianReader::U32(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 4);
  // Widened first, as a promoted int would be shifted into its sign bit.
  return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
         (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
}

void LittleEndianWriter::U16(std::uint16_t value) {
  U8(std::uint8_t(value));
  U8(std::uint8_t(value >> 8));
}

void LittleEndianWriter::U32(std::uint32_t value) {
  U16(std::uint16_t(value));
  U16(std::uint16_t(value >> 16));
}
