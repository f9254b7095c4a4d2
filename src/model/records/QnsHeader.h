// The 108-byte header record at the start of the earlier product's files, every
// integer least significant byte first. The model keeps one with its note and
// link counts up to date; the file reader and writer fill and use the rest
// (section offsets and lengths) through the checked accessors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/content/Bytes.h"

class QnsHeader {
 public:
  static constexpr std::size_t kSize = 108;
  static constexpr std::size_t kCellCountOffset = 10;
  static constexpr std::size_t kLinkCountOffset = 14;

  // Zero-filled but for the values the model starts every header with.
  QnsHeader();

  // Counts beyond 16 bits are pinned to 65535.
  void SetCellCount(std::size_t count) { SetU16(kCellCountOffset, Pinned(count)); }
  void SetLinkCount(std::size_t count) { SetU16(kLinkCountOffset, Pinned(count)); }
  std::uint16_t CellCount() const { return U16(kCellCountOffset); }
  std::uint16_t LinkCount() const { return U16(kLinkCountOffset); }

  // A field outside the record is a Failure 'crpt'.
  std::uint8_t U8(std::size_t offset) const;
  std::uint16_t U16(std::size_t offset) const;
  std::uint32_t U32(std::size_t offset) const;
  void SetU8(std::size_t offset, std::uint8_t value);
  void SetU16(std::size_t offset, std::uint16_t value);
  void SetU32(std::size_t offset, std::uint32_t value);

  Bytes Write() const { return Bytes(bytes_.begin(), bytes_.end()); }
  bool operator==(const QnsHeader&) const = default;

 private:
  static std::uint16_t Pinned(std::size_t count);
  void Need(std::size_t offset, std::size_t width) const;

  std::array<std::uint8_t, kSize> bytes_{};
};
