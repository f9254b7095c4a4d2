/*
 * Feeds short JSON texts to the parser through a string stream and compares the token that comes
 * back. Failures are tokens too: their kind is "error" and their value is the message, so the
 * tests compare strings and catch no exceptions. Besides single values, the tests look inside
 * arrays and objects, at where the stream stands after a value, at the nesting limit, and at what
 * a token answers when asked for something it doesn't have.
 */
#include "net/json/JsonParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The stream is a local that ends with this call, so the token must hold its text and elements
// itself.
JsonToken Read(const std::string& text) {
  std::istringstream input(text);
  return JsonParser(input).Token();
}

struct Case {
  const char* input;
  const char* kind;
  const char* value;
};

TEST(JsonParser, ReadsEachInputAsItsKindAndValue) {
  const Case cases[] = {
      {"", "error", "Unexpected end of data"},
      {" \t\r\n ", "error", "Unexpected end of data"},
      {", 5", "number", "5"},
      {"] }+.x 7", "number", "7"},
      {"-12.5e1", "number", "-12.5e1"},
      {"[1, 2]", "array", "array"},
      {"[1 2]", "error", "missing comma in array"},
      {"[1, 2", "error", "missing comma in array"},
      {"[1, 2,]", "array", "array"},
      {"[]", "array", "array"},
      {"{\"a\": 1 \"b\": 2}", "object", "object"},
      {"{\"a\" 1}", "error", "expected \":\" "},
      {"{\"a\": \"x\"", "error", "unclosed object: expected \"}\" "},
      {"{\"a\": \"x\"  \n", "error", "unclosed object: expected \"}\" "},
      {"nul", "null", "null"},
      {"null", "null", "null"},
      {"true", "true", "true"},
      {"tru", "error", "truu: syntax error"},
      {"nope", "error", "nope: syntax error"},
      {"falsy", "false", "falsy"},
      {"false", "false", "false"},
      {"\"open", "error", "error: unterminated string"},
      {"\"say \\\"hi\\\"\"", "string", "say \"hi\""},
      {"\"a\\nb\\tc\\\\d\\/e\\rf\"", "string", "a\nb\tc\\d/e\rf"},
      {"\"caf\\u00e9\"", "string", "caf\xC3\xA9"},
      {"\"\\ud83d\\ude00\"", "string", "\xF0\x9F\x98\x80"},
      {"\"lone \\ud83d!\"", "string", "lone \xEF\xBF\xBD!"},
      {"\"bad \\u00zz\"", "string", "bad u00zz"},
      {"\"two\nlines\"", "string", "two\nlines"},
      {"\"\xC3\xA9t\xC3\xA9\"", "string", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    const JsonToken token = Read(c.input);
    EXPECT_EQ(token.Kind(), c.kind) << c.input;
    EXPECT_EQ(token.Value(), c.value) << c.input;
  }
}

TEST(JsonParser, ReadsNumbersFromTheirLongestLeadingPart) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12}, {"1.5e3", 1500}, {"1-2", 1}, {"-", 0}, {"+4", 4}, {"1e", 1}, {"-0.25", -0.25},
  };
  // "1-2" gives 1 because the second minus ends the number, "1e" gives 1 because its exponent has
  // no digits, and "-" has no digits at all and gives 0.
  for (const auto& [input, number] : cases) EXPECT_DOUBLE_EQ(Read(input).AsNumber(), number) << input;
}

TEST(JsonParser, KeepsErrorsOfElementsAndMembersWhereTheyWereMet) {
  const JsonToken array = Read("[1, \"x\", nope, {\"k\": [true, null]}]");
  ASSERT_TRUE(array.IsArray());
  ASSERT_EQ(array.Length(), 4u);
  EXPECT_TRUE(array[0].IsNumber());
  EXPECT_EQ(array[1].Value(), "x");
  EXPECT_EQ(array[2].Kind(), "error");
  EXPECT_EQ(array[3].Get("k")[1].Kind(), "null");

  // The second "a" wins over the first, which was an error, and the unquoted key 3 is found under
  // the text "3".
  const JsonToken object = Read("{\"a\": tzzz, \"b\": tzzz, \"a\": 2, 3: \"three\"}");
  ASSERT_TRUE(object.IsObject());
  EXPECT_EQ(object.Get("a").AsNumber(), 2);
  EXPECT_EQ(object.Get("b").Value(), "tzzz: syntax error");
  EXPECT_EQ(object.Get("3").Value(), "three");
}

TEST(JsonParser, LeavesTheStreamJustAfterTheValue) {
  // Two parsers share this stream, so the first must not read past "]", or the second would miss
  // the start of its object.
  std::istringstream input("[1] {\"a\": 2} tail");
  EXPECT_TRUE(JsonParser(input).Token().IsArray());
  EXPECT_TRUE(JsonParser(input).Parse().IsObject());
  EXPECT_EQ(input.get(), ' ');
}

TEST(JsonParser, RefusesNestingBeyondItsLimitWithoutExhaustingTheStack) {
  const auto nested = [](int depth) {
    return Read(std::string(depth, '[') + std::string(depth, ']'));
  };
  EXPECT_TRUE(nested(JsonParser::kMaxDepth).IsArray());
  JsonToken deepest = nested(JsonParser::kMaxDepth + 1);
  // Each step enters the only element, passing the kMaxDepth arrays that were accepted and ending
  // at the error that replaced the innermost one.
  for (int level = 0; level < JsonParser::kMaxDepth; ++level) deepest = deepest[0];
  EXPECT_EQ(deepest.Value(), "nesting too deep");
  EXPECT_TRUE(Read(std::string(100000, '{')).IsError());
}

TEST(JsonToken, AccessorsAnswerErrorsInsteadOfThrowing) {
  const JsonToken object = Read("{\"list\": [\"a\", \"b\"], \"empty\": [], \"n\": \"42x\"}");
  EXPECT_EQ(object.Get("list").AsSet(), "a;b");
  EXPECT_EQ(object.Get("empty").AsSet(), "");
  EXPECT_TRUE(object.Get("empty").empty());
  EXPECT_EQ(object.AsSet(), "");
  EXPECT_EQ(object.Get("n").AsNumber(), 42);
  EXPECT_EQ(object.Get("missing").Value(), "no such field");
  EXPECT_EQ(object.Get("mark", "").Kind(), "string");
  EXPECT_EQ(object.Get("mark", "").Value(), "");
  EXPECT_TRUE(object.Has("list"));
  EXPECT_FALSE(object.Get("list").Has("list"));
  EXPECT_EQ(object.Get("list")[2].Value(), "array bounds error");
  EXPECT_EQ(object.Get("list")[-1].Value(), "array bounds error");
  EXPECT_EQ(object[0].Value(), "not an array");
  EXPECT_EQ(object.Get("list").Get("x").Value(), "not an object");
  // A fallback stands in for a missing field only; asking something other than an object stays an
  // error.
  EXPECT_EQ(object.Get("list").Get("x", "f").Value(), "not an object");
  EXPECT_EQ(Read("true").AsNumber(), 0);
  EXPECT_EQ(Read("null").AsNumber(), 0);
  const JsonToken blank;
  EXPECT_TRUE(blank.IsError());
  EXPECT_EQ(blank.Value(), "");
}

}  // namespace
