/*
 * Evaluates two chained arguments and writes their remainder, giving "0" before a zero divisor can
 * reach the division.
 */
#include "language/functions/AAMod.h"

#include <cstdint>

#include "foundation/text/NumberText.h"

AAMod::AAMod(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("%", std::move(arguments)) {}

std::string AAMod::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  AAExpression* second = first != nullptr ? first->GetNextArgument() : nullptr;
  if (second == nullptr) return "0";
  // With both operands held in 64 bits, -2147483648 % -1 gives 0, where 32-bit ones would
  // overflow.
  const std::int64_t x = first->GetNum(note, groups);
  const std::int64_t y = second->GetNum(note, groups);
  if (y == 0) return "0";
  return NumberText::Write(x % y);
}
