/*
 * Runs text through ArgListParser and ActionListParser and compares the items and the error text
 * they leave. Both split at a delimiter chosen by the caller and keep quoted text and parentheses
 * whole; the action parser does the same for braces, which the list parser treats as ordinary
 * characters. A shared helper drives either parser over a string stream until the stream fails.
 */
#include "foundation/text/ArgListParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {
// The loop tests the stream before each token, so empty text still gives one empty item, and "a;"
// gives a second empty one after the delimiter. The error is read after the last token, once the
// whole text has been consumed.
template <typename P>
std::vector<std::string> Split(const std::string& text, char delimiter, std::string* error) {
  std::istringstream input(text);
  P parser(input, delimiter);
  std::vector<std::string> items;
  while (!input.fail()) items.push_back(parser.Token());
  *error = parser.GetError();
  return items;
}

struct SplitCase {
  std::string text;
  char delimiter;
  std::vector<std::string> items;
};

using Items = std::vector<std::string>;
}  // namespace

// A backslash disappears only before a character that is escapable here: "a\;b" gives "a;b", but
// "a\nb" keeps its backslash. A doubled backslash stays doubled and does not protect the delimiter
// after it. Inside double quotes \t does become a tab.
TEST(ArgListParserTest, SplitsRespectingQuotesParenthesesAndEscapes) {
  const SplitCase cases[] = {
      {"a;b;c", ';', {"a", "b", "c"}},
      {" a ; b ", ';', {"a", "b"}},
      {"a;", ';', {"a", ""}},
      {"a; ", ';', {"a", ""}},
      {"", ';', {""}},
      {"\"a;b\";c", ';', {"\"a;b\"", "c"}},
      {"'a;b';c", ';', {"'a;b'", "c"}},
      // A single quote inside an item is an ordinary byte.
      {"it's;x", ';', {"it's", "x"}},
      {"f(a;b);c", ';', {"f(a;b)", "c"}},
      {"(a)^b;c", ';', {"(a)^b", "c"}},
      {"a\\;b;c", ';', {"a;b", "c"}},
      {"a\\nb", ';', {"a\\nb"}},
      {"\\(x\\)\\\"", ';', {"(x)\""}},
      {"a\\\\;b", ';', {"a\\\\", "b"}},
      {"a\\", ';', {"a\\"}},
      {"{a;b}", ';', {"{a", "b}"}},
      {"\\{a", ';', {"\\{a"}},
      {"1.2.3", '.', {"1", "2", "3"}},
      {"a|b c|d", '|', {"a", "b c", "d"}},
      {"\"a\\tb\"", ',', {"\"a\tb\""}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Split<ArgListParser>(c.text, c.delimiter, &error), c.items) << c.text;
    EXPECT_EQ(error, "") << c.text;
  }
}

// Blanks just inside a block are trimmed. Escaped braces lose their backslash and group nothing,
// so the delimiter between them splits.
TEST(ArgListParserTest, ActionListsKeepBraceBlocksWhole) {
  const SplitCase cases[] = {
      {"{ a;b };c", ';', {"{a;b}", "c"}},
      {"if(x){$A=1;$B=2};$C=3", ';', {"if(x){$A=1;$B=2}", "$C=3"}},
      {"\\{a;b\\}", ';', {"{a", "b}"}},
      {"\"{\";x", ';', {"\"{\"", "x"}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Split<ActionListParser>(c.text, c.delimiter, &error), c.items) << c.text;
    EXPECT_EQ(error, "") << c.text;
  }
}

// An open quote keeps its text and is closed in the item, while an open parenthesis or brace loses
// its content and leaves "f()" or "{}".
TEST(ArgListParserTest, SubParserErrorsAreCopied) {
  std::string error;
  EXPECT_EQ(Split<ArgListParser>("a;\"b;c", ';', &error), (Items{"a", "\"b;c\""}));
  EXPECT_EQ(error, "unterminated expression: expected \"");
  EXPECT_EQ(Split<ArgListParser>("a;f(b;c", ';', &error), (Items{"a", "f()"}));
  EXPECT_EQ(error, "unclosed parenthesis");
  EXPECT_EQ(Split<ActionListParser>("{a;b", ';', &error), (Items{"{}"}));
  EXPECT_EQ(error, "unclosed brace");
}

// The delimiter given to the constructor is itself escapable, which is why '|' passes here and ';'
// does not.
TEST(ArgListParserTest, Escapable) {
  std::istringstream input;
  ArgListParser list(input, '|');
  ActionListParser actions(input, '|');
  for (char c : {'"', '(', ')', '|'}) {
    EXPECT_TRUE(list.IsEscapable(c)) << c;
    EXPECT_TRUE(actions.IsEscapable(c)) << c;
  }
  for (char c : {'{', '}'}) {
    EXPECT_FALSE(list.IsEscapable(c)) << c;
    EXPECT_TRUE(actions.IsEscapable(c)) << c;
  }
  EXPECT_FALSE(list.IsEscapable(';'));
  EXPECT_FALSE(list.IsEscapable('\''));
}
