// The statement tokenizer and the assignment-operator reader.
#include "language/parser/AgentActionParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;

// The first `count` tokens of the statement and what remains after them.
std::pair<List, std::string> Tokens(const std::string& statement, int count) {
  // Every Token() call takes its text off the stream, so the tokens have to be read one after
  // another, and Rest() only means "what is left" once all of them are out.
  std::istringstream input(statement);
  AgentActionParser parser(input);
  List tokens;
  for (int i = 0; i < count; ++i) tokens.push_back(parser.Token());
  return {tokens, parser.Rest()};
}

// Blanks before the target and before the operator are dropped, but "$My Attr" keeps its inner
// blank. An "=" inside parentheses or after a backslash belongs to the target, and the backslash
// itself goes. A "|" with no "=" after it does not cut. In "$A == 1" the operator is the first "="
// alone, so the rest is "= 1". "if" is cut off even without a word boundary, hence "if" and "fy".
// Conditions keep their parentheses, while blocks lose their braces.
TEST(StatementTokenizer, CutsTargetOperatorAndRest) {
  const struct {
    const char* statement;
    int count;
    List tokens;
    const char* rest;
  } cases[] = {
      {"$Color(parent)= \"red\"", 2, {"$Color(parent)", "="}, " \"red\""},
      {"$Flag|=true", 2, {"$Flag", "|="}, "true"},
      {"$Flag&=true", 2, {"$Flag", "&="}, "true"},
      {"$Flag|true", 1, {"$Flag|true"}, ""},
      {"$A == 1", 2, {"$A", "="}, "= 1"},
      {"  $My Attr  = 1", 2, {"$My Attr", "="}, " 1"},
      {"$A(a=b) = 1", 2, {"$A(a=b)", "="}, " 1"},
      {"$A\\=B = 1", 2, {"$A=B", "="}, " 1"},
      {"iffy", 2, {"if", "fy"}, ""},
      {"if($A){$B=1} else {$B=2}", 5, {"if", "($A)", "$B=1", "else", "$B=2"}, ""},
      {"if ($A) $B=1", 4, {"if", "($A)", "$B", "="}, "1"},
      {"\"quoted \\\"x\\\"\" rest", 1, {"quoted \"x\""}, " rest"},
      {"linkTo(/Tasks)", 2, {"linkTo(/Tasks)", ""}, ""},
      {"stamp name", 2, {"stamp name", ""}, ""},
  };
  for (const auto& c : cases) {
    const auto [tokens, rest] = Tokens(c.statement, c.count);
    EXPECT_EQ(tokens, c.tokens) << c.statement;
    EXPECT_EQ(rest, c.rest) << c.statement;
  }
}

// Only the very next character counts: "&x" passes although no complete operator follows, and a
// blank before "=" is enough to fail.
TEST(StatementTokenizer, KnowsWhenAnOperatorFollows) {
  for (const char* text : {"=1", "|=", "&x"}) {
    std::istringstream input(text);
    EXPECT_TRUE(AgentActionParser(input).IsOperator()) << text;
  }
  for (const char* text : {" =1", "x", ""}) {
    std::istringstream input(text);
    EXPECT_FALSE(AgentActionParser(input).IsOperator()) << text;
  }
}

// Blanks before the operator are skipped, but none may stand inside it, so "& =" is incomplete. On
// failure the token is empty and the error tells the two cases apart: a "|" or "&" lacking its "="
// is named in the message, while any other start, including the end of the text, is illegal.
TEST(AssignmentOperatorReader, ReadsTheThreeFormsAndRejectsTheRest) {
  const struct {
    const char* text;
    const char* token;
    const char* error;
  } cases[] = {
      {"=", "=", ""},
      {" ==", "=", ""},
      {"|=", "|=", ""},
      {"&=", "&=", ""},
      {"|x", "", "Incomplete operator:|"},
      {"& =", "", "Incomplete operator:&"},
      {"+=", "", "Illegal operator"},
      {"", "", "Illegal operator"},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.text);
    AgentActionOperatorParser parser(input);
    EXPECT_EQ(parser.Token(), c.token) << c.text;
    EXPECT_EQ(parser.GetError(), c.error) << c.text;
  }
}
}  // namespace
