#include "model/records/BigEndian.h"

#include <utility>

void ThrowCorrupt(const std::string& what, const std::string& problem) {
  throw Failure::Code(kCorruptData, what + " " + problem);
}

BigEndianReader::BigEndianReader(const std::uint8_t* data, std::size_t size, std::string what)
    : data_(data), size_(data == nullptr ? 0 : size), what_(std::move(what)) {}

BigEndianReader::BigEndianReader(const Bytes& bytes, std::string what)
    : BigEndianReader(bytes.data(), bytes.size(), std::move(what)) {}

bool BigEndianReader::Has(std::size_t offset, std::size_t count) const {
  return offset <= size_ && count <= size_ - offset;
}

void BigEndianReader::Need(std::size_t offset, std::size_t count) const {
  if (Has(offset, count)) return;
  ThrowCorrupt(what_, "is cut short: " + std::to_string(count) + " bytes needed at offset " +
                          std::to_string(offset) + " of " + std::to_string(size_) + " bytes");
}

const std::uint8_t* BigEndianReader::At(std::size_t offset, std::size_t count) const {
  Need(offset, count);
  return data_ + offset;
}

std::uint8_t BigEndianReader::U8(std::size_t offset) const {
  return *At(offset, 1);
}

std::uint16_t BigEndianReader::U16(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 2);
  return std::uint16_t((bytes[0] << 8) | bytes[1]);
}

std::uint32_t BigEndianReader::U32(std::size_t offset) const {
  const std::uint8_t* bytes = At(offset, 4);
  return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
         (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

void BigEndianWriter::U16(std::uint16_t value) {
  out_.push_back(std::uint8_t(value >> 8));
  out_.push_back(std::uint8_t(value));
}

void BigEndianWriter::U32(std::uint32_t value) {
  U16(std::uint16_t(value >> 16));
  U16(std::uint16_t(value));
}

void BigEndianWriter::Append(const std::uint8_t* bytes, std::size_t count) {
  if (count > 0) out_.insert(out_.end(), bytes, bytes + count);
}
