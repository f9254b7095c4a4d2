// The conditional value: if(condition) value else value. The condition is
// judged like every truth text; without an else part a false condition gives
// the empty text. As the whole right side of an assignment it stores nothing:
// the if statement is the form that changes notes conditionally.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/functions/UnaryFunction.h"

class AAIfExpression : public AAExpression {
 public:
  // Each text is compiled at once, case-insensitive; an empty one compiles to
  // the empty expression.
  AAIfExpression(const std::string& condition, const std::string& then,
                 const std::string& otherwise);

  std::string Value(Node* note, Groups& groups) override;
  // Stores nothing; the empty text.
  std::string DoAssign(Node* target, Node* context, const AttributeToken& token,
                       Groups& groups) override;

 private:
  std::unique_ptr<AAExpression> conditionTree_;
  std::unique_ptr<AAExpression> thenTree_;
  std::unique_ptr<AAExpression> otherwiseTree_;
};

// The name table's "if": three tokens (condition, value, and "else" followed by
// one more token); a third token other than "else" is read and dropped. A value
// in braces reaches it without them.
class IfFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
