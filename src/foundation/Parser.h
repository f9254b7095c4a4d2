// The base of the program's small tokenizers, and the text operations (trimming,
// unquoting, escapes) used throughout the program. Tokenizers read bytes; text is
// UTF-8 and no byte above 0x7F has a meaning of its own.
#pragma once

#include <string>

class Parser {
 public:
  // Removes leading and trailing spaces, tabs, CR, LF and UTF-8 no-break spaces
  // (the pair C2 A0 only, never a lone A0 byte).
  static std::string Trim(const std::string& text);
  // Removes one pair of matching surrounding double or single quotes.
  static std::string TrimQuotes(const std::string& text);
  // The text with every occurrence of the character removed.
  static std::string Strip(const std::string& text, char c);
  // The text with every line feed removed; carriage returns stay.
  static std::string CRLF(const std::string& text);
  // Turns the escapes \n and \t into a line feed and a tab.
  static std::string EscapeCharacters(const std::string& text);
};
