/*
 * Evaluates the chained text, start and length, then leaves the cut to TextCut.
 */
#include "language/functions/AASubstring.h"

#include <algorithm>

#include "language/functions/ArgumentChain.h"
#include "language/functions/TextCut.h"

AASubstring::AASubstring(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("substr", std::move(arguments)) {}

std::string AASubstring::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return {};
  const std::string text = operand->Value(note, groups);
  AAExpression* start = ArgumentChain::At(operand, 1);
  AAExpression* length = ArgumentChain::At(operand, 2);
  // Raised to 0 before the cast below, since a negative int would become a huge std::size_t.
  const int from = start != nullptr ? std::max(start->GetNum(note, groups), 0) : 0;
  // The text's full size reaches its end from any start.
  const std::size_t count =
      length != nullptr ? std::size_t(std::max(length->GetNum(note, groups), 0)) : text.size();
  return TextCut::Bytes(text, std::size_t(from), count);
}
