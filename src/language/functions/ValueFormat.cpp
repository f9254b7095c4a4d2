#include "language/functions/ValueFormat.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/text/ArgList.h"
#include "foundation/text/Parser.h"
#include "foundation/time/STime.h"
#include "language/functions/ColorText.h"

std::string ValueFormat::Fixed(double number, int decimals, int width) {
  if (decimals < 0) decimals = 6;
  decimals = std::min(decimals, kMaxDecimals);
  width = std::clamp(width, 0, kMaxWidth);
  const int size = std::snprintf(nullptr, 0, "%*.*f", width, decimals, number);
  if (size < 0) return {};
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, number);
  return std::string(text.data(), static_cast<std::size_t>(size));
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
