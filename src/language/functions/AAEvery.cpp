/*
 * Tests a condition over a chosen set of notes. ForEachChosen calls back with the notes, and the
 * callback's result tells it whether to go on, so AAEvery stops at the first failure and AAAny at
 * the first success. Both share Test, and the parse classes share Build.
 */
#include "language/functions/AAEvery.h"

#include "foundation/text/Parser.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/ResultKind.h"

AAEvery::AAEvery(const std::string& designator, const std::string& condition,
                 const std::string& name)
    : AAChosenNotes(designator, "", name), conditionText_(Parser::TrimQuotes(condition)) {}

std::string AAEvery::Value(Node* note, Groups& groups) {
  bool all = true;
  const bool whole = ForEachChosen(note, [&](Node* chosen) {
    all = Test(chosen, groups);
    return all;
  });
  // When ForEachChosen returns false the answer is the empty text, whatever the flag holds by
  // then.
  if (!whole) return {};
  return all ? kTrue : kFalse;
}

bool AAEvery::Test(Node* note, Groups& groups) {
  return Holds(condition_, conditionText_, note, groups);
}

int AAEvery::ResultType(Node* note) {
  return ResultKind::kList;
}

std::string AAAny::Value(Node* note, Groups& groups) {
  // Starts false, so a choice without notes gives kFalse, whereas AAEvery starts from true.
  bool some = false;
  const bool whole = ForEachChosen(note, [&](Node* chosen) {
    some = Test(chosen, groups);
    return !some;
  });
  if (!whole) return {};
  return some ? kTrue : kFalse;
}

namespace {
template <typename Test>
std::unique_ptr<AAExpression> Build(const ArgList& arguments, const std::string& name) {
  // The count is checked before the first two arguments are read; those past the second are
  // ignored.
  if (arguments.size() < 2) return std::make_unique<AAInvalid>(name + ": syntax error");
  return std::make_unique<Test>(arguments.at(0), arguments.at(1), name);
}
}  // namespace

std::unique_ptr<ExpressionElement> EveryFunction::Clone() const {
  return std::make_unique<EveryFunction>();
}

std::unique_ptr<AAExpression> EveryFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  return Build<AAEvery>(ArgumentList(), "every");
}

std::unique_ptr<ExpressionElement> AnyFunction::Clone() const {
  return std::make_unique<AnyFunction>();
}

std::unique_ptr<AAExpression> AnyFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  return Build<AAAny>(ArgumentList(), "any");
}
