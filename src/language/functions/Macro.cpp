/*
 * Expands a macro in one pass from left to right; inserted arguments are not scanned again, so a
 * "$1" inside an argument stays as it is.
 */
#include "language/functions/Macro.h"

#include <utility>

#include "foundation/text/Parser.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsEscapable(char c) {
  return c == '$' || c == '"' || c == '\'' || c == '\\';
}

}  // namespace

Macro::Macro(std::string text) : text_(std::move(text)) {}

std::string Macro::Do(const ArgList& arguments) {
  std::string out;
  std::size_t at = 0;
  while (at < text_.size()) {
    const char c = text_[at];
    const bool hasNext = at + 1 < text_.size();
    if (c == '$' && hasNext && IsDigit(text_[at + 1])) {
      ++at;
      AppendReference(out, at, arguments);
    } else if ((c == '$' && hasNext) || (c == '\\' && hasNext && IsEscapable(text_[at + 1]))) {
      // A "$" before anything but a digit is copied together with its follower, so in "$$1" the
      // second "$" starts no reference. After a backslash only the follower is copied: "\$1" gives
      // "$1".
      if (c == '$') out += c;
      out += text_[at + 1];
      at += 2;
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

std::string Macro::TrimQuotes(const std::string& text) {
  return Parser::TrimQuotes(text);
}

void Macro::AppendReference(std::string& out, std::size_t& at, const ArgList& arguments) {
  std::size_t number = text_[at++] - '0';
  // At most two digits are read: "$123" is argument 12 followed by "3".
  if (at < text_.size() && IsDigit(text_[at])) number = number * 10 + (text_[at++] - '0');
  if (number < arguments.size()) {
    out += TrimQuotes(arguments.at(static_cast<int>(number)));
  } else if (number > 5 || (at < text_.size() && text_[at] == '.')) {
    // The "." rule keeps prices whole: without an argument 3, "$3.50" stays "$3.50".
    out += "$" + std::to_string(number);
  }
}
