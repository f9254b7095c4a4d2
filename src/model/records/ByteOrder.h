// The integers of stored records in either byte order: most significant byte
// first, as the Mac's own formats hold them (resource forks, the text engine's
// blocks, picture headers), or least significant byte first, as the earlier
// product kept them in its own files and in style handles.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/records/ByteRecord.h"

enum class ByteOrder { kBigEndian, kLittleEndian };

template <ByteOrder order>
class OrderedReader : public ByteRecordReader {
 public:
  using ByteRecordReader::ByteRecordReader;

  std::uint16_t U16(std::size_t offset) const { return std::uint16_t(Read(offset, 2)); }
  std::int16_t I16(std::size_t offset) const { return std::int16_t(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const { return Read(offset, 4); }
  std::int32_t I32(std::size_t offset) const { return std::int32_t(U32(offset)); }

 private:
  std::uint32_t Read(std::size_t offset, std::size_t count) const {
    const std::uint8_t* bytes = At(offset, count);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value = (value << 8) | bytes[order == ByteOrder::kBigEndian ? i : count - 1 - i];
    }
    return value;
  }
};

template <ByteOrder order>
class OrderedWriter : public ByteRecordWriter {
 public:
  using ByteRecordWriter::ByteRecordWriter;

  void U16(std::uint16_t value) { Write(value, 2); }
  void U32(std::uint32_t value) { Write(value, 4); }

 private:
  void Write(std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t byte = order == ByteOrder::kBigEndian ? count - 1 - i : i;
      U8(std::uint8_t(value >> (8 * byte)));
    }
  }
};

using BigEndianReader = OrderedReader<ByteOrder::kBigEndian>;
using BigEndianWriter = OrderedWriter<ByteOrder::kBigEndian>;
using LittleEndianReader = OrderedReader<ByteOrder::kLittleEndian>;
using LittleEndianWriter = OrderedWriter<ByteOrder::kLittleEndian>;
