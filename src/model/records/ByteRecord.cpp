/*
 * Guards access to a stored record: U8 and At go through Need, which turns a range that Has
 * refuses into a failure naming the record, before a pointer is handed out.
 */
#include "model/records/ByteRecord.h"

#include <utility>

void ThrowCorrupt(const std::string& what, const std::string& problem) {
  throw Failure::Code(kCorruptData, what + " " + problem);
}

// Null data counts as size 0, so a read of one byte or more fails.
ByteRecordReader::ByteRecordReader(const std::uint8_t* data, std::size_t size, std::string what)
    : data_(data), size_(data == nullptr ? 0 : size), what_(std::move(what)) {}

ByteRecordReader::ByteRecordReader(const Bytes& bytes, std::string what)
    : ByteRecordReader(bytes.data(), bytes.size(), std::move(what)) {}

bool ByteRecordReader::Has(std::size_t offset, std::size_t count) const {
  // Subtracting avoids the wrap-around of offset + count: with 10 bytes, offset 8 and count 3, 3
  // exceeds the 2 left.
  return offset <= size_ && count <= size_ - offset;
}

void ByteRecordReader::Need(std::size_t offset, std::size_t count) const {
  if (Has(offset, count)) return;
  ThrowCorrupt(what_, "is cut short: " + std::to_string(count) + " bytes needed at offset " +
                          std::to_string(offset) + " of " + std::to_string(size_) + " bytes");
}

const std::uint8_t* ByteRecordReader::At(std::size_t offset, std::size_t count) const {
  Need(offset, count);
  return data_ + offset;
}

std::uint8_t ByteRecordReader::U8(std::size_t offset) const {
  return *At(offset, 1);
}

void ByteRecordWriter::Append(const std::uint8_t* bytes, std::size_t count) {
  if (count > 0) out_.insert(out_.end(), bytes, bytes + count);
}
