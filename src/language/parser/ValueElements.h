// The elements of tokens that are values by themselves: quoted strings (and the
// empty token), attribute references, match groups, parenthesised
// sub-expressions, and every word the name table does not know (numbers, truth
// words, plain words, and Word(pattern) match tests).
#pragma once

#include <string>

#include "language/parser/ExpressionElement.h"

// A quoted string; the empty token is one without a quote.
class StringElement : public ExpressionElement {
 public:
  StringElement(std::string text, char quote);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;

 private:
  std::string text_;
  char quote_;
};

// A word the name table does not know. Directly followed by "(", it is a match
// test of the attribute it names against the parenthesised pattern; otherwise a
// number, a truth word or a plain word.
class MysteryElement : public ExpressionElement {
 public:
  explicit MysteryElement(std::string text);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;

 private:
  std::string text_;
};

// $Name, with the designator in parentheses that may follow it.
class AttributeElement : public ExpressionElement {
 public:
  explicit AttributeElement(std::string token);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;

 private:
  std::string token_;
};

// $0, $1...: a group of an earlier match.
class MatchElement : public ExpressionElement {
 public:
  explicit MatchElement(std::string token);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;

 private:
  std::string token_;
};

// A parenthesised sub-expression, compiled with the parser's case rule.
class ParentheticalElement : public ExpressionElement {
 public:
  // inner: the text inside the parentheses.
  explicit ParentheticalElement(std::string inner);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;

 private:
  std::string inner_;
};
