// The text rules shared by the preference kinds and the font map: escaping
// values for the XML form, and the line reader of the older line form, which
// cuts lines to a limit and drops the blank that follows each key.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

class PreferenceText {
 public:
  // "<", ">" and "&" as "&lt;", "&gt;" and "&amp;"; all else passes, quotes
  // included. So that the file always reads back: a carriage return becomes
  // "&#13;" (XML would read it as a line feed), other control characters except
  // tab and line feed are dropped, and bytes that are not UTF-8 become U+FFFD.
  static std::string ToUnicode(const std::string& text);

  // The rest of the current line without its line end, cut to at most limit
  // bytes on a character boundary; the whole line is consumed.
  static std::string ReadLine(std::istream& in, std::size_t limit);
  // The text without its first character (one UTF-8 sequence).
  static std::string DropFirstCharacter(const std::string& text);
  // The longest start of text of at most limit bytes that ends on a character
  // boundary.
  static std::string CutToLimit(const std::string& text, std::size_t limit);
  // A decimal number in [low, high] from the stream, blanks first skipped; false,
  // with value unchanged, when there is none or it is out of range.
  static bool ReadNumber(std::istream& in, long long low, long long high, long long& value);
};
