#include "language/functions/AAIfExpression.h"

#include "foundation/text/Parser.h"
#include "language/operators/AAParenthetical.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/values/LogicalResult.h"

namespace {
// Where the first " else " lies outside quotes, parentheses and braces in the
// text; npos when none does.
std::string::size_type ElseOutsideGroups(const std::string& text) {
  static const std::string kElse = " else ";
  char quote = '\0';
  int depth = 0;
  for (std::string::size_type at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(' || c == '{') {
      ++depth;
    } else if ((c == ')' || c == '}') && depth > 0) {
      --depth;
    } else if (depth == 0 && text.compare(at, kElse.size(), kElse) == 0) {
      return at;
    }
  }
  return std::string::npos;
}

// Blanks belong to words, so a value written as a word takes in an "else" after
// it (1 else 2), and "else" takes in a value written as a word or in quotes
// (else 'b'): such a word is cut at its first "else" between blanks. A brace
// group is one value and never cut, nor is an "else" inside quotes or
// parentheses.
bool CutAtElse(const std::string& word, bool braced, std::string& before, std::string& after) {
  if (braced || word.empty()) return false;
  const std::string padded = " " + word + " ";
  const std::string::size_type found = ElseOutsideGroups(padded);
  if (found == std::string::npos) return false;
  before = Parser::Trim(padded.substr(0, found));
  after = Parser::Trim(padded.substr(found + 6));
  return true;
}

// The tree holds a value that did not parse, also inside parentheses.
bool Parsed(AAExpression* tree) {
  if (tree == nullptr || !tree->IsValid()) return false;
  auto* parenthetical = dynamic_cast<AAParenthetical*>(tree);
  return parenthetical == nullptr || Parsed(parenthetical->GetArgument());
}
}  // namespace

AAIfExpression::AAIfExpression(const std::string& condition, const std::string& then,
                               const std::string& otherwise)
    : AAExpression("if"),
      conditionTree_(AgentActionExpressionParser::Parse(condition, false)),
      thenTree_(AgentActionExpressionParser::Parse(then, false)),
      otherwiseTree_(AgentActionExpressionParser::Parse(otherwise, false)) {}

std::string AAIfExpression::Value(Node* note, Groups& groups) {
  std::string condition;
  if (Parsed(conditionTree_.get())) condition = conditionTree_->Value(note, groups);
  AAExpression* chosen = LogicalResult(condition).IsTrue() ? thenTree_.get() : otherwiseTree_.get();
  return chosen != nullptr ? chosen->Value(note, groups) : std::string();
}

std::string AAIfExpression::DoAssign(Node* target, Node* context, const AttributeToken& token,
                                     Groups& groups) {
  return {};
}

std::unique_ptr<ExpressionElement> IfFunction::Clone() const {
  return std::make_unique<IfFunction>();
}

std::unique_ptr<AAExpression> IfFunction::Parse(AgentActionExpressionParser& parser) {
  const std::string condition = parser.Token();
  const bool thenBraced = parser.BracedNext();
  std::string then = parser.Token();
  std::string otherwise;
  std::string before;
  if (CutAtElse(then, thenBraced, before, otherwise)) {
    then = before;
  } else {
    const bool thirdBraced = parser.BracedNext();
    const std::string third = parser.Token();
    if (third == "else") {
      otherwise = parser.Token();
    } else if (CutAtElse(third, thirdBraced, before, otherwise) && !before.empty()) {
      otherwise.clear();
    }
  }
  return std::make_unique<AAIfExpression>(condition, then, otherwise);
}
