/*
 * Tests whether a value lies between two bounds, letting the value's own kind decide how all three
 * are read and compared. The arguments form a chain that is walked from the first one.
 */
#include "language/functions/AABetween.h"

#include "language/parser/ResultKind.h"
#include "model/notes/Node.h"

namespace {
template <typename T>
bool Within(const T& value, const T& low, const T& high, bool highIncluded) {
  // Needs only the < operator of T. With bounds 1 and 5, the value 1 is in; 5 is in only when
  // highIncluded is set, because !(5 < 5) holds.
  return !(value < low) && (value < high || (highIncluded && !(high < value)));
}
}  // namespace

AABetween::AABetween(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("between", std::move(arguments)) {}

std::string AABetween::Value(Node* note, Groups& groups) {
  AAExpression* value = GetArgument();
  AAExpression* low = value != nullptr ? value->GetNextArgument() : nullptr;
  AAExpression* high = low != nullptr ? low->GetNextArgument() : nullptr;
  // Each step of the chain is guarded by the one before, so a non-null high proves that value and
  // low exist too.
  if (note == nullptr || note->IsHidden() || note->IsRoot() || high == nullptr) return {};
  bool within;
  switch (value->ResultType(note)) {
    case ResultKind::kNumber:
      within = Within(value->GetNum(note, groups), low->GetNum(note, groups),
                      high->GetNum(note, groups), false);
      break;
    case ResultKind::kDate:
      within = Within(value->GetDate(note, groups), low->GetDate(note, groups),
                      high->GetDate(note, groups), true);
      break;
    default:
      // Texts compare character by character, so "10" comes before "9".
      within = Within(value->Value(note, groups), low->Value(note, groups),
                      high->Value(note, groups), false);
  }
  return within ? kTrue : kFalse;
}

int AABetween::ResultType(Node* note) {
  return ResultKind::kTruth;
}
