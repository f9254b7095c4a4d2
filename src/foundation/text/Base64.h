// Base64 as documents carry pictures and compiled scripts: the standard alphabet
// and "=" padding, lines of 76 characters each ended by a carriage return, and a
// carriage return after the last line. Decoding skips every character outside
// the alphabet (line ends, blanks, padding, anything else) and never fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Base64 {
 public:
  using Block = std::vector<std::uint8_t>;

  // The 64 characters of the alphabet in order.
  static const char Table[65];

  static void Encode(std::ostream& out, const void* bytes, std::size_t length);
  // The whole block; Failure 'asrt' for a missing block.
  static void Encode(std::ostream& out, const Block* block);
  static std::string Encode(const Block& block);
  // The bytes of the text.
  static std::string Encode(const std::string& text);

  // A block holding exactly the text's bytes (no decoding).
  static Block ToHandle(const std::string& text);
  // The bytes the text decodes to.
  static Block DecodeToHandle(const std::string& text);
};

// Decodes one character at a time; bits left over at the end (fewer than 8) are
// dropped.
class Base64Decoder {
 public:
  void operator()(char c);

  const Base64::Block& Output() const { return output_; }
  // The decode-table entry of the last character: 0-63 for the alphabet, -1 for
  // padding, -2 for anything else.
  int LastValue() const { return lastValue_; }

 private:
  static const std::int8_t* DecodeTable();

  int lastValue_ = 0;
  std::uint32_t accumulator_ = 0;
  std::uint16_t bitCount_ = 0;
  Base64::Block output_;
};
