/*
 * Adds up an expression over a chosen set of notes and derives averages from the same pass. Add
 * does the walk and returns a Total, from which each Value takes what it needs: the sum alone, or
 * the sum with one of the two counts. AASumIf changes which notes are included by overriding
 * Included, and AAAvgIf builds on that. The parse functions check the number of arguments before
 * any of these objects is made.
 */
#include "language/functions/AASum.h"

#include <cstdio>
#include "foundation/text/NumberText.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/ResultKind.h"

std::string AASum::Value(Node* note, Groups& groups) {
  const Total total = Add(note, groups);
  // Asked after Add, whose walk may be what uses the work up; the empty text keeps that case apart
  // from a true sum of 0.
  return EvaluationWork::RanOut() ? std::string() : NumberText::Computed(total.sum);
}

int AASum::ResultType(Node* note) {
  return ResultKind::kNumber;
}

AASum::Total AASum::Add(Node* note, Groups& groups) {
  Total total;
  const bool whole = ForEachChosen(note, [&](Node* chosen) {
    // Counted before the Included test, so chosen also covers notes that are then passed over; avg
    // divides by this count, avg_if by included.
    ++total.chosen;
    if (!Included(chosen, groups)) return true;
    ++total.included;
    total.sum += NumberText::ReadDouble(ValueFor(chosen, groups));
    return true;
  });
  // When the walk reports false, the partial sum and counts are dropped for zeros.
  return whole ? total : Total();
}

std::string AAAvg::Value(Node* note, Groups& groups) {
  const Total total = Add(note, groups);
  if (EvaluationWork::RanOut()) return {};
  // With no notes chosen the sum is 0 as well, and returning it avoids 0 / 0, which would be nan.
  return NumberText::Computed(total.chosen == 0 ? total.sum
                                                : total.sum / static_cast<double>(total.chosen));
}

// The condition comes second here but is not passed on: the base constructor takes the designator,
// the expression and the name.
AASumIf::AASumIf(const std::string& designator, const std::string& condition,
                 const std::string& expression, const std::string& name)
    : AASum(designator, expression, name), conditionText_(condition) {}

bool AASumIf::Included(Node* note, Groups& groups) {
  return Holds(condition_, conditionText_, note, groups);
}

std::string AAAvgIf::Value(Node* note, Groups& groups) {
  const Total total = Add(note, groups);
  if (EvaluationWork::RanOut()) return {};
  // If three notes are chosen and two pass with the values 4 and 8, this gives 12 / 2 = 6.
  return NumberText::Computed(
      total.included == 0 ? 0 : total.sum / static_cast<double>(total.included));
}

namespace {
// Total here is the expression class to build, not the AASum::Total struct. Arguments past the
// second are ignored.
template <typename Total>
std::unique_ptr<AAExpression> Build(const ArgList& arguments, const std::string& name) {
  if (arguments.size() < 2) return std::make_unique<AAInvalid>(name + ": syntax error");
  return std::make_unique<Total>(arguments.at(0), arguments.at(1), name);
}

template <typename Total>
std::unique_ptr<AAExpression> BuildIf(const ArgList& arguments, const std::string& name) {
  if (arguments.size() < 3) return std::make_unique<AAInvalid>(name + ": syntax error");
  return std::make_unique<Total>(arguments.at(0), arguments.at(1), arguments.at(2), name);
}
}  // namespace

std::unique_ptr<ExpressionElement> SumFunction::Clone() const {
  return std::make_unique<SumFunction>();
}

std::unique_ptr<AAExpression> SumFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  return Build<AASum>(ArgumentList(), "sum");
}

std::unique_ptr<ExpressionElement> AvgFunction::Clone() const {
  return std::make_unique<AvgFunction>();
}

std::unique_ptr<AAExpression> AvgFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  return Build<AAAvg>(ArgumentList(), "avg");
}

std::unique_ptr<ExpressionElement> SumIfFunction::Clone() const {
  return std::make_unique<SumIfFunction>();
}

std::unique_ptr<AAExpression> SumIfFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  return BuildIf<AASumIf>(ArgumentList(), "sum_if");
}

std::unique_ptr<ExpressionElement> AvgIfFunction::Clone() const {
  return std::make_unique<AvgIfFunction>();
}

std::unique_ptr<AAExpression> AvgIfFunction::Parse(AgentActionExpressionParser& parser) {
  // The name given to BuildIf also begins the error text: "avg_if: syntax error".
  GetArguments(parser);
  return BuildIf<AAAvgIf>(ArgumentList(), "avg_if");
}
