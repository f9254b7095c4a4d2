// One picture of a note's text as the earlier product's files describe it: an
// 18-byte record, least significant byte first, with a 16-bit text position.
//
//   0  4  length of the picture's data      10  2  frame top
//   4  4  offset within the picture data    12  2  frame left
//   8  2  position in the text (signed)     14  2  frame bottom
//                                           16  2  frame right
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"
#include "model/records/ByteOrder.h"

class PicDes;

class QnsPicDes {
 public:
  static constexpr std::size_t kSize = 18;

  QnsPicDes() = default;
  // The descriptor in the earlier format, its frame pinned to 16 bits; a Failure
  // 'rang' when its position or length cannot be held there.
  explicit QnsPicDes(const PicDes& descriptor);

  // Record i of the block; every field 0 when there is no block or i is not the
  // index of a whole record.
  static QnsPicDes FromQuennscapeHandle(int i, const Bytes* block);
  void Write(LittleEndianWriter& out) const;

  bool operator==(const QnsPicDes&) const = default;

  std::int32_t length = 0;
  std::uint32_t offset = 0;
  std::int16_t position = 0;
  // Each edge a 16-bit number in the record.
  SRect frame;
};
