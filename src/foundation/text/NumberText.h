// Numbers as text, the one place where they are read and written. Reading takes
// the longest number at the start of the text (after white space) and ignores the
// rest; a text without such a number, or whose number does not fit the wanted
// kind, reads as 0.
//
// A floating-point number has three written forms: stored (what a document
// keeps and what expressions read from a note: every bit), display (what a
// value shows: ten significant digits) and
// computed (what the expression language, aggregates and exports produce, and
// what goes to a peer or a file: fifteen significant digits, so no binary noise
// such as 0.30000000000000004 reaches a reader). In every form negative zero is
// "0", not-a-number is "nan" and the infinities are "inf" and "-inf".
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
  static std::string WriteUnsigned(std::uint64_t number);
  // The shortest text that reads back to the same number, also as the text of a
  // number attribute: a whole number beyond 32 bits keeps an exponent
  // ("2.147483648e+09").
  static std::string Stored(double number);
  // Ten significant digits, trailing zeros dropped; fixed notation for decimal
  // exponents from -4 to 9, otherwise an exponent ("1e+10", "1e-05").
  static std::string Display(double number);
  // Fifteen significant digits, trailing zeros dropped; fixed notation while the
  // whole part has at most fifteen digits and the number is at least 0.0001,
  // otherwise an exponent ("1e+16", "1e-07").
  static std::string Computed(double number);
  // Exactly that many digits (0 or more) after the point, rounded to nearest.
  static std::string Fixed(double number, int decimals);

  static std::string_view SkipSpace(std::string_view text);
};
