// Hand-made picture bytes and text-engine soups for the picture tests.
#pragma once

#include <cstdint>
#include <string>

#include "model/records/ByteOrder.h"
#include "model/content/Bytes.h"

namespace picture_bytes {

// An old-format (version 2) picture whose header frame is the given rectangle,
// padded with zero bytes to `size` bytes.
inline Bytes PICT(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                  std::size_t size = 16) {
  Bytes bytes;
  BigEndianWriter out(bytes);
  out.U16(std::uint16_t(size));
  for (std::int16_t edge : {top, left, bottom, right}) out.U16(std::uint16_t(edge));
  out.U32(0x001102FF);
  if (bytes.size() < size) out.Zeros(size - bytes.size());
  return bytes;
}

// A 1 x 1 PNG image.
inline Bytes PNG() {
  return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
          0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
          0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
          0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
          0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

// A 1 x 1 GIF image (one black pixel).
inline Bytes GIF() {
  return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
          0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
          0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
}

// The 108-byte record of a movie object: its rectangle and the number it was made with.
inline Bytes Movie(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                   std::int16_t number, std::size_t size = 108) {
  Bytes bytes;
  BigEndianWriter out(bytes);
  out.U32(0x4D4F6F76);  // 'MOov'
  out.Zeros(12);
  for (std::int16_t edge : {top, left, bottom, right}) out.U16(std::uint16_t(edge));
  out.Zeros(106 - bytes.size());
  out.U16(std::uint16_t(number));
  bytes.resize(size);
  return bytes;
}

// Appends one soup record: the header (text offset, type, data size) and the data.
// `claimed` stands in for the data's true size when it is not 0.
inline void AddRecord(Bytes& soup, std::uint32_t offset, const char (&type)[5], const Bytes& data,
                      std::uint32_t claimed = 0) {
  BigEndianWriter out(soup);
  out.U32(offset);
  for (int i = 0; i < 4; ++i) out.U8(std::uint8_t(type[i]));
  out.U32(0);
  out.U32(claimed != 0 ? claimed : std::uint32_t(data.size()));
  out.U32(0);
  out.U32(0);
  out.Append(data.data(), data.size());
}

inline Bytes Filled(std::size_t size, std::uint8_t value) {
  return Bytes(size, value);
}

}  // namespace picture_bytes
