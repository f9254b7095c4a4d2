// One token of expression text together with the element its text names (an
// operator, a function, a value), which the name table chose when the token was
// made. The token owns its element.
#pragma once

#include <memory>
#include <string>

class AAExpression;
class AgentActionExpressionParser;
class ExpressionElement;

class ExpressionToken {
 public:
  ExpressionToken();
  explicit ExpressionToken(std::string text);
  ~ExpressionToken();
  ExpressionToken(const ExpressionToken& other);
  // Keeps its element when the texts are equal; otherwise copies the text and a
  // clone of the other's element.
  ExpressionToken& operator=(const ExpressionToken& other);

  // A token of the joined texts, with its element chosen afresh.
  ExpressionToken operator+(const std::string& text) const;
  ExpressionToken operator+(const ExpressionToken& other) const;

  const std::string& AsString() const { return text_; }
  bool empty() const { return text_.empty(); }
  bool StartsWith(char c) const { return !text_.empty() && text_.front() == c; }
  const ExpressionElement& Element() const { return *element_; }

  // The element's value or operator node; null for a null parser.
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser* parser) const;
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser* parser,
                                       AAExpression* left) const;
  bool CanBeParsed() const;
  bool IsBinaryOperator() const;
  bool IsDotOperator() const { return StartsWith('.'); }
  // Decimal digits with at most one full stop and an optional leading "-",
  // blanks ignored; or "#" and hexadecimal digits.
  bool IsNumber() const { return IsNumber(text_); }
  // Hexadecimal digits after an optional "#", blanks ignored.
  bool IsHexNumber() const { return IsHexNumber(text_); }
  bool IsBoolean() const { return text_ == "true" || text_ == "false"; }
  // Begins with one of + - * / | & ~ ! ` , < > =
  bool IsOperator() const;

  static bool IsNumber(const std::string& text);
  static bool IsHexNumber(const std::string& text);
  // One of the characters that start an operator token.
  static bool IsOperatorCharacter(char c);

 private:
  std::string text_;
  std::unique_ptr<ExpressionElement> element_;
};
