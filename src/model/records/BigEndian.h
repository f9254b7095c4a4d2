// The integers of stored records most significant byte first, as the Mac's own
// formats hold them (resource forks, the text engine's blocks, picture headers).
#pragma once

#include "model/records/ByteRecord.h"

class BigEndianReader : public ByteRecordReader {
 public:
  using ByteRecordReader::ByteRecordReader;

  std::uint16_t U16(std::size_t offset) const;
  std::int16_t I16(std::size_t offset) const { return std::int16_t(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const;
  std::int32_t I32(std::size_t offset) const { return std::int32_t(U32(offset)); }
};

class BigEndianWriter : public ByteRecordWriter {
 public:
  using ByteRecordWriter::ByteRecordWriter;

  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
};
