// The texts of the earlier product's records: a length byte and that many Mac OS
// Roman bytes in a field of fixed size. In the model they are UTF-8.
#pragma once

#include <cstddef>
#include <string>

class ByteRecordReader;
class ByteRecordWriter;

// The text of the field of `fieldSize` bytes at `offset`, as UTF-8; a Failure 'crpt'
// naming `what` when the field is cut short or its length byte runs past it.
std::string ReadLegacyString(const ByteRecordReader& in, std::size_t offset, std::size_t fieldSize,
                             const std::string& what);
// Writes the text as Mac OS Roman, cut to fieldSize - 1 bytes, and pads the field
// with zeros.
void WriteLegacyString(ByteRecordWriter& out, const std::string& text, std::size_t fieldSize);
