#include "language/operators/AAReplace.h"

#include <exception>

#include "language/parser/ResultKind.h"

AAReplace::AAReplace(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("replace", std::move(arguments), ResultKind::kString) {}

std::string AAReplace::Apply(Node* note, Groups& groups) {
  AAExpression* replacement = Argument(1);
  if (replacement == nullptr) return {};
  const std::string text = Operand(note, groups);
  const boost::regex* expression = compiled_.For(Right()->Value(note, groups), true);
  const std::string format = replacement->Value(note, groups);
  if (expression == nullptr) return {};
  try {
    return boost::regex_replace(text, *expression, format);
  } catch (const std::exception&) {
    // A search grown too complex for the library: no text rather than a part.
    return {};
  }
}
