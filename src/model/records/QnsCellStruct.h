// One note as the earlier product's files store it: a 148-byte record, every
// integer least significant byte first, every text a length-prefixed Mac OS Roman
// string in a field of fixed size.
//
//    0  4  identity number            92  4  picture data offset
//    4  8  creator (7 bytes)          96  4  picture data length
//   12 26  name (25 bytes)           100  4  picture descriptors offset
//   38 22  entry script (21 bytes)   104  4  picture descriptors length
//   60 12  exit script (11 bytes)    108  4  x, signed 16.16 fixed point
//   72  4  modification date         112  4  y, signed 16.16 fixed point
//   76  4  text offset               130  8  text window: top, left, bottom, right
//   80  4  text length               140  4  flags: 0x10 centred, 0x20 right-aligned
//   84  4  style data offset
//   88  4  style data length         (the bytes between are reserved and zero)
//
// An offset of -1 means none. Offsets and lengths point into the file's block of
// texts, styles and pictures; the file reader takes them out through the checked
// accessors below. The note's text travels as Mac OS Roman.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"

class Node;

class QnsCellStruct {
 public:
  static constexpr std::size_t kSize = 148;
  static constexpr std::int32_t kNone = -1;
  static constexpr std::uint32_t kCentred = 0x10;
  static constexpr std::uint32_t kRightAligned = 0x20;

  // Every number 0, every text empty, every offset none.
  QnsCellStruct() = default;
  // Every field from the note but the four offsets, which stay none for the file
  // writer to set. Numbers that the record cannot hold are pinned to its limits;
  // a picture position beyond 16 bits is a Failure 'rang'.
  explicit QnsCellStruct(Node* note);

  // A record read and checked: a Failure 'crpt' for fewer than 148 bytes, a text
  // longer than its field, an offset below -1, or a negative length with an offset.
  // The length of a stretch whose offset is none is not used.
  static QnsCellStruct Read(const std::uint8_t* bytes, std::size_t size);
  Bytes Write() const;

  // The note's stretches of the file's block; none when the offset is none; a
  // Failure 'crpt' when the stretch lies outside the block. The text comes back
  // as UTF-8.
  std::optional<std::string> TextFrom(const Bytes& block) const;
  std::optional<Bytes> StyleFrom(const Bytes& block) const;
  std::optional<Bytes> PicturesFrom(const Bytes& block) const;
  std::optional<Bytes> DescriptorsFrom(const Bytes& block) const;

  // 1 for the centred flag, else -1 for the right-aligned flag, else 0.
  int Justification() const;
  double X() const { return x / 65536.0; }
  double Y() const { return y / 65536.0; }

  bool operator==(const QnsCellStruct&) const = default;

  std::uint32_t id = 0;
  std::string creator;
  std::string name;
  std::string entryScript;
  std::string exitScript;
  // Seconds since 1 January 1904.
  std::uint32_t modified = 0;
  std::int32_t textOffset = kNone;
  std::int32_t textLength = 0;
  std::int32_t styleOffset = kNone;
  std::int32_t styleLength = 0;
  std::int32_t pictureOffset = kNone;
  std::int32_t pictureLength = 0;
  std::int32_t descriptorOffset = kNone;
  std::int32_t descriptorLength = 0;
  // Map position, 16.16 fixed point.
  std::int32_t x = 0;
  std::int32_t y = 0;
  // Each edge 16 bits in the record.
  SRect window;
  std::uint32_t flags = 0;
};
