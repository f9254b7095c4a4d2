/*
 * Evaluates a node with two operands by settling one kind for both and then calling the Compute
 * method that belongs to that kind. Value, TruthByKind and SatisfiedByKind start from
 * ArgumentType; the two truth readers ask KnownTruth first and build a text only when it has no
 * answer. Validity is cached in valid_ and refreshed when an operand is set or taken, so an
 * operand should be complete before it is attached.
 */
#include "language/operators/AABinaryOperator.h"

#include <cmath>

#include "foundation/text/NumberText.h"
#include "foundation/text/Parser.h"
#include "language/parser/ResultKind.h"
#include "model/values/LogicalResult.h"

namespace {
// The kind two operand kinds are computed as; the left operand wins for dates,
// sets and lists, and a number meeting a string is a string.
int KindOfOperands(int a, int b) {
  // The order of these tests is the rule. Truth on the left wins over every other kind, while
  // truth on the right wins only over none and numbers: a string, date, set or list on the left
  // keeps its own kind.
  if (a == b) return a;
  if (a == ResultKind::kTruth) return a;
  if (a == ResultKind::kNone && b == ResultKind::kTruth) return b;
  if (a == ResultKind::kDate || a == ResultKind::kSet || a == ResultKind::kList) return a;
  // Two numeric kinds take the left one. A number before a date, set or list has no common kind
  // and ends as kNone, which ValueOfKind computes as strings; a date before a number has already
  // been settled as a date above.
  if (ResultKind::IsNumber(a)) {
    if (ResultKind::IsNumber(b) || b == ResultKind::kNone) return a;
    if (b == ResultKind::kTruth) return b;
    return b == ResultKind::kString ? b : ResultKind::kNone;
  }
  if (ResultKind::IsNumber(b)) {
    if (a == ResultKind::kNone) return b;
    return a == ResultKind::kString ? a : ResultKind::kNone;
  }
  if (a == ResultKind::kString && (b == ResultKind::kTruth || b == ResultKind::kDate ||
                                   b == ResultKind::kSet || b == ResultKind::kList)) {
    return a;
  }
  // None gives way to the other side. Unlike kinds that no rule above pairs, such as a file and an
  // action, end as kNone.
  if (a == ResultKind::kNone) return b;
  if (b == ResultKind::kNone) return a;
  return ResultKind::kNone;
}
}  // namespace

AABinaryOperator::AABinaryOperator(const std::string& text, std::unique_ptr<AAExpression> left,
                                   std::unique_ptr<AAExpression> right)
    : AAExpression(text), left_(std::move(left)), right_(std::move(right)) {
  // A dot-operator passes a null left operand, so its node starts invalid and becomes valid at the
  // earliest with SetLeft.
  Revalidate();
}

std::string AABinaryOperator::Value(Node* note, Groups& groups) {
  return ValueOfKind(ArgumentType(note), note, groups);
}

std::string AABinaryOperator::ValueOfKind(int kind, Node* note, Groups& groups) {
  switch (kind) {
    case ResultKind::kNumber:
    case ResultKind::kUnsigned:
      return NumberText::Computed(Compute(note, groups));
    case ResultKind::kString:
    case ResultKind::kFile:
    case ResultKind::kAction:
    case ResultKind::kNone:
      return ComputeString(note, groups);
    case ResultKind::kTruth:
      return ComputeBoolean(note, groups) ? kTrue : kFalse;
    case ResultKind::kDate: {
      const std::int64_t date = ComputeDate(note, groups);
      // Date operands do not always give a date: a comparison of two dates returns 1 or 0 and has
      // a truth result, so it is written as a truth word. Otherwise the number itself is written,
      // be it seconds or a count of days.
      if (ResultType(note) == ResultKind::kTruth) return date != 0 ? kTrue : kFalse;
      return NumberText::Write(date);
    }
    case ResultKind::kSet:
      return ComputeSet(note, groups);
    case ResultKind::kList:
      return ComputeList(note, groups);
    default:
      return {};
  }
}

bool AABinaryOperator::OperandsReadStoredValuesOnly(Node* note,
                                                    std::vector<const Attribute*>& read) {
  // A further argument chained to this node rules the answer out, since only the two operands are
  // examined here. The right operand is not asked once the left one says no, so the contents of
  // read are complete only when the result is true.
  return left_ != nullptr && right_ != nullptr && GetNextArgument() == nullptr &&
         left_->ReadsStoredValuesOnly(note, read) && right_->ReadsStoredValuesOnly(note, read);
}

AAExpression* AABinaryOperator::Left() {
  return left_.get();
}

AAExpression* AABinaryOperator::Right() {
  return right_.get();
}

void AABinaryOperator::SetLeft(std::unique_ptr<AAExpression> left) {
  left_ = std::move(left);
  Revalidate();
}

void AABinaryOperator::SetRight(std::unique_ptr<AAExpression> right) {
  right_ = std::move(right);
  Revalidate();
}

// The caller becomes the owner of the right operand. The node stays invalid, with kNone as its
// ArgumentType, until SetRight gives it a valid one again.
std::unique_ptr<AAExpression> AABinaryOperator::TakeRight() {
  std::unique_ptr<AAExpression> right = std::move(right_);
  Revalidate();
  return right;
}

bool AABinaryOperator::IsValid() const {
  return valid_;
}

// Must follow every change to left_ or right_. It asks just the two direct operands, and a null
// one makes the node invalid without being dereferenced.
void AABinaryOperator::Revalidate() {
  valid_ = left_ && right_ && left_->IsValid() && right_->IsValid();
}

int AABinaryOperator::GetNum(Node* note, Groups& groups) {
  const double number = std::trunc(Compute(note, groups));
  // Not-a-number has to be caught first: it fails both range tests below and would reach the cast,
  // which is undefined for it.
  if (std::isnan(number)) return 0;
  if (number <= INT32_MIN) return INT32_MIN;
  if (number >= INT32_MAX) return INT32_MAX;
  return static_cast<int>(number);
}

// The kind of the operands, not of the result: for two compared dates this is kDate while
// ResultType is kTruth.
int AABinaryOperator::ExpressionType(Node* note) {
  return ArgumentType(note);
}

int AABinaryOperator::ArgumentType(Node* note) {
  // Also guards the dereferences below, since valid_ is true only when both operands exist.
  if (!IsValid()) return ResultKind::kNone;
  return KindOfOperands(left_->ResultType(note), right_->ResultType(note));
}

std::optional<bool> AABinaryOperator::KnownTruth(int kind, Node* note, Groups& groups) {
  switch (kind) {
    case ResultKind::kNumber:
    case ResultKind::kUnsigned:
      // "0" is the only number text that reads false; not-a-number reads true.
      return !(Compute(note, groups) == 0);
    case ResultKind::kTruth:
      return ComputeBoolean(note, groups);
    case ResultKind::kDate:
      // Written as a truth word or a number: false for 0 alone.
      return ComputeDate(note, groups) != 0;
    default:
      // Means undecided, not false: the caller must go on to the text.
      return std::nullopt;
  }
}

bool AABinaryOperator::TruthByKind(Node* note, Groups& groups) {
  const int kind = ArgumentType(note);
  // The kind is settled once and passed to both steps, so the operands' result types are not
  // worked out again for the text.
  if (const std::optional<bool> truth = KnownTruth(kind, note, groups)) return *truth;
  return LogicalResult(ValueOfKind(kind, note, groups)).IsTrue();
}

bool AABinaryOperator::SatisfiedByKind(Node* note, Groups& groups) {
  const int kind = ArgumentType(note);
  if (const std::optional<bool> truth = KnownTruth(kind, note, groups)) return *truth;
  // Differs from TruthByKind in this step alone: the text passes through TrimQuotes before it is
  // read. This is why KnownTruth may answer only for kinds whose text is never quoted.
  return LogicalResult::IsTrueText(Parser::TrimQuotes(ValueOfKind(kind, note, groups)));
}

double AABinaryOperator::Eval(AAExpression* operand, Node* note, Groups& groups) {
  return operand != nullptr ? operand->Number(note, groups) : 0;
}

bool AABinaryOperator::EvalBoolean(AAExpression* operand, Node* note, Groups& groups) {
  return operand != nullptr && operand->Truth(note, groups);
}

double AABinaryOperator::Compute(Node* note, Groups& groups) {
  return 0;
}

bool AABinaryOperator::ComputeBoolean(Node* note, Groups& groups) {
  return false;
}

std::int64_t AABinaryOperator::ComputeDate(Node* note, Groups& groups) {
  return 0;
}

std::string AABinaryOperator::ComputeSet(Node* note, Groups& groups) {
  return {};
}

std::string AABinaryOperator::ComputeList(Node* note, Groups& groups) {
  return {};
}

std::string AABinaryOperator::ComputeString(Node* note, Groups& groups) {
  return ValueOf(left_.get(), note, groups) + ValueOf(right_.get(), note, groups);
}

std::string AABinaryOperator::ValueOf(AAExpression* operand, Node* note, Groups& groups) {
  return operand != nullptr ? operand->Value(note, groups) : std::string();
}

STime AABinaryOperator::DateOf(AAExpression* operand, Node* note, Groups& groups) {
  // Zero seconds stands for never.
  return operand != nullptr ? operand->GetDate(note, groups) : STime(std::int64_t{0});
}
