/*
 * Evaluates the four arithmetic operators, with a separate method for each kind of result. The
 * same "+" adds numbers, joins truth values by "or", moves a date, and adds to a set or a list.
 * Each method reads its operands through the helpers of the base class and combines them at once,
 * keeping nothing in the node between evaluations. Operands may be costly expressions, so the text
 * and date forms read each one no more than once.
 */
#include "language/operators/AAArithmetic.h"

#include <cmath>

#include "foundation/text/ArgList.h"
#include "foundation/time/DateTranslator.h"
#include "foundation/text/SetList.h"
#include "language/operators/OperatorPriority.h"

namespace {
// A whole number of days, rounded half away from zero and held within 64 bits.
std::int64_t RoundedDays(double days) {
  const double rounded = std::round(days);
  // NaN has to be caught first: it would fail both comparisons below and reach the cast, which is
  // undefined for it. The bounds lie just inside the 64-bit limits, so whatever passes them can be
  // cast. 2.5 gives 3 and -2.5 gives -3.
  if (std::isnan(rounded)) return 0;
  if (rounded <= -9.2e18) return INT64_MIN;
  if (rounded >= 9.2e18) return INT64_MAX;
  return static_cast<std::int64_t>(rounded);
}

std::string Repeated(const std::string& text, int count) {
  // Leaving on an empty text also keeps the division below from dividing by zero.
  if (count <= 0 || text.empty()) return {};
  // Only whole copies are made: were the limit 10 bytes, "abc" five times would give three copies.
  // A text longer than the limit gives the empty text.
  const std::size_t times = std::min<std::size_t>(static_cast<std::size_t>(count),
                                                  AAMultiply::kMaxRepetition / text.size());
  std::string result;
  result.reserve(times * text.size());
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}
}  // namespace

AAPlus::AAPlus(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("+", std::move(left), std::move(right)) {}

int AAPlus::Priority() const {
  return OperatorPriority::kSum;
}

double AAPlus::Compute(Node* note, Groups& groups) {
  // The left side is read in a statement of its own because C++ does not fix which operand of + is
  // evaluated first, and both evaluations share groups.
  const double left = Eval(Left(), note, groups);
  return left + Eval(Right(), note, groups);
}

bool AAPlus::ComputeBoolean(Node* note, Groups& groups) {
  // The right side is evaluated only when the left one is false.
  return EvalBoolean(Left(), note, groups) || EvalBoolean(Right(), note, groups);
}

std::int64_t AAPlus::ComputeDate(Node* note, Groups& groups) {
  const STime date = DateOf(Left(), note, groups);
  return date.Add(ValueOf(Right(), note, groups)).GetNew();
}

std::string AAPlus::ComputeSet(Node* note, Groups& groups) {
  SetList set(ValueOf(Left(), note, groups), ';');
  set.Add(ValueOf(Right(), note, groups), ';');
  return set.ToString(";");
}

std::string AAPlus::ComputeList(Node* note, Groups& groups) {
  ArgList list(ValueOf(Left(), note, groups), ';', false);
  list.Add(ValueOf(Right(), note, groups), ';');
  return list.ToString(";");
}

AAMinus::AAMinus(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("-", std::move(left), std::move(right)) {}

int AAMinus::Priority() const {
  return OperatorPriority::kSum;
}

double AAMinus::Compute(Node* note, Groups& groups) {
  const double left = Eval(Left(), note, groups);
  return left - Eval(Right(), note, groups);
}

// The right text decides what the result means. If it reads as a date, the result is a number of
// days; otherwise it is taken as a span and added to the left date with "-" in front, so that "3
// days" becomes "-3 days". The right side is evaluated before the left here, unlike in the other
// methods.
std::int64_t AAMinus::ComputeDate(Node* note, Groups& groups) {
  const std::string right = ValueOf(Right(), note, groups);
  if (DateTranslator(right).IsValid()) {
    // The right value already read is read again as a number, not evaluated
    // again: a second evaluation at every level of a nested difference would
    // cost time exponential in its depth.
    return RoundedDays(Eval(Left(), note, groups) - NumberIn(right));
  }
  return DateOf(Left(), note, groups).Add("-" + right).GetNew();
}

std::string AAMinus::ComputeSet(Node* note, Groups& groups) {
  SetList set(ValueOf(Left(), note, groups), ';');
  set.Remove(ValueOf(Right(), note, groups), ';');
  return set.ToString(";");
}

std::string AAMinus::ComputeList(Node* note, Groups& groups) {
  ArgList list(ValueOf(Left(), note, groups), ';', false);
  // The right text is passed whole, without the ";" separator that ComputeSet gives to Remove.
  list.RemoveOne(ValueOf(Right(), note, groups));
  return list.ToString(";");
}

// Between plain texts the sign is kept as a character: "a" and "b" give "a-b".
std::string AAMinus::ComputeString(Node* note, Groups& groups) {
  const std::string left = ValueOf(Left(), note, groups);
  return left + "-" + ValueOf(Right(), note, groups);
}

AAMultiply::AAMultiply(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("*", std::move(left), std::move(right)) {}

int AAMultiply::Priority() const {
  return OperatorPriority::kProduct;
}

double AAMultiply::Compute(Node* note, Groups& groups) {
  const double left = Eval(Left(), note, groups);
  return left * Eval(Right(), note, groups);
}

// The left text is tried as the count first, so "3" and "4" give "444", while "ab" and "3" give
// "ababab". A negative count gives the empty text, and two texts that both count as 0 are joined.
std::string AAMultiply::ComputeString(Node* note, Groups& groups) {
  const std::string left = ValueOf(Left(), note, groups);
  const std::string right = ValueOf(Right(), note, groups);
  if (left.empty()) return right;
  if (right.empty()) return left;
  // The counts come from the texts already read rather than from evaluating the
  // operands again, which would make a chain of repetitions cost time
  // exponential in its length.
  if (const int count = NumberFor(left); count != 0) return Repeated(right, count);
  if (const int count = NumberFor(right); count != 0) return Repeated(left, count);
  return left + right;
}

AADivide::AADivide(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("/", std::move(left), std::move(right)) {}

int AADivide::Priority() const {
  return OperatorPriority::kProduct;
}

// The quotient is that of doubles, not of whole numbers: 6 / 4 gives 1.5. With IEEE arithmetic 1 /
// 0 gives infinity and 0 / 0 gives NaN.
double AADivide::Compute(Node* note, Groups& groups) {
  const double left = Eval(Left(), note, groups);
  return left / Eval(Right(), note, groups);
}
