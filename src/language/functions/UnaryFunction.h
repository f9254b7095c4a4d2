// The parse base of every named function, with the four ways a function reads
// its parenthesised arguments, and the prefix operators built on it: "-" (also
// the binary minus) and "!" or "~".
#pragma once

#include <memory>
#include <string>

#include "foundation/text/ArgList.h"
#include "language/parser/ExpressionElement.h"

class UnaryFunction : public ExpressionElement {
 public:
  bool CanBeParsed() const override;

  // Reads the parenthesised text that follows directly and splits it at commas
  // (quotes, parentheses and braces kept whole; items trimmed; empty ones
  // dropped). Without parentheses the list stays as it was.
  virtual void GetArguments(AgentActionExpressionParser& parser);
  // The first argument compiled, case-insensitive; the number 0 without one.
  virtual std::unique_ptr<AAExpression> SingleArgument(AgentActionExpressionParser& parser);
  // The first argument as literal text (a designator, not compiled); the empty
  // expression without one.
  virtual std::unique_ptr<AAExpression> PathArgument(AgentActionExpressionParser& parser);
  // The whole parenthesised text compiled as one expression with the parser's
  // case rule, commas chaining the arguments; the empty expression without
  // parentheses.
  virtual std::unique_ptr<AAExpression> Arguments(AgentActionExpressionParser& parser);

  const ArgList& ArgumentList() const { return arguments_; }

 private:
  ArgList arguments_;
};

// "-": the prefix minus (AANegate of the value that follows) and, as a binary
// operator, subtraction (AAMinus).
class NegateFunction : public UnaryFunction {
 public:
  explicit NegateFunction(std::string text = "-");

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool IsBinaryOperator() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                       AAExpression* left) override;

 protected:
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// "!" or "~": AANot of the value that follows; a dot-operator written directly
// after that value is taken in, so !$A.empty negates $A.empty.
class NotFunction : public NegateFunction {
 public:
  explicit NotFunction(std::string text);

  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
