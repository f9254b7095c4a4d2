#include "language/operators/AAReplace.h"

#include <stdexcept>

#include "language/parser/ResultKind.h"

AAReplace::AAReplace(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("replace", std::move(arguments), ResultKind::kString) {}

std::string AAReplace::Apply(Node* note, Groups& groups) {
  AAExpression* replacement = Argument(1);
  if (replacement == nullptr) return {};
  const std::string text = Operand(note, groups);
  const std::string pattern = Right()->Value(note, groups);
  const std::string format = replacement->Value(note, groups);
  // Every operand is known before the pattern is compiled: evaluating one could
  // reach this node again with another pattern.
  const boost::regex& expression = compiled_.Required(pattern, true);
  try {
    return boost::regex_replace(text, expression, format);
  } catch (const std::runtime_error& failure) {
    throw CompiledPattern::SearchFailure(failure);
  }
}
