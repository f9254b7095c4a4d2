// Numbers in value texts. Reading takes the longest number at the start of the
// text (after white space) and ignores the rest; a text without such a number, or
// whose number does not fit the wanted kind, reads as 0. Writing gives the
// shortest text that reads back to the same number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class NumberText {
 public:
  // An optional sign and decimal digits.
  static std::int32_t ReadLong(std::string_view text);
  // An optional sign and decimal digits; a negative number does not fit.
  static std::uint32_t ReadUnsigned(std::string_view text);
  // Hexadecimal digits of either case, without sign or prefix.
  static std::uint32_t ReadHex(std::string_view text);
  // An optional sign, digits with at most one decimal point, and an optional
  // exponent ("e" or "E", optional sign, digits).
  static double ReadDouble(std::string_view text);

  static std::string Write(std::int64_t number);
  // Reads back as the same number, also as the text of a number attribute: a whole
  // number beyond 32 bits keeps an exponent ("2.147483648e+09").
  static std::string Write(double number);

  // An ASCII white-space byte.
  static bool IsSpace(char c);
  static std::string_view SkipSpace(std::string_view text);
};
