/*
 * Negates the argument's truth, asking it for its truth form and then treating a text that starts
 * with a digit as a number. Value is the truth case of Get.
 */
#include "language/operators/AANot.h"

#include "foundation/text/NumberText.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ResultKind.h"
#include "model/values/LogicalResult.h"

AANot::AANot(std::unique_ptr<AAExpression> argument) : AAUnaryOperator("!", std::move(argument)) {}

std::string AANot::Value(Node* note, Groups& groups) {
  return Get(note, ResultKind::kTruth, groups);
}

std::string AANot::Get(Node* note, int kind, Groups& groups) {
  if (kind != ResultKind::kTruth) return kFalse;
  AAExpression* argument = GetArgument();
  const std::string text = argument != nullptr ? argument->Get(note, kind, groups) : "";
  if (LogicalResult(text).IsFalse()) return kTrue;
  // front() needs a character, so the test above must come first to take the empty text. A text
  // starting with anything but a digit counts as true here.
  if (text.front() < '0' || text.front() > '9') return kFalse;
  return NumberText::ReadDouble(text) == 0 ? kTrue : kFalse;
}

int AANot::Priority() const {
  return OperatorPriority::kNot;
}

int AANot::ResultType(Node* note) {
  return ResultKind::kTruth;
}
