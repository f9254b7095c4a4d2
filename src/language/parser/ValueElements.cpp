/*
 * Builds the expression nodes for tokens that stand for values. Each element stores its token's
 * text when it is made and turns it into a new node only when Parse is called; the stored text
 * stays, so an element can be cloned. Attributes and words may also draw on the parser for the
 * parentheses that follow them.
 */
#include "language/parser/ValueElements.h"

#include "language/parser/AAAttributeValue.h"
#include "language/parser/AAMatchValue.h"
#include "language/operators/AAParenthetical.h"
#include "language/parser/AARegexValue.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/ExpressionToken.h"

StringElement::StringElement(std::string text, char quote)
    : text_(std::move(text)), quote_(quote) {}

std::unique_ptr<ExpressionElement> StringElement::Clone() const {
  return std::make_unique<StringElement>(text_, quote_);
}

bool StringElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> StringElement::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AAStringValue>(text_, quote_);
}

MysteryElement::MysteryElement(std::string text) : text_(std::move(text)) {}

std::unique_ptr<ExpressionElement> MysteryElement::Clone() const {
  return std::make_unique<MysteryElement>(text_);
}

bool MysteryElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> MysteryElement::Parse(AgentActionExpressionParser& parser) {
  // The next character decides before the word itself is looked at, so even a number or truth word
  // followed by "(" becomes a match test.
  if (parser.NextCharIs('(')) {
    auto match =
        std::make_unique<AARegexValue>(text_, parser.GetArguments(), parser.CaseSensitive());
    // A bad pattern is reported to the parser, yet the node is still returned, so the caller does
    // not get null for it.
    if (!match->IsValid()) parser.PatternFailed(match->Pattern(), match->Error());
    return match;
  }
  // Made into a token again to use its number and boolean tests: "3.5" gives a number, "true" a
  // boolean, "red" an unquoted string.
  const ExpressionToken word(text_);
  if (word.IsNumber()) return std::make_unique<AANumber>(word);
  if (word.IsBoolean()) return std::make_unique<AABoolean>(word);
  return std::make_unique<AAStringValue>(word, '\0');
}

AttributeElement::AttributeElement(std::string token) : token_(std::move(token)) {}

std::unique_ptr<ExpressionElement> AttributeElement::Clone() const {
  return std::make_unique<AttributeElement>(token_);
}

bool AttributeElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> AttributeElement::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AAAttributeValue>(token_, parser.GetArguments());
}

MatchElement::MatchElement(std::string token) : token_(std::move(token)) {}

std::unique_ptr<ExpressionElement> MatchElement::Clone() const {
  return std::make_unique<MatchElement>(token_);
}

bool MatchElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> MatchElement::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AAMatchValue>(token_);
}

ParentheticalElement::ParentheticalElement(std::string inner) : inner_(std::move(inner)) {}

std::unique_ptr<ExpressionElement> ParentheticalElement::Clone() const {
  return std::make_unique<ParentheticalElement>(inner_);
}

bool ParentheticalElement::CanBeParsed() const {
  return true;
}

// The inner text is compiled by a separate parse at this point, not when the element is made; the
// case rule has to be handed on because that parse starts from the text alone.
std::unique_ptr<AAExpression> ParentheticalElement::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AAParenthetical>(
      AgentActionExpressionParser::Parse(inner_, parser.CaseSensitive()));
}
