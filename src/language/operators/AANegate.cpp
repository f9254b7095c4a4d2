/*
 * Negates by kind: Value asks the argument for its kind and passes that to Get, which picks
 * between a truth and an arithmetic negation. A caller may also ask Get for a kind directly.
 */
#include "language/operators/AANegate.h"

#include "foundation/text/NumberText.h"
#include "language/parser/ResultKind.h"

AANegate::AANegate(std::unique_ptr<AAExpression> argument)
    : AAUnaryOperator("-", std::move(argument)) {}

std::string AANegate::Value(Node* note, Groups& groups) {
  AAExpression* argument = GetArgument();
  const int kind = argument != nullptr ? argument->ResultType(note) : ResultKind::kNone;
  return Get(note, kind, groups);
}

std::string AANegate::Get(Node* note, int kind, Groups& groups) {
  AAExpression* argument = GetArgument();
  switch (kind) {
    case ResultKind::kTruth:
      // A missing argument counts as false, so its negation is true.
      return argument == nullptr || argument->Get(note, kind, groups).empty() ? kTrue : kFalse;
    case ResultKind::kString:
    case ResultKind::kNumber:
    case ResultKind::kUnsigned: {
      // The plain value is read whatever the requested kind, so the text "12" gives -12.
      const std::string text = argument != nullptr ? argument->Value(note, groups) : "";
      return NumberText::Computed(-NumberText::ReadDouble(text));
    }
    default:
      return kFalse;
  }
}
