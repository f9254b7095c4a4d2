/*
 * Measures how far one date lies after another: AADays::Value evaluates both dates and cuts the
 * result, and AAMinutes only swaps the unit by overriding Distance.
 */
#include "language/functions/AADays.h"

#include <cmath>
#include <cstdint>

#include "foundation/text/NumberText.h"
#include "language/functions/ArgumentChain.h"

AADays::AADays(std::unique_ptr<AAExpression> arguments) : AADays("days", std::move(arguments)) {}

AADays::AADays(const std::string& name, std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator(name, std::move(arguments)) {}

std::string AADays::Value(Node* note, Groups& groups) {
  AAExpression* from = GetArgument();
  AAExpression* to = ArgumentChain::At(from, 1);
  if (to == nullptr) return {};
  const STime start = from->GetDate(note, groups);
  const double distance = Distance(start, to->GetDate(note, groups));
  // Cut toward zero on both sides: 1.9 gives 1 and -1.9 gives -1, where rounding down would give
  // -2.
  return NumberText::Write(static_cast<std::int64_t>(std::trunc(distance)));
}

double AADays::Distance(const STime& from, const STime& to) const {
  return to.DaysSince(from);
}

AAMinutes::AAMinutes(std::unique_ptr<AAExpression> arguments)
    : AADays("minutes", std::move(arguments)) {}

double AAMinutes::Distance(const STime& from, const STime& to) const {
  return to.MinutesSince(from);
}
