/*
 * Computes the dot-operators that take no argument. Each reads the operand's kind or value and
 * reports a fixed kind of its own, which is what the surrounding operators go by, while the shared
 * base sets how tightly they bind. Lists are handled as text: parsed at ";", changed and joined
 * again.
 */
#include "language/operators/AAUnaryDot.h"

#include <algorithm>

#include "foundation/text/ArgList.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ResultKind.h"
#include "language/functions/TextCut.h"

namespace {
bool IsListKind(int kind) {
  return kind == ResultKind::kSet || kind == ResultKind::kList;
}

std::string ReversedList(const std::string& text) {
  ArgList::Items items = ArgList(text, ';', false).GetList();
  std::reverse(items.begin(), items.end());
  ArgList reversed;
  for (const std::string& item : items) reversed.push_back(item);
  return reversed.ToString(";");
}
}  // namespace

AAUnaryDot::AAUnaryDot(const std::string& name, std::unique_ptr<AAExpression> operand)
    : AAUnaryOperator(name, std::move(operand)) {}

int AAUnaryDot::Priority() const {
  return OperatorPriority::kDotOperator;
}

AAToNumber::AAToNumber(std::unique_ptr<AAExpression> operand)
    : AAUnaryDot("toNumber", std::move(operand)) {}

// The text is not parsed or checked: "abc" stays "abc". Just the reported kind makes it a number
// to others.
std::string AAToNumber::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  return operand != nullptr ? operand->Value(note, groups) : "0";
}

int AAToNumber::ResultType(Node* note) {
  return ResultKind::kNumber;
}

AAEmpty::AAEmpty(std::unique_ptr<AAExpression> operand) : AAUnaryDot("empty", std::move(operand)) {}

std::string AAEmpty::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return kFalse;
  // The kind decides what empty means, and the value is evaluated only for kinds that can be
  // empty.
  const int kind = operand->ResultType(note);
  if (kind == ResultKind::kString) return operand->Value(note, groups).empty() ? kTrue : kFalse;
  if (IsListKind(kind)) {
    return ArgList(operand->Value(note, groups), ';', false).empty() ? kTrue : kFalse;
  }
  return kFalse;
}

int AAEmpty::ResultType(Node* note) {
  return ResultKind::kTruth;
}

AAReverse::AAReverse(std::unique_ptr<AAExpression> operand)
    : AAUnaryDot("reverse", std::move(operand)) {}

std::string AAReverse::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return {};
  const int kind = operand->ResultType(note);
  const std::string text = operand->Value(note, groups);
  if (kind == ResultKind::kString) return TextCut::Reversed(text);
  // A value without a kind is taken as a list as soon as it holds a separator: "ab;c" gives
  // "c;ab", where a string would give "c;ba".
  if (kind == ResultKind::kNone && text.find(';') == std::string::npos) {
    return TextCut::Reversed(text);
  }
  return ReversedList(text);
}

// The kind is list even when the characters of a string were reversed.
int AAReverse::ResultType(Node* note) {
  return ResultKind::kList;
}
