/*
 * Compiles the condition and both branches at construction; each Apply evaluates the condition
 * once and runs exactly one branch, or none after a report.
 */
#include "language/statements/AAIf.h"

#include "language/parser/ActionErrors.h"
#include "language/queries/AgentAction.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/values/LogicalResult.h"

AAIf::AAIf(Hypertext* document, const std::string& condition, const std::string& then,
           const std::string& otherwise)
    : condition_(condition),
      tree_(AgentActionExpressionParser::Parse(condition, false)),
      thenAction_(AgentAction::Compile(document, then)),
      elseAction_(AgentAction::Compile(document, otherwise)) {}

void AAIf::Apply(Node* note, Groups& groups) {
  if (!tree_ || !tree_->IsValid()) {
    ActionErrors::Report("syntax error: " + condition_);
    return;
  }
  // The condition gets the same groups as the branch, so what its matches add is there for the
  // branch's actions.
  const bool truth = LogicalResult(tree_->Value(note, groups)).IsTrue();
  (truth ? thenAction_ : elseAction_)->Apply(note, groups);
}

void AAIf::Discard() {
  AAToken::Discard();
  thenAction_->Discard();
  elseAction_->Discard();
}
