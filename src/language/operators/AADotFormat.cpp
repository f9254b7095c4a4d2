/*
 * Writes the left operand through ValueFormat in the way its kind calls for. Apply passes the
 * operand's result type to FormatByKind, with the Format methods here as the handlers for the
 * kinds, and falls back to the plain text when that yields nothing. AAPrecision is separate and
 * formats numbers alone.
 */
#include "language/operators/AADotFormat.h"

#include "language/functions/ArgumentChain.h"
#include "language/parser/ResultKind.h"
#include "language/functions/ValueFormat.h"

AADotFormat::AADotFormat(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("format", std::move(arguments), ResultKind::kString) {}

std::string AADotFormat::Apply(Node* note, Groups& groups) {
  std::optional<std::string> text = FormatByKind(Left()->ResultType(note), note, groups);
  return text ? *std::move(text) : Operand(note, groups);
}

std::string AADotFormat::FormatSet(Node* note, Groups& groups) {
  const std::string list = Operand(note, groups);
  // The wrapped form needs all four arguments, and they are dereferenced below without a test.
  // With three, the list is still joined by the first.
  if (ArgumentChain::Count(Right()) < 4) {
    return ValueFormat::Joined(list, Right()->Value(note, groups));
  }
  // Separate statements keep the arguments evaluated in written order.
  const std::string start = Argument(0)->Value(note, groups);
  const std::string prefix = Argument(1)->Value(note, groups);
  const std::string suffix = Argument(2)->Value(note, groups);
  return ValueFormat::Wrapped(list, start, prefix, suffix, Argument(3)->Value(note, groups));
}

std::string AADotFormat::FormatNumber(Node* note, Groups& groups) {
  const std::string number = Operand(note, groups);
  const int decimals = Argument(0)->GetNum(note, groups);
  // The width is optional: without a second argument it is 0.
  AAExpression* width = Argument(1);
  return ValueFormat::Number(number, decimals,
                             width != nullptr ? width->GetNum(note, groups) : 0);
}

std::string AADotFormat::FormatDate(Node* note, Groups& groups) {
  // Takes the date itself, not the operand's text.
  const STime date = Left()->GetDate(note, groups);
  return ValueFormat::Date(date, Right()->Value(note, groups));
}

std::string AADotFormat::FormatColor(Node* note, Groups& groups) {
  return ValueFormat::Color(note, Operand(note, groups));
}

AAPrecision::AAPrecision(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("precision", std::move(arguments), ResultKind::kNumber) {}

std::string AAPrecision::Apply(Node* note, Groups& groups) {
  if (Left()->ResultType(note) != ResultKind::kNumber) return "0";
  const std::string number = Operand(note, groups);
  return ValueFormat::Number(number, Right()->GetNum(note, groups));
}

// Given by Value while the node is invalid, so that a missing operand still yields a number text.
std::string AAPrecision::Missing() const {
  return "0";
}
