/*
 * Compiles the text of one statement into the object that runs it, on the strength of its leading
 * tokens. A first token of if hands the half-read parser to CreateIf. Otherwise a second token
 * picks the assignment class, and a statement that is one token becomes an expression or, failing
 * that, a stamp.
 */
#include "language/parser/AAToken.h"

#include <sstream>

#include "language/statements/AAAssign.h"
#include "language/parser/AAExpressionToken.h"
#include "language/statements/AAIf.h"
#include "language/functions/AAStamp.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AgentActionParser.h"

void AAToken::Apply(Node* note, Groups& groups) {}

bool AAToken::IsValid() const {
  return true;
}

void AAToken::Discard() {
  discarded_ = true;
}

std::unique_ptr<AAToken> AAToken::Create(Hypertext* document, const std::string& statement) {
  std::istringstream input(statement);
  AgentActionParser parser(input);
  const std::string first = parser.Token();
  if (first == "if") return CreateIf(document, parser);
  const std::string second = parser.Token();
  if (!second.empty()) {
    const std::string rest = Parser::Trim(parser.Rest());
    switch (second.front()) {
      case '=':
        return std::make_unique<AAAssign>(first, rest);
      case '|':
        return std::make_unique<AAOrAssign>(first, rest);
      case '&':
        return std::make_unique<AAAndAssign>(first, rest);
      default:
        return nullptr;
    }
  }
  // A lone linkTo(/Tasks) is tried as an expression. An AAInvalid also counts as a tree, so the
  // stamp below is reached with a parenthesis in the text just when the parser gives null.
  if (first.find('(') != std::string::npos) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(first, false);
    if (tree) return std::make_unique<AAExpressionToken>(std::move(tree));
  }
  return std::make_unique<AAStamp>(statement);
}

std::unique_ptr<AAToken> AAToken::CreateIf(Hypertext* document, AgentActionParser& parser) {
  // Create has already consumed the if, so the reads must stay in this order.
  const std::string condition = parser.Token();
  const std::string action = parser.Token();
  const std::string next = parser.Token();
  if (next == "else") {
    const std::string otherwise = parser.Token();
    return std::make_unique<AAIf>(document, condition, action, otherwise);
  }
  if (!next.empty()) return nullptr;
  return std::make_unique<AAIf>(document, condition, action, std::string());
}
