/*
 * Splits a comparison into shared evaluation and a small test for each operator. The base class
 * evaluates the operands and reduces numbers and texts to an ordering, which the subclass judges
 * in Holds; two dates go to HoldsForDates instead, because equality there means the same day. Only
 * AAEqual adds its own computing for truth values, sets and lists.
 */
#include "language/operators/AAComparison.h"

#include "foundation/text/SetList.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ResultKind.h"
#include "model/values/LogicalResult.h"

int AAComparison::Priority() const {
  return OperatorPriority::kComparison;
}

bool AAComparison::Truth(Node* note, Groups& groups) {
  return TruthByKind(note, groups);
}

bool AAComparison::Satisfied(Node* note, Groups& groups) {
  return SatisfiedByKind(note, groups);
}

std::optional<bool> AAComparison::KnownTruth(int kind, Node* note, Groups& groups) {
  // These are the kinds that the frame's ValueOfKind sends to ComputeString, and the two lists
  // must stay in step. Sets and lists go on to the frame, which leaves them to be read from their
  // text.
  switch (kind) {
    case ResultKind::kString:
    case ResultKind::kFile:
    case ResultKind::kAction:
    case ResultKind::kNone:
      return Holds(CompareTexts(note, groups));  // as ComputeString
    default:
      return AABinaryOperator::KnownTruth(kind, note, groups);
  }
}

// Fixed whatever the operands are. The frame relies on it to write a date comparison as a truth
// word; number operands still give "1" or "0".
int AAComparison::ResultType(Node* note) {
  return ResultKind::kTruth;
}

double AAComparison::Compute(Node* note, Groups& groups) {
  // The left operand gets its own statement because C++ does not fix the order in which the two
  // sides of <=> are evaluated, and evaluating an operand can append match groups. The date and
  // text comparisons do the same.
  const double left = Eval(Left(), note, groups);
  // With not-a-number on either side the ordering is unordered, for which "!=" holds and the other
  // five comparisons do not.
  return Holds(left <=> Eval(Right(), note, groups)) ? 1 : 0;
}

bool AAComparison::ComputeBoolean(Node* note, Groups& groups) {
  // Truth operands are compared by their texts here: "true" against the empty text is greater.
  return Holds(CompareTexts(note, groups));
}

std::int64_t AAComparison::ComputeDate(Node* note, Groups& groups) {
  const STime left = DateOf(Left(), note, groups);
  return HoldsForDates(left, DateOf(Right(), note, groups)) ? 1 : 0;
}

std::string AAComparison::ComputeString(Node* note, Groups& groups) {
  return Holds(CompareTexts(note, groups)) ? kTrue : kFalse;
}

std::strong_ordering AAComparison::CompareTexts(Node* note, Groups& groups) {
  const std::string left = ValueOf(Left(), note, groups);
  // Byte order: std::string compares its characters as unsigned.
  return left.compare(ValueOf(Right(), note, groups)) <=> 0;
}

AAEqual::AAEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AAComparison("==", std::move(left), std::move(right)) {}

// Compares truths instead of texts, so when the left operand is a truth value, a right one of
// another kind counts by whether it reads true, not by how it is written.
bool AAEqual::ComputeBoolean(Node* note, Groups& groups) {
  const bool left = EvalBoolean(Left(), note, groups);
  return left == EvalBoolean(Right(), note, groups);
}

std::string AAEqual::ComputeSet(Node* note, Groups& groups) {
  const SetList left(ValueOf(Left(), note, groups), ';');
  const SetList right(ValueOf(Right(), note, groups), ';');
  // Once the sizes agree, looking up the right items in the left set is enough, provided a set
  // holds an item once. "a;b" equals "b;a", while "a;b" against "a;c" fails at c.
  if (left.size() != right.size()) return kFalse;
  for (const std::string& item : right.GetList()) {
    if (!left.Has(item)) return kFalse;
  }
  return kTrue;
}

std::string AAEqual::ComputeList(Node* note, Groups& groups) {
  // Lists compare as whole texts, so order counts: "a;b" and "b;a" differ.
  return ComputeString(note, groups);
}

bool AAEqual::Holds(std::partial_ordering order) const {
  return order == 0;
}

bool AAEqual::HoldsForDates(const STime& left, const STime& right) const {
  return left.SameDayAs(right);
}

AANotEqual::AANotEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AAComparison("!=", std::move(left), std::move(right)) {}

bool AANotEqual::Holds(std::partial_ordering order) const {
  return order != 0;
}

bool AANotEqual::HoldsForDates(const STime& left, const STime& right) const {
  return !left.SameDayAs(right);
}

AALess::AALess(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AAComparison("<", std::move(left), std::move(right)) {}

bool AALess::Holds(std::partial_ordering order) const {
  return order < 0;
}

bool AALess::HoldsForDates(const STime& left, const STime& right) const {
  // A left date that is never is refused before the order is asked, so it is not less than
  // anything.
  return !left.IsNever() && left < right;
}

AALessEqual::AALessEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AAComparison("<=", std::move(left), std::move(right)) {}

bool AALessEqual::Holds(std::partial_ordering order) const {
  return order <= 0;
}

bool AALessEqual::HoldsForDates(const STime& left, const STime& right) const {
  // Tested before the order so that the time of day cannot matter within one day: 18:00 against
  // 09:00 of the same day still satisfies "<=".
  if (left.SameDayAs(right)) return true;
  return !left.IsNever() && left < right;
}

AAGreater::AAGreater(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AAComparison(">", std::move(left), std::move(right)) {}

bool AAGreater::Holds(std::partial_ordering order) const {
  return order > 0;
}

bool AAGreater::HoldsForDates(const STime& left, const STime& right) const {
  // There is no same-day test here: unless the left date is never, the order of the two values
  // alone decides.
  return left.IsNever() || left > right;
}

AAGreaterEqual::AAGreaterEqual(std::unique_ptr<AAExpression> left,
                               std::unique_ptr<AAExpression> right)
    : AAComparison(">=", std::move(left), std::move(right)) {}

bool AAGreaterEqual::Holds(std::partial_ordering order) const {
  // Not the opposite of "<" for numbers: with not-a-number both are false.
  return order >= 0;
}

bool AAGreaterEqual::HoldsForDates(const STime& left, const STime& right) const {
  if (left.SameDayAs(right)) return true;
  return !left.IsNever() && left > right;
}
