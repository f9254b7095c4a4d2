#include "language/functions/AATime.h"

#include <cstdio>
#include <optional>

#include "foundation/text/NumberText.h"
#include "language/functions/ArgumentChain.h"
#include "language/functions/DateArguments.h"

namespace {
// The text after a leading integer and the one character that follows it
// (blanks before that character skipped); empty when there is no integer.
std::string AfterSeparator(const std::string& text) {
  std::string_view rest = NumberText::SkipSpace(text);
  std::size_t at = 0;
  if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) ++at;
  while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') ++at;
  rest = NumberText::SkipSpace(rest.substr(at));
  return rest.empty() ? std::string() : std::string(rest.substr(1));
}
}  // namespace

AATime::AATime(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("time", std::move(arguments)) {}

std::string AATime::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  DateTimeRec fields = DateArguments::DateOf(first, note, groups).GetDateTimeRec();
  AAExpression* hour = ArgumentChain::At(first, 1);
  if (hour == nullptr) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", fields.hour, fields.minute);
    return text;
  }
  const std::string hourText = hour->Value(note, groups);
  const auto hours = DateArguments::FieldNumber(hourText);
  if (hours) fields.hour = *hours;
  // With one text, the minute is read on after the hour's separator, so an
  // hour that does not read leaves no minute either.
  AAExpression* minute = ArgumentChain::At(first, 2);
  std::optional<int> minutes;
  if (minute != nullptr) {
    minutes = DateArguments::FieldNumber(minute->Value(note, groups));
  } else if (hours) {
    minutes = DateArguments::FieldNumber(AfterSeparator(hourText));
  }
  if (minutes) fields.minute = *minutes;
  return STime(fields).AsString();
}
