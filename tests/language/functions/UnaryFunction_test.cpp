// The argument readers that named functions are built on, and the prefix
// operators.
#include "language/functions/UnaryFunction.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "language/parser/AADefaultValue.h"
#include "language/parser/AAStringValue.h"
#include "language/operators/AAUnaryOperator.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "support/ProjectsWorld.h"

namespace {
// A function that reads its arguments with one of the readers and keeps them
// as its argument.
class ProbeFunction : public UnaryFunction {
 public:
  // Picks which of the three inherited readers Parse calls.
  enum Reader { kSingle, kPath, kWhole };

  explicit ProbeFunction(Reader reader) : reader_(reader) {}

  // Only the choice of reader goes into the copy; an argument list read earlier stays behind.
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<ProbeFunction>(reader_);
  }
  // Wraps what the reader returns in a one-argument node, so the tests reach it through
  // GetArgument(). The parser has to stand where the function's name would have ended.
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    switch (reader_) {
      case kSingle:
        return std::make_unique<AAUnaryOperator>("probe", SingleArgument(parser));
      case kPath:
        return std::make_unique<AAUnaryOperator>("probe", PathArgument(parser));
      case kWhole:
        return std::make_unique<AAUnaryOperator>("probe", Arguments(parser));
    }
    // Reached only for a value outside the enumeration; the switch returns for each named reader.
    return nullptr;
  }

 private:
  Reader reader_;
};

// One parser over one stream serves all the reads of a test, so each read has to reset both the
// stream and the case rule.
class UnaryFunctionTest : public testing::Test, public ProjectsWorld {
 protected:
  // The function's node, its arguments read from the text.
  std::unique_ptr<AAExpression> Read(ProbeFunction& function, const std::string& text,
                                     bool caseSensitive = false) {
    // Replacing the text does not reset the stream's end-of-file and fail flags; without clear() a
    // second read in the same test would find the stream still at its end.
    input_.clear();
    input_.str(text);
    // Set on each read, as the parser would otherwise keep the rule of the read before.
    parser_.CaseSensitive(caseSensitive);
    return function.Parse(parser_);
  }
  // Shows where the reader stopped, by giving the text it left unread.
  std::string Rest() { return parser_.Rest(); }
  std::string ValueOf(AAExpression* node) {
    std::vector<std::string> groups;
    // The marker keeps a missing node apart from one whose value is the empty text.
    return node != nullptr ? node->Value(&alpha, groups) : "<none>";
  }

  // Has to stay declared before parser_: members are built in order of declaration, and the parser
  // is constructed on this stream.
  std::istringstream input_;
  AgentActionExpressionParser parser_{input_};
};

TEST_F(UnaryFunctionTest, SingleArgumentCompilesTheFirstItem) {
  ProbeFunction function(ProbeFunction::kSingle);
  // Commas inside quotes or inner parentheses do not split, and the blank fourth item is left out,
  // so five places give four entries. Only the first is compiled: Alpha's width of 7 plus 1 gives
  // 8.
  std::unique_ptr<AAExpression> node = Read(function, "($Width+1, 'b', (c,d), , 'e,f') + 2");
  EXPECT_EQ(ValueOf(node->GetArgument()), "8");
  EXPECT_EQ(function.ArgumentList().GetList(),
            (std::vector<std::string>{"$Width+1", "'b'", "(c,d)", "'e,f'"}));
  EXPECT_EQ(Rest(), " + 2");

  // A blank before the parenthesis means that no arguments are found, and the reader supplies a
  // node for 0 instead of null.
  ProbeFunction bare(ProbeFunction::kSingle);
  node = Read(bare, " (x)");
  EXPECT_EQ(ValueOf(node->GetArgument()), "0");
  EXPECT_EQ(node->GetArgument()->Token(), "0");
}

TEST_F(UnaryFunctionTest, SingleArgumentIgnoresTheCaseRule) {
  ProbeFunction function(ProbeFunction::kSingle);
  // The parser is set to be case-sensitive, yet ^alpha still matches Alpha, because this reader
  // compiles its item without that rule. Compare the same text read by Arguments further down.
  std::unique_ptr<AAExpression> node = Read(function, "(Name(^alpha))", true);
  EXPECT_EQ(ValueOf(node->GetArgument()), "true");
}

TEST_F(UnaryFunctionTest, PathArgumentKeepsTheFirstItemAsText) {
  ProbeFunction function(ProbeFunction::kPath);
  // Compiled as an expression, the slashes would be divisions; the token shows that the path stays
  // in one piece.
  std::unique_ptr<AAExpression> node = Read(function, "(/Projects/Beta, 2)");
  EXPECT_EQ(node->GetArgument()->Token(), "/Projects/Beta");
  EXPECT_EQ(ValueOf(node->GetArgument()), "/Projects/Beta");

  ProbeFunction word(ProbeFunction::kPath);
  // A word that names an attribute still gives the note's value for it, here Alpha's status,
  // rather than the word itself.
  node = Read(word, "(Status)");
  EXPECT_EQ(ValueOf(node->GetArgument()), "active");

  ProbeFunction bare(ProbeFunction::kPath);
  node = Read(bare, "");
  EXPECT_NE(dynamic_cast<AADefaultValue*>(node->GetArgument()), nullptr);
}

TEST_F(UnaryFunctionTest, ArgumentsCompileTheWholeTextWithTheCaseRule) {
  ProbeFunction function(ProbeFunction::kWhole);
  // Both items are compiled and linked: the node holds the 7, and the 3 hangs from it as the next
  // argument. That chain is why SingleArgument() is false.
  std::unique_ptr<AAExpression> node = Read(function, "(7, 3)+1");
  AAExpression* first = node->GetArgument();
  EXPECT_EQ(ValueOf(first), "7");
  ASSERT_NE(first->GetNextArgument(), nullptr);
  EXPECT_EQ(ValueOf(first->GetNextArgument()), "3");
  EXPECT_FALSE(node->SingleArgument());
  EXPECT_EQ(Rest(), "+1");

  ProbeFunction exact(ProbeFunction::kWhole);
  // Here the case rule does reach the compiled text, so ^alpha no longer matches Alpha and the
  // value is empty.
  node = Read(exact, "(Name(^alpha))", true);
  EXPECT_EQ(ValueOf(node->GetArgument()), "");

  // Without an opening parenthesis the reader takes nothing: the argument is the default node and
  // the x stays in the stream.
  ProbeFunction bare(ProbeFunction::kWhole);
  node = Read(bare, "x");
  EXPECT_NE(dynamic_cast<AADefaultValue*>(node->GetArgument()), nullptr);
  EXPECT_EQ(Rest(), "x");
}

TEST_F(UnaryFunctionTest, PrefixOperatorsWithoutAValue) {
  // A dot operator with nothing before it yields no operand, so the prefix operator stays a plain
  // word whose value is its own text. The last row keeps the ~ as written, although a ~ with an
  // operand becomes a node with the token !.
  EXPECT_EQ(Evaluate("- .x", &alpha), "-");
  EXPECT_EQ(Evaluate("! .x", &alpha), "!");
  EXPECT_EQ(Evaluate("~ .x", &alpha), "~");
}

TEST_F(UnaryFunctionTest, NotTakesInADotOperatorAndItsArguments) {
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse("!$A.x('y') + 1", false);
  ASSERT_NE(tree, nullptr);
  // The not binds looser than the addition, whose left operand is the whole
  // dot-expression in parentheses.
  EXPECT_EQ(tree->Token(), "!");
  AAExpression* sum = tree->GetArgument();
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->Token(), "+");
  EXPECT_EQ(sum->Left()->Token(), "()");
}
}  // namespace
