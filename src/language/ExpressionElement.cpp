/*
 * Turns one token's text into the parse element that builds its part of the expression tree.
 * Create looks the whole token up in a table of exact names, then judges it by its first
 * character, and falls back to MysteryElement. The base class's parse methods build nothing and
 * its tests answer false, so an element takes part in parsing only through what it overrides.
 */
#include "language/ExpressionElement.h"

#include <functional>
#include <map>

#include "foundation/Parser.h"
#include "language/AAAction.h"
#include "language/AAExpression.h"
#include "language/AAMacro.h"
#include "language/BinaryFunction.h"
#include "language/DotElement.h"
#include "language/ExpressionToken.h"
#include "language/UnaryFunction.h"
#include "language/ValueElements.h"

namespace {
using Maker = std::function<std::unique_ptr<ExpressionElement>()>;

template <typename Element, typename... Arguments>
Maker Make(Arguments... arguments) {
  // The arguments are captured by copy because the maker outlives this call. Each run gives a new
  // element, so one table entry serves any number of tokens.
  return [=] { return std::make_unique<Element>(arguments...); };
}

// The names the language knows exactly, case included.
const std::map<std::string, Maker>& Names() {
  // Built on the first call and shared from then on.
  static const std::map<std::string, Maker> names = {
      {"!", Make<NotFunction>("!")},        {"~", Make<NotFunction>("~")},
      {"-", Make<NegateFunction>()},        {",", Make<CommaFunction>()},
      {"+", Make<AdditionOperator>()},      {"*", Make<MultiplicationOperator>()},
      {"/", Make<DivisionOperator>()},      {"|", Make<OrOperator>()},
      {"&", Make<AndOperator>()},           {"<", Make<LessOperator>()},
      {"<=", Make<LessEqualOperator>()},    {">", Make<GreaterOperator>()},
      {">=", Make<GreaterEqualOperator>()}, {"=", Make<EqualOperator>()},
      {"==", Make<EqualOperator>()},        {"!=", Make<NotEqualOperator>()},
      {"action", Make<ActionFunction>()},   {"do", Make<MacroFunction>()},
  };
  return names;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool ExpressionElement::CanBeParsed() const {
  return false;
}

bool ExpressionElement::IsBinaryOperator() const {
  return false;
}

std::unique_ptr<AAExpression> ExpressionElement::Parse(AgentActionExpressionParser& parser) {
  return nullptr;
}

std::unique_ptr<AAExpression> ExpressionElement::Parse2(AgentActionExpressionParser& parser,
                                                        AAExpression* left) {
  return nullptr;
}

std::unique_ptr<ExpressionElement> ExpressionElement::Create(const std::string& text) {
  // Must come before text.front(), which is undefined for an empty string.
  if (text.empty()) return std::make_unique<StringElement>(text, '\0');
  const auto named = Names().find(text);
  // Exact names win over the tests below: "-" is the operator, while "-5" is not in the table and
  // ends as a MysteryElement.
  if (named != Names().end()) return named->second();
  const char first = text.front();
  // The length test guarantees that text[1] exists. A lone $, quote or parenthesis skips these
  // forms and becomes a MysteryElement.
  if (text.size() >= 2) {
    if (first == '$') {
      // $1 becomes a MatchElement, $Name an AttributeElement.
      if (IsDigit(text[1])) return std::make_unique<MatchElement>(text);
      return std::make_unique<AttributeElement>(text);
    }
    if (first == '"' || first == '\'') {
      return std::make_unique<StringElement>(Parser::TrimQuotes(text), first);
    }
    if (first == '(') return std::make_unique<ParentheticalElement>(Parser::TrimParens(text));
  }
  if (first == '.') {
    const std::string name = text.substr(1);
    // For ".5" the rest, "5", is a number, so the whole token with its stop goes to
    // MysteryElement; ".size" becomes a DotElement named "size".
    if (ExpressionToken::IsNumber(name)) return std::make_unique<MysteryElement>(text);
    return std::make_unique<DotElement>(name);
  }
  return std::make_unique<MysteryElement>(text);
}
