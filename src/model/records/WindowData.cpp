/*
 * Converts saved window records between their 80-byte form and a struct, and answers questions
 * about them by index. WindowData keeps only the raw bytes; each query goes through Get, which
 * checks the index and decodes that record afresh, so nothing decoded is cached. Set encodes
 * through Write and overwrites the record's bytes in place.
 */
#include "model/records/WindowData.h"

#include <algorithm>

#include "model/document/Hypertext.h"
#include "model/records/ByteOrder.h"
#include "model/records/LegacyString.h"

namespace {

constexpr std::size_t kCreator = 16;
constexpr std::size_t kCreatorSize = 8;
constexpr std::size_t kVertical = 52;
constexpr std::size_t kHorizontal = 58;
constexpr std::size_t kKind = 60;
constexpr std::size_t kSix = 66;
constexpr std::size_t kThirtyTwo = 68;

}  // namespace

QuennscapeWinStruct QuennscapeWinStruct::Read(const Bytes& block, std::size_t offset) {
  const LittleEndianReader in(block, "The window record");
  // Checking the full 80 bytes once up front covers the fixed offsets read below.
  in.Need(offset, kSize);
  QuennscapeWinStruct record;
  record.top = in.I16(offset);
  record.left = in.I16(offset + 2);
  record.width = in.I16(offset + 4);
  record.height = in.I16(offset + 6);
  record.windowClass = in.I16(offset + 8);
  record.active = in.U8(offset + 10) != 0;
  record.noteID = in.U32(offset + 12);
  record.creator = ReadLegacyString(in, offset + kCreator, kCreatorSize, "creator");
  record.vertical = in.I16(offset + kVertical);
  record.horizontal = in.I16(offset + kHorizontal);
  record.kind = in.I16(offset + kKind);
  record.six = in.I16(offset + kSix);
  record.thirtyTwo = in.I16(offset + kThirtyTwo);
  return record;
}

Bytes QuennscapeWinStruct::Write() const {
  Bytes record;
  LittleEndianWriter out(record);
  // The order must match the offsets in Read: five 2-byte values fill bytes 0 to 9.
  for (std::int16_t value : {top, left, width, height, windowClass}) out.U16(std::uint16_t(value));
  out.U8(active ? 1 : 0);
  out.U8(0);
  out.U32(noteID);
  WriteLegacyString(out, creator, kCreatorSize);
  // The writer appends to record, so its size is the current offset. Fields must go out in
  // ascending order, as the unsigned difference would wrap if the offset were already passed.
  out.Zeros(kVertical - record.size());
  out.U16(std::uint16_t(vertical));
  out.Zeros(kHorizontal - record.size());
  out.U16(std::uint16_t(horizontal));
  out.U16(std::uint16_t(kind));
  out.Zeros(kSix - record.size());
  out.U16(std::uint16_t(six));
  out.U16(std::uint16_t(thirtyTwo));
  out.Zeros(kSize - record.size());
  return record;
}

void WindowData::FromHandle(const Bytes* block) {
  data_.clear();
  if (block == nullptr) return;
  // Integer division drops a partial record: 200 bytes keep 160, two records.
  const std::size_t whole = block->size() / QuennscapeWinStruct::kSize * QuennscapeWinStruct::kSize;
  data_.assign(block->begin(), block->begin() + std::ptrdiff_t(whole));
}

bool WindowData::Get(std::size_t i, QuennscapeWinStruct& record) const {
  if (i >= Count()) return false;
  record = QuennscapeWinStruct::Read(data_, i * QuennscapeWinStruct::kSize);
  return true;
}

void WindowData::Set(std::size_t i, const QuennscapeWinStruct& record) {
  const std::size_t at = i * QuennscapeWinStruct::kSize;
  // Storing record 2 in an empty block grows it to 240 bytes, so Count becomes 3 and the skipped
  // records 0 and 1 count as present.
  if (data_.size() < at + QuennscapeWinStruct::kSize) data_.resize(at + QuennscapeWinStruct::kSize);
  const Bytes bytes = record.Write();
  std::copy(bytes.begin(), bytes.end(), data_.begin() + std::ptrdiff_t(at));
}

int WindowData::WindowKind(std::size_t i) const {
  QuennscapeWinStruct record;
  if (!Get(i, record)) return 0;
  // Any class other than 1, even 0, reports 5, whatever kind is stored.
  return record.windowClass == QuennscapeWinStruct::kViewClass ? record.kind
                                                                : QuennscapeWinStruct::kTextKind;
}

Node* WindowData::ForNode(std::size_t i, const Hypertext* model) const {
  QuennscapeWinStruct record;
  if (model == nullptr || !Get(i, record)) return nullptr;
  return model->FindNode(record.noteID, record.creator);
}

void WindowData::ScrollPosition(std::size_t i, SPoint& point) const {
  QuennscapeWinStruct record;
  if (!Get(i, record)) return;
  // The point takes horizontal first, the reverse of the stored order.
  point = SPoint(record.horizontal, record.vertical);
}

SRect WindowData::Frame(std::size_t i) const {
  QuennscapeWinStruct record;
  if (!Get(i, record)) return SRect(0, 0, 0, 0);
  // Turns a size into edges: top 40, left 10, width 300, height 200 gives (10, 40, 310, 240).
  return SRect(record.left, record.top, record.left + record.width, record.top + record.height);
}

bool WindowData::IsActive(std::size_t i) const {
  QuennscapeWinStruct record;
  return Get(i, record) && record.active;
}
