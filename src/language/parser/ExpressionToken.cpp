/*
 * Keeps a token's text and its element in step and classifies texts as numbers or operators. Each
 * constructor that takes text looks the element up at once, joining builds a new token so that the
 * lookup runs again, and parsing and the operator questions are handed to the element. The number
 * tests are static, so the name table can use them on bare text.
 */
#include "language/parser/ExpressionToken.h"

#include <cstring>

#include "foundation/text/CharClass.h"
#include "language/parser/AAExpression.h"
#include "language/parser/ExpressionElement.h"

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

ExpressionToken::ExpressionToken() : ExpressionToken(std::string()) {}

// The element is looked up from text_, not from the parameter, which has been moved from; this
// relies on text_ being declared before element_.
ExpressionToken::ExpressionToken(std::string text)
    : text_(std::move(text)), element_(ExpressionElement::Create(text_)) {}

ExpressionToken::~ExpressionToken() = default;

ExpressionToken::ExpressionToken(const ExpressionToken& other)
    : text_(other.text_), element_(other.element_->Clone()) {}

ExpressionToken& ExpressionToken::operator=(const ExpressionToken& other) {
  // Equal texts name equal elements, so nothing needs cloning; this also covers self-assignment.
  if (text_ == other.text_) return *this;
  text_ = other.text_;
  element_ = other.element_->Clone();
  return *this;
}

ExpressionToken ExpressionToken::operator+(const std::string& text) const {
  // Joining "<" and "=" thus gives the "<=" operator.
  return ExpressionToken(text_ + text);
}

ExpressionToken ExpressionToken::operator+(const ExpressionToken& other) const {
  return *this + other.text_;
}

std::unique_ptr<AAExpression> ExpressionToken::Parse(AgentActionExpressionParser* parser) const {
  return parser != nullptr ? element_->Parse(*parser) : nullptr;
}

std::unique_ptr<AAExpression> ExpressionToken::Parse2(AgentActionExpressionParser* parser,
                                                      AAExpression* left) const {
  return parser != nullptr ? element_->Parse2(*parser, left) : nullptr;
}

bool ExpressionToken::CanBeParsed() const {
  return element_->CanBeParsed();
}

bool ExpressionToken::IsBinaryOperator() const {
  return element_->IsBinaryOperator();
}

bool ExpressionToken::IsNumber(const std::string& text) {
  if (text.empty()) return false;
  if (text.front() == '#') return IsHexNumber(text);
  // A minus counts only in front: "-.5" is a number, "5-" is not.
  size_t at = text.front() == '-' ? 1 : 0;
  bool point = false;
  bool digit = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (CharClass::IsAsciiWhiteSpace(c)) continue;
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      digit = true;
    } else {
      return false;
    }
  }
  // Without a digit, "-" and "." are no numbers.
  return digit;
}

bool ExpressionToken::IsHexNumber(const std::string& text) {
  size_t at = !text.empty() && text.front() == '#' ? 1 : 0;
  bool digit = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (CharClass::IsAsciiWhiteSpace(c)) continue;
    if (!IsHexDigit(c)) return false;
    digit = true;
  }
  return digit;
}

bool ExpressionToken::IsOperator() const {
  return !text_.empty() && IsOperatorCharacter(text_.front());
}

bool ExpressionToken::IsOperatorCharacter(char c) {
  // strchr also finds the terminating '\0', hence the separate test.
  return c != '\0' && std::strchr("+-*/|&~!`,<>=", c) != nullptr;
}
