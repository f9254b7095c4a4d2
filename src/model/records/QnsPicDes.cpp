/*
 * Translates a picture descriptor to and from the 18-byte record. A position or length that does
 * not fit is refused on construction, while the frame keeps its full edges in memory and is pinned
 * only when Write puts them out.
 */
#include "model/records/QnsPicDes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/content/PicDes.h"

namespace {

constexpr FourCharCode kOutOfRange = MakeFourCharCode("rang");

bool Fits16(std::int32_t value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

// Frames wider than 16 bits can only be pinned to the largest the record holds.
std::uint16_t Edge(std::int32_t value) {
  // Going through a signed 16-bit number keeps negative edges in two's complement: -1 is written
  // as 0xFFFF, and 40000 is pinned to 0x7FFF.
  return std::uint16_t(std::int16_t(std::clamp<std::int32_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

QnsPicDes::QnsPicDes(const PicDes& descriptor)
    : length(descriptor.length), offset(descriptor.offset), frame(descriptor.frame) {
  // Must come before the position is narrowed below. A position is not pinned like an edge, since
  // 40000 turned into 32767 would name another place in the text.
  if (length < 0 || !Fits16(descriptor.position))
    throw Failure::Code(kOutOfRange, "The picture at text position " +
                                         std::to_string(descriptor.position) +
                                         " cannot be described in the earlier format");
  position = std::int16_t(descriptor.position);
}

QnsPicDes QnsPicDes::FromQuennscapeHandle(int i, const Bytes* block) {
  QnsPicDes record;
  // The division drops a partial record at the end: a 40-byte block holds 40 / 18 = 2 records, so
  // i = 2 gives the default one.
  if (block == nullptr || i < 0 || std::size_t(i) >= block->size() / kSize) return record;
  LittleEndianReader in(*block, "The picture descriptors");
  const std::size_t at = std::size_t(i) * kSize;
  record.length = in.I32(at);
  record.offset = in.U32(at + 4);
  record.position = in.I16(at + 8);
  // SRect takes left, top, right, bottom, but the record stores top before left and bottom before
  // right, hence the crossed offsets.
  record.frame = SRect(in.I16(at + 12), in.I16(at + 10), in.I16(at + 16), in.I16(at + 14));
  return record;
}

void QnsPicDes::Write(LittleEndianWriter& out) const {
  out.U32(std::uint32_t(length));
  out.U32(offset);
  out.U16(std::uint16_t(position));
  out.U16(Edge(frame.Top()));
  out.U16(Edge(frame.Left()));
  out.U16(Edge(frame.Bottom()));
  out.U16(Edge(frame.Right()));
}
