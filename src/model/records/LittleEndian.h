// The integers of stored records least significant byte first, as the earlier
// product kept them in its own files and in style handles (the byte order of
// the processors it ran on).
#pragma once

#include "model/records/ByteRecord.h"

class LittleEndianReader : public ByteRecordReader {
 public:
  using ByteRecordReader::ByteRecordReader;

  std::uint16_t U16(std::size_t offset) const;
  std::int16_t I16(std::size_t offset) const { return std::int16_t(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const;
  std::int32_t I32(std::size_t offset) const { return std::int32_t(U32(offset)); }
};

class LittleEndianWriter : public ByteRecordWriter {
 public:
  using ByteRecordWriter::ByteRecordWriter;

  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
};
