/*
 * Reads the arguments of named functions from the parser and builds the nodes of the minus and not
 * operators. SingleArgument and PathArgument go through GetArguments, which splits the group and
 * stores the list, while Arguments hands the unsplit group to the expression parser. The operators
 * take no argument list: they take the next token and let the parser create its value.
 */
#include "language/functions/UnaryFunction.h"

#include "foundation/text/Parser.h"
#include "language/operators/AAArithmetic.h"
#include "language/operators/AANegate.h"
#include "language/operators/AANot.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"

bool UnaryFunction::CanBeParsed() const {
  return true;
}

void UnaryFunction::GetArguments(AgentActionExpressionParser& parser) {
  if (!parser.NextCharIs('(')) return;
  arguments_ = ArgList(parser.ReadGroup(), ',', false);
}

std::unique_ptr<AAExpression> UnaryFunction::SingleArgument(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  // Only the first argument is compiled; further ones are not looked at here but stay in
  // ArgumentList().
  return AgentActionExpressionParser::Parse(arguments_.empty() ? "0" : arguments_.at(0), false);
}

std::unique_ptr<AAExpression> UnaryFunction::PathArgument(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  if (arguments_.empty()) return AgentActionExpressionParser::Parse("", false);
  return std::make_unique<AAStringValue>(arguments_.at(0), '\0');
}

// Does not touch arguments_, so ArgumentList() does not show what was read here.
std::unique_ptr<AAExpression> UnaryFunction::Arguments(AgentActionExpressionParser& parser) {
  if (!parser.NextCharIs('(')) return AgentActionExpressionParser::Parse("", false);
  const std::string group = parser.Token();
  return AgentActionExpressionParser::Parse(Parser::TrimParens(group, true), parser.CaseSensitive());
}

NegateFunction::NegateFunction(std::string text) : text_(std::move(text)) {}

std::unique_ptr<ExpressionElement> NegateFunction::Clone() const {
  return std::make_unique<NegateFunction>(text_);
}

// NotFunction inherits this with its own sign as the text, so for "!" it is false and Parse2
// answers null.
bool NegateFunction::IsBinaryOperator() const {
  return text_ == "-";
}

std::unique_ptr<AAExpression> NegateFunction::Parse(AgentActionExpressionParser& parser) {
  std::unique_ptr<AAExpression> value = parser.Create(parser.Token());
  // When no value can be created from what follows, the sign itself becomes the value, as plain
  // text.
  if (!value) return std::make_unique<AAStringValue>(text_, '\0');
  return std::make_unique<AANegate>(std::move(value));
}

std::unique_ptr<AAExpression> NegateFunction::Parse2(AgentActionExpressionParser& parser,
                                                     AAExpression* left) {
  if (!IsBinaryOperator()) return nullptr;
  // The node leaves with a null left side; left is a raw pointer, and no ownership of it is taken
  // here.
  return std::make_unique<AAMinus>(nullptr, parser.Create(parser.Token()));
}

NotFunction::NotFunction(std::string text) : NegateFunction(std::move(text)) {}

std::unique_ptr<ExpressionElement> NotFunction::Clone() const {
  return std::make_unique<NotFunction>(Text());
}

std::unique_ptr<AAExpression> NotFunction::Parse(AgentActionExpressionParser& parser) {
  std::string operand = parser.Token();
  // The operand token has to be taken first, as only then does the parser stand at a possible dot.
  // For !$A.empty the operand becomes "($A.empty)", whose parentheses make it one value for
  // Create. Just one dot-operator, with its group if there is one, is taken in; a second stays in
  // the parser.
  if (parser.NextCharIs('.')) {
    const std::string dot = parser.Token();
    const std::string group = parser.NextCharIs('(') ? parser.Token() : std::string();
    operand = "(" + operand + dot + group + ")";
  }
  std::unique_ptr<AAExpression> value = parser.Create(operand);
  if (!value) return std::make_unique<AAStringValue>(Text(), '\0');
  return std::make_unique<AANot>(std::move(value));
}
