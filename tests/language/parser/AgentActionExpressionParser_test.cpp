// The parse loop: the shape of the trees it composes, its errors and its bounds.
#include "language/parser/AgentActionExpressionParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "language/operators/AABinaryOperator.h"
#include "language/parser/AADefaultValue.h"
#include "language/operators/AAUnaryOperator.h"
#include "support/ProjectsWorld.h"

namespace {
// The tree written with every operator's operands in parentheses: (a+b) for a
// binary operator, op[argument] for a one-argument node, the token for a leaf.
std::string Shape(AAExpression* node) {
  // Makes a null operand visible, apart from an operand that is there but has an empty token: 1 +
  // .x gives (1+null) and 1+ gives (1+).
  if (node == nullptr) return "null";
  // Operands are asked for only once the node is known to be a binary operator. A plain value
  // returns itself from Left() and Right(), so the recursion would not end on a leaf.
  if (dynamic_cast<AABinaryOperator*>(node) != nullptr) {
    return "(" + Shape(node->Left()) + node->Token() + Shape(node->Right()) + ")";
  }
  // Only the first argument is written; others chained behind it do not show.
  if (dynamic_cast<AAUnaryOperator*>(node) != nullptr) {
    return node->Token() + "[" + Shape(node->GetArgument()) + "]";
  }
  return node->Token();
}

std::string ShapeOf(const std::string& text) {
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, false);
  return tree ? Shape(tree.get()) : "no tree";
}

// A new operator is weighed against the root and the root's right operand, and no deeper. In
// a=b+c*d the root is == and its right operand is b+c when the * arrives, so the * takes all of
// b+c and the shape is (a==((b+c)*d)). In 1+2*3 the right operand is the plain 2, so the * binds
// to that alone.
TEST(ExpressionComposition, OnlyTheRootAndItsRightOperandAreConsidered) {
  const struct {
    const char* text;
    const char* shape;
  } cases[] = {
      {"1+2*3-4*5", "((1+(2*3))-(4*5))"},
      {"2*3+4", "((2*3)+4)"},
      {"1-2-3", "((1-2)-3)"},
      {"1/2/3", "((1/2)/3)"},
      {"a=b+c*d", "(a==((b+c)*d))"},
      {"a|b=c+1", "(a|((b==c)+1))"},
      {"a&b|c", "((a&b)|c)"},
      {"a<b=c", "((a<b)==c)"},
      {"$A & $B * 2 > 2", "($A&(($B*2)>2))"},
      {"!$A = 1", "![($A==1)]"},
      {"!$A & $B", "(![$A]&$B)"},
      {"~$A+1", "![($A+1)]"},
      {"1 + -2", "(1+-[2])"},
      {"-3", "-[3]"},
      {"- -3", "-[-[3]]"},
      {"-3*2", "(-[3]*2)"},
      {"(1+2)*3", "(()[(1+2)]*3)"},
      {"()", "()[]"},
      {"!$A.x", "![()[x]]"},
      {"1+", "(1+)"},
      {"- .x", "-"},
      {"1 + .x", "(1+null)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShapeOf(c.text), c.shape) << c.text;
}

// Empty text is not a failure: it gives a valid default node, unlike the lone dot operator below,
// which gives null.
TEST(ExpressionComposition, TheEmptyTextIsTheEmptyExpression) {
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse("", false);
  ASSERT_TRUE(tree);
  EXPECT_NE(dynamic_cast<AADefaultValue*>(tree.get()), nullptr);
  EXPECT_TRUE(tree->IsValid());
}

TEST(ExpressionComposition, ADotOperatorAloneGivesNoTree) {
  for (const char* text : {".size", ".size + 1", ".size, 2"}) {
    EXPECT_FALSE(AgentActionExpressionParser::Parse(text, false)) << text;
  }
}

struct Parsed {
  std::string shape;
  std::string error;
  // placeholder
  bool valid = false;
};

Parsed ParseWithError(const std::string& text) {
  std::istringstream input(text);
  AgentActionExpressionParser parser(input);
  parser.CaseSensitive(false);
  std::unique_ptr<AAExpression> tree = parser.Parse();
  return {tree ? Shape(tree.get()) : "no tree", parser.GetError(), tree && tree->IsValid()};
}

TEST(ExpressionParseErrors, StopWithThePartialTree) {
  const struct {
    const char* text;
    const char* shape;
    const char* error;
    bool valid;
  } cases[] = {
      {"($A) $B", "()[$A]", "Unexpected operator $B", true},
      {"1 2 + 3", "(1 2+3)", "", true},
      {"(1) (2)", "()[1]", "Unexpected operator (2)", true},
      {"f(x", "f", "unclosed parenthesis", true},
      {"1 + (2", "(1+)", "unclosed parenthesis", false},
      {"'abc + 1", "abc + 1", "unterminated expression: expected '", true},
      {"1 + 'abc", "(1+)", "unterminated expression: expected '", false},
      {"1 + \"x\" + (2", "((1+x)+)", "unclosed parenthesis", false},
      {"$A(parent", "$A", "unclosed parenthesis", true},
      {"1 +", "(1+)", "", false},
      {"1 + + 2", "(1++)", "Unexpected operator 2", true},
  };
  for (const auto& c : cases) {
    const Parsed parsed = ParseWithError(c.text);
    EXPECT_EQ(parsed.shape, c.shape) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_EQ(parsed.valid, c.valid) << c.text;
  }
}

TEST(ExpressionParseErrors, DeepOrLongTextIsInvalidInsteadOfExhaustingTheStack) {
  ProjectsWorld fixture;
  const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
  const std::string negations = std::string(5000, '!') + "x";
  const std::string minuses = std::string(5000, '-') + "1";
  std::string sum = "1";
  for (int i = 0; i < 5000; ++i) sum += "+1";
  std::string arguments = "1";
  for (int i = 0; i < 5000; ++i) arguments += ",1";
  const struct {
    const std::string& text;
    const char* message;
  } cases[] = {
      {deep, "expression nested too deeply"},      {negations, "expression nested too deeply"},
      {minuses, "expression nested too deeply"},   {sum, "expression too long"},
      {arguments, "expression nested too deeply"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(c.text, false);
    ASSERT_TRUE(tree) << c.text.substr(0, 20);
    EXPECT_FALSE(tree->IsValid()) << c.text.substr(0, 20);
    std::vector<std::string> groups;
    EXPECT_EQ(tree->Value(&fixture.alpha, groups), c.message) << c.text.substr(0, 20);
  }
}

TEST(ExpressionParseErrors, TheBoundsAreNotReachedByOrdinaryNesting) {
  ProjectsWorld fixture;
  const std::string nested = std::string(50, '(') + "2*3" + std::string(50, ')') + "+1";
  EXPECT_EQ(fixture.Evaluate(nested, &fixture.alpha), "7");
}

TEST(ExpressionParseErrors, CaseSensitivityReachesParenthesesButNotTheRestAfterAComma) {
  ProjectsWorld fixture;
  EXPECT_EQ(fixture.Evaluate("(Name(^alpha))", &fixture.alpha, true), "");
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse("1, Name(^alpha)", true);
  std::vector<std::string> groups;
  EXPECT_EQ(tree->GetNextArgument()->Value(&fixture.alpha, groups), "true");
}
}  // namespace
