/*
 * Computes a date either from one argument read as a date or from separate numbers for year,
 * month, day and time, and gives it as text.
 */
#include "language/functions/AADate.h"

#include "language/functions/ArgumentChain.h"
#include "language/functions/DateArguments.h"
#include "language/parser/ResultKind.h"

namespace {
int NumberOf(AAExpression* argument, Node* note, AAExpression::Groups& groups) {
  // An absent argument counts as 0, so date(2024, 3) asks for day 0 of March, which is 29 February
  // 2024.
  return argument != nullptr ? argument->GetNum(note, groups) : 0;
}
}  // namespace

AADate::AADate(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("date", std::move(arguments)) {}

std::string AADate::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  if (ArgumentChain::Count(first) < 2) return DateArguments::DateOf(first, note, groups).AsString();
  const int year = NumberOf(first, note, groups);
  const int month = NumberOf(ArgumentChain::At(first, 1), note, groups);
  const int day = NumberOf(ArgumentChain::At(first, 2), note, groups);
  STime date(month, day, year);
  if (AAExpression* hour = ArgumentChain::At(first, 3)) {
    const int hours = hour->GetNum(note, groups);
    // An hour without a minute gives minute 0, the full hour.
    date = date.SetTime(hours, NumberOf(ArgumentChain::At(first, 4), note, groups));
  }
  return date.AsString();
}

int AADate::ResultType(Node* note) {
  return ResultKind::kDate;
}
