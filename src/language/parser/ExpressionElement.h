// What a token of expression text names: the parser asks its token's element to
// start a value (Parse) or, for an operator, to read its right-hand side and give
// the node to compose into the tree (Parse2). ExpressionElement::Create is the
// language's name table, from token text to element.
#pragma once

#include <memory>
#include <string>

class AAExpression;
class AgentActionExpressionParser;

class ExpressionElement {
 public:
  virtual ~ExpressionElement() = default;

  // A new element of the same class, with the same text where it keeps one.
  virtual std::unique_ptr<ExpressionElement> Clone() const = 0;
  // The element can start a value by itself.
  virtual bool CanBeParsed() const;
  virtual bool IsBinaryOperator() const;
  // Reads what the element needs from the parser and gives its value; null when
  // it gives none.
  virtual std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser);
  // Reads an operator's right-hand side and gives the node for the parser to
  // compose into its tree (which supplies the left operand); null when there is
  // none. The tree built so far is lent as `left`.
  virtual std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                               AAExpression* left);

  // The element that the token text names; never null.
  static std::unique_ptr<ExpressionElement> Create(const std::string& text);
};
