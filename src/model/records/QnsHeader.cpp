/*
 * Keeps the header as its raw stored bytes and reads or changes fields in place, so Write is a
 * plain copy. Accessors go through Need, which refuses a field not wholly inside the record.
 */
#include "model/records/QnsHeader.h"

#include <algorithm>

#include "model/records/ByteRecord.h"
#include "model/records/ByteOrder.h"

QnsHeader::QnsHeader() {
  SetU16(0, 70);
  // The array starts zeroed, so only fields with another value are set here.
  for (std::size_t offset : {16, 18, 20, 22}) SetU16(offset, 4096);
  SetU32(24, 200);
  SetU16(80, 1);
  SetU16(84, 99);
  SetU16(86, 148);
  SetU16(88, 374);
  SetU32(92, 62260);
}

std::uint16_t QnsHeader::Pinned(std::size_t count) {
  return std::uint16_t(std::min<std::size_t>(count, UINT16_MAX));
}

void QnsHeader::Need(std::size_t offset, std::size_t width) const {
  // Compared without adding, which could wrap: two bytes at offset 107 fail, as only one is left.
  if (offset > kSize || width > kSize - offset) {
    ThrowCorrupt("The file header", "has no field at offset " + std::to_string(offset));
  }
}

std::uint8_t QnsHeader::U8(std::size_t offset) const {
  Need(offset, 1);
  return bytes_[offset];
}

std::uint16_t QnsHeader::U16(std::size_t offset) const {
  Need(offset, 2);
  return std::uint16_t(bytes_[offset] | (bytes_[offset + 1] << 8));
}

std::uint32_t QnsHeader::U32(std::size_t offset) const {
  return U16(offset) | (std::uint32_t(U16(offset + 2)) << 16);
}

void QnsHeader::SetU8(std::size_t offset, std::uint8_t value) {
  Need(offset, 1);
  bytes_[offset] = value;
}

void QnsHeader::SetU16(std::size_t offset, std::uint16_t value) {
  Need(offset, 2);
  bytes_[offset] = std::uint8_t(value);
  bytes_[offset + 1] = std::uint8_t(value >> 8);
}

void QnsHeader::SetU32(std::size_t offset, std::uint32_t value) {
  // Checks all four bytes before the first half is stored; otherwise a write at 106 would change
  // two bytes and then throw.
  Need(offset, 4);
  SetU16(offset, std::uint16_t(value));
  SetU16(offset + 2, std::uint16_t(value >> 16));
}
