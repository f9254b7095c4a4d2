/*
 * Turns what a date function is given into values: an argument expression into a date, and a text
 * into a calendar field.
 */
#include "language/functions/DateArguments.h"

#include <cstdint>

#include "foundation/text/NumberText.h"

STime DateArguments::DateOf(AAExpression* argument, Node* note, AAExpression::Groups& groups) {
  return argument != nullptr ? argument->GetDate(note, groups) : STime(std::int64_t{0});
}

std::optional<int> DateArguments::FieldNumber(const std::string& text) {
  const std::string_view rest = NumberText::SkipSpace(text);
  std::size_t at = 0;
  if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) ++at;
  const std::size_t digitsStart = at;
  long value = 0;
  for (; at < rest.size() && rest[at] >= '0' && rest[at] <= '9'; ++at) {
    value = value * 10 + (rest[at] - '0');
    // Stopping here keeps a long run of digits from overflowing value. 32768 itself must pass,
    // since the sign is applied later: "-32768" fits, while "32768" is refused by the range check
    // below.
    if (value > 32768) return std::nullopt;
  }
  if (at == digitsStart) return std::nullopt;
  if (rest.front() == '-') value = -value;
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int>(value);
}
