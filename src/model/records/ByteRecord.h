// The bytes of stored records, read and written field by field: a reader that
// checks every offset and length against the bytes it was given, and a writer
// that appends. A read past the end is a Failure with the code 'crpt' and a
// message naming the record, never a read outside the bytes. The integers of
// more than one byte come in two orders (ByteOrder.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"

// Stored data that cannot be read as what it claims to be.
constexpr FourCharCode kCorruptData = MakeFourCharCode("crpt");

// A Failure 'crpt' with the message "<what> <problem>".
[[noreturn]] void ThrowCorrupt(const std::string& what, const std::string& problem);

class ByteRecordReader {
 public:
  // Reads the bytes, which outlive the reader; `what` names them in messages
  // ("The cell record").
  ByteRecordReader(const std::uint8_t* data, std::size_t size, std::string what);
  ByteRecordReader(const Bytes& bytes, std::string what);
  ByteRecordReader(Bytes&& bytes, std::string what) = delete;

  std::size_t Size() const { return size_; }
  const std::string& What() const { return what_; }
  // True when `count` bytes from `offset` lie within the bytes.
  bool Has(std::size_t offset, std::size_t count) const;
  // Throws 'crpt' unless Has(offset, count).
  void Need(std::size_t offset, std::size_t count) const;
  // The `count` bytes from `offset`, checked.
  const std::uint8_t* At(std::size_t offset, std::size_t count) const;

  std::uint8_t U8(std::size_t offset) const;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::string what_;
};

class ByteRecordWriter {
 public:
  // Appends to `out`, which outlives the writer.
  explicit ByteRecordWriter(Bytes& out) : out_(out) {}

  void U8(std::uint8_t value) { out_.push_back(value); }
  void Append(const std::uint8_t* bytes, std::size_t count);
  void Zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

 private:
  Bytes& out_;
};
