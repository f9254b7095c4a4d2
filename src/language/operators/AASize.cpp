/*
 * Measures the operand according to its kind, which is asked first so that kinds without a size
 * are answered without evaluating the operand.
 */
#include "language/operators/AASize.h"

#include "foundation/text/ArgList.h"
#include "foundation/text/NumberText.h"
#include "language/parser/ResultKind.h"

AASize::AASize(std::unique_ptr<AAExpression> operand) : AAUnaryDot("size", std::move(operand)) {}

std::string AASize::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return "0";
  switch (operand->ResultType(note)) {
    case ResultKind::kString:
    case ResultKind::kFile:
    case ResultKind::kURL:
      // The count is in bytes, so a character stored in several bytes counts more than once.
      return NumberText::Write(std::int64_t(operand->Value(note, groups).size()));
    case ResultKind::kSet:
    case ResultKind::kList:
      // The text is parsed into items, not measured: "ab;c" gives 2.
      return NumberText::Write(std::int64_t(ArgList(operand->Value(note, groups), ';').size()));
    default:
      return "0";
  }
}

int AASize::ResultType(Node* note) {
  return ResultKind::kNumber;
}

bool AASize::IsValid() const {
  const AAExpression* operand = Argument();
  return operand != nullptr && operand->IsValid();
}
