/*
 * Writes values as text for the formatting functions, leaving the reading of numbers, colours,
 * dates and lists to their own classes. Number reads its text and goes on to Fixed, so both follow
 * the same limits.
 */
#include "language/functions/ValueFormat.h"

#include <algorithm>

#include "foundation/text/ArgList.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Parser.h"
#include "foundation/time/STime.h"
#include "language/functions/ColorText.h"

std::string ValueFormat::Fixed(double number, int decimals, int width) {
  if (decimals < 0) decimals = 6;
  std::string text = NumberText::Fixed(number, std::min(decimals, kMaxDecimals));
  // Clamping also removes negative widths, which the conversion to size_t below would turn into
  // huge ones. The width counts bytes: 3.14159 with 2 decimals and width 8 becomes four spaces and
  // "3.14".
  width = std::clamp(width, 0, kMaxWidth);
  if (text.size() < std::size_t(width)) text.insert(0, std::size_t(width) - text.size(), ' ');
  return text;
}

std::string ValueFormat::Number(const std::string& text, int decimals, int width) {
  return Fixed(NumberText::ReadDouble(text), decimals, width);
}

std::string ValueFormat::Color(const Node* note, const std::string& text) {
  return ColorText::Write(ColorText::Translate(note, text));
}

std::string ValueFormat::Date(const STime& date, const std::string& format) {
  return date.AsExportString(format);
}

std::string ValueFormat::Joined(const std::string& list, const std::string& separator) {
  return ArgList(list, ';', false).ToString(separator);
}

// Only the four surrounding texts have their escapes turned into characters; the items go in as
// they are. The list "a;b" with "<", "[", "]" and ">" gives "<[a][b]>", and a list without items
// gives "<>".
std::string ValueFormat::Wrapped(const std::string& list, const std::string& start,
                                 const std::string& prefix, const std::string& suffix,
                                 const std::string& end) {
  const std::string before = Parser::EscapeCharacters(prefix);
  const std::string after = Parser::EscapeCharacters(suffix);
  std::string result = Parser::EscapeCharacters(start);
  const ArgList items(list, ';', false);
  for (const std::string& item : items.GetList()) {
    result += before + item + after;
  }
  return result + Parser::EscapeCharacters(end);
}
