/*
 * Evaluates a conditional whose three texts are compiled once, at construction. Each evaluation
 * runs the condition and then just one of the two branches. IfFunction reads the pieces from the
 * parser and hands them over as text, so each branch is parsed as an expression of its own.
 */
#include "language/AAIfExpression.h"

#include "language/AgentActionExpressionParser.h"
#include "model/LogicalResult.h"

AAIfExpression::AAIfExpression(const std::string& condition, const std::string& then,
                               const std::string& otherwise)
    : AAExpression("if"),
      conditionTree_(AgentActionExpressionParser::Parse(condition, false)),
      thenTree_(AgentActionExpressionParser::Parse(then, false)),
      otherwiseTree_(AgentActionExpressionParser::Parse(otherwise, false)) {}

std::string AAIfExpression::Value(Node* note, Groups& groups) {
  std::string condition;
  // A condition that compiles to nothing, or to an invalid tree, leaves the text empty, and
  // LogicalResult still decides which branch that selects.
  if (conditionTree_ && conditionTree_->IsValid()) condition = conditionTree_->Value(note, groups);
  // The branch not chosen is never evaluated, so it cannot change groups.
  AAExpression* chosen = LogicalResult(condition).IsTrue() ? thenTree_.get() : otherwiseTree_.get();
  return chosen != nullptr ? chosen->Value(note, groups) : std::string();
}

std::string AAIfExpression::DoAssign(Node* target, Node* context, const AttributeToken& token,
                                     Groups& groups) {
  return {};
}

std::unique_ptr<ExpressionElement> IfFunction::Clone() const {
  return std::make_unique<IfFunction>();
}

std::unique_ptr<AAExpression> IfFunction::Parse(AgentActionExpressionParser& parser) {
  // The tokens are read in separate statements because C++ does not fix the order in which the
  // arguments of one call are evaluated.
  const std::string condition = parser.Token();
  const std::string then = parser.Token();
  const std::string third = parser.Token();
  const std::string otherwise = third == "else" ? parser.Token() : std::string();
  return std::make_unique<AAIfExpression>(condition, then, otherwise);
}
