// The language's named functions (text, dates, colours, numbers) and its
// dot-operators, compiled and evaluated against the small document of
// ProjectsWorld: one table of expressions and their values, then the
// behaviours a table cannot show (match groups, the case rule of .contains,
// keys computed once, result kinds, time zones, the random sequence).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/regex.hpp>

#include "foundation/text/NumberText.h"
#include "language/functions/AAColorChannel.h"
#include "language/functions/AADateField.h"
#include "language/operators/AADotFormat.h"
#include "language/operators/AADotSubstring.h"
#include "language/operators/AASize.h"
#include "language/functions/AATextFunction.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/ResultKind.h"
#include "support/ProjectsWorld.h"
#include "support/ScopedTimeZone.h"

namespace {
// Runs expression texts of the language for the notes alpha and beta and compares the strings that
// come back. Most tests go through Evaluate, which takes a text and a note and, in some calls, a
// vector of match groups or a flag for the case rule. Others parse a text once and call Value or
// ResultType on the tree, or build operator nodes by hand. GoogleTest constructs the fixture anew
// for each test, so beta starts with the Kind set here, which format strings expand to a tab and
// "<", until a test sets another one.
class FunctionsTest : public testing::Test, public ProjectsWorld {
 protected:
  // A kind that reads as an escape and a markup character in format strings.
  FunctionsTest() { beta.Set("Kind", "\\t<"); }

  // Asks the parsed tree for its kind and does not evaluate it. A text that yields no tree gives
  // -2 instead of a call through a null pointer. The tree is released on return, as only the
  // number leaves the function.
  int ResultTypeOf(const std::string& text) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, false);
    return tree ? tree->ResultType(&alpha) : -2;
  }
};

// One row of a table test: an expression and the exact text it must evaluate to.
struct Case {
  const char* expression;
  // An owning string, because some rows compute their value at run time, such as
  // Short(MakeTime(2010, 3, 14, 9, 5)); a bare pointer into that temporary would dangle once the
  // row was built.
  std::string value;
};

// Out-of-range date parts roll over into the next unit: day 32 of March 2009 is April 1, month 13
// is January 2010, and date(2009, 3) with no day gives February 28, the day before March 1. Colour
// channels wrap at 256, so rgb(300, 0, 10) starts with 300 - 256 = 44, or 2c, and -1 gives ff.
// mod() drops fractions and takes the sign of the first number: 7.9 counts as 7 and gives 1 for 3,
// and -7 gives -1. A divisor of 0 gives 0.
TEST_F(FunctionsTest, ExpressionValues) {
  // The text of the fixture's moment, March 14, 2009 at 9:05. Rows that pass an unusable part,
  // such as hour($Moment, 99999) or day($Moment, 'x'), expect this same text because the date
  // stays as it was.
  const std::string at0905 = Short(moment);
  // Function and dot forms of one name can differ, so check both when changing either:
  // brightness('#808080') gives 50, while '#808080'.brightness keeps the fraction of 128 / 255,
  // 50.1960784313725. Sizes of plain text are bytes, so 'héllo' has 6, while a list counts its
  // items, repeated ones included: $Items holds a, b, a and has 3. With .split, an empty piece
  // between two others is kept, as in "a;;b;", but those at the start or end of the text are
  // dropped, so ',a,' gives "a;".
  const std::vector<Case> cases = {
      // Encodings.
      {"urlEncode('a b\t*+/:?@_-.~é')", "a%20b%09*+/:?@_-.%7e%c3%a9"},
      {"urlEncode($Site)", "http://x.org/a%20b"},
      {"urlEncode()", "0"},
      {R"(attributeEncode('<a b="c">&'))", "&lt;a b=&quot;c&quot;&gt;&amp;"},
      {R"(attributeEncode("it's"))", "it&apos;s"},
      {"attributeEncode($Body)", "one&#10;&#10;two&#10;three"},
      {R"(jsonEncode('say "hi" / x\y'))", R"(say \"hi\" \/ x\\y)"},
      {"jsonEncode($Body)", R"(one\n\ntwo\nthree)"},
      {"jsonEncode(\"it's\")", "it's"},
      {R"(escapeHTML('<b> &amp; & é "q"'))", "&lt;b&gt; &amp; &amp; &#xe9; &quot;q&quot;"},
      {"escapeHTML('&#38;&;~\x7f😀')", "&#38;&amp;;~&#x7f;&#x1f600;"},
      {"utf8('héllo')", "héllo"},
      {"idEncode('3D view')", "_3D_view"},
      {"idEncode('Hello, World!')", "Hello_World_"},
      {"idEncode(' lead')", "_lead"},
      {"idEncode('a_ b')", "a__b"},
      {"idEncode('')", ""},
      // Words and case.
      {"firstWord('  alpha beta\tgamma ')", "alpha"},
      {"lastWord('  alpha beta\tgamma ')", "gamma"},
      {"firstWord('   ')", ""},
      {"uppercase('straße é')", "STRASSE É"},
      {"upperCase($Name)", "ALPHA"},
      {"lowerCase('ÉCOLE')", "école"},
      {"lowercase('')", ""},
      {"capitalize('two   words  here ')", "Two Words Here"},
      {"capitalize('élan vital')", "élan Vital"},
      {"uppercase('x') + 'y'", "Xy"},
      // substr() counts bytes but never splits a character.
      {"substr('abcdef', 2)", "cdef"},
      {"substr('abcdef', 1, 2)", "bc"},
      {"substr('abc', 5)", ""},
      {"substr('abc', 1, 10)", "bc"},
      {"substr('abc', -1)", "abc"},
      {"substr('abc', 1, -2)", ""},
      {"substr('abc')", "abc"},
      {"substr('aéb', 1, 1)", ""},
      {"substr('aéb', 1, 2)", "é"},
      {"substr('aéb', 2)", "b"},
      // format() by the kind of its value.
      {"format(3.14159, 2)", "3.14"},
      {"format(2, 2, 6)", "  2.00"},
      {"format(2.7)", "3"},
      {"format($Price, 3)", "3.142"},
      {"format(-1.5, 1, 2)", "-1.5"},
      {"format('5/3/2010')", "5"},
      {"format('1e3', 1)", "1000.0"},
      {"format('2010-05-03', 2)", ""},
      {"format('1.2.3', 2)", ""},
      {"format('#ff8000')", "#ff8000"},
      {"format($Tint)", "#87ceeb"},
      {"format($Due, 'y-M0-D')", "2024-03-05"},
      {"format('Hello')", ""},
      {"format($Due(Beta), 'y')", "never"},
      {"format('a;b', ', ')", "a, b"},
      {"format('a;b')", ""},
      {"format($Items, '+')", "a+b+a"},
      {"format($Items, '[', '<', '>', ']')", "[<a><b><a>]"},
      {"format($Items, '[', $Kind(Beta), '>', ']')", "[\t<a>\t<b>\t<a>]"},
      {"format($Done, 2)", ""},
      {"format($Site, 2)", ""},
      // .format, .precision and .toNumber.
      {"$Items.format(', ')", "a, b, a"},
      {"$Items.format('[', '<', '>', ']')", "[<a><b><a>]"},
      {"$Items.format('[', $Kind(Beta), '>', ']', 'ignored')", "[\t<a>\t<b>\t<a>]"},
      {"$Items.format", "aba"},
      {"$Price.format(2,8)", "    3.14"},
      {"$Price.format(2,1)", "3.14"},
      {"3.7.format", "4"},
      {"$Price.format(-1)", "3.141590"},
      {"$Due.format('y-M0-D h:mm')", "2024-03-05 14:00"},
      {"$Due(Beta).format('y')", "never"},
      {"$Color.format", "#ff0000"},
      {"$Tint.format", "#87ceeb"},
      {"$Status.format(2)", "active"},
      {"'a;b'.format('+')", "a;b"},
      {"$Price.precision(2)", "3.14"},
      {"$Price.precision", "3"},
      {"$Width.precision(1)", "7.0"},
      {"'3.14159'.precision(2)", "0"},
      {"'12'.toNumber + 3", "15"},
      {"'12' + 3", "123"},
      // .size and .empty by the kind of the operand.
      {"'héllo'.size", "6"},
      {"$Tags.size", "2"},
      {"$Items.size", "3"},
      {"$Site.size", "16"},
      {"$File.size", "11"},
      {"12345.size", "0"},
      {"$Done.size", "0"},
      {"uppercase('abc').size", "0"},
      {"$Tags.size + 1", "3"},
      {"''.empty", "true"},
      {"'x'.empty", ""},
      {"$Tags(Beta).empty", "true"},
      {"$Items.empty", ""},
      {"$Width.empty", ""},
      {"!$Status.empty", "true"},
      // .contains and .icontains.
      {"'Hello'.contains('l+')", "true"},
      {"'Hello'.contains('h')", ""},
      {"'Hello'.icontains('HEL')", "true"},
      {"'Hello'.contains('a[')", ""},
      {"'Hello'.contains('(l)(l)') & $2 = 'l'", "true"},
      {"$Tags.contains('a')", "true"},
      {"$Tags.contains('A')", ""},
      {"$Tags.icontains('A')", "true"},
      {"$Items.contains('a;b')", ""},
      {"$Status.contains('tiv') | 'no'", "true"},
      // .substr and .paragraphs.
      {"'abcdef'.substr(-2)", "ef"},
      {"'abcdef'.substr(2,100)", "cdef"},
      {"'abc'.substr(5)", ""},
      {"'abcdef'.substr(-10, 2)", "ab"},
      {"'abcdef'.substr(1, -1)", ""},
      {"'abcdef'.substr", "abcdef"},
      {"'aéb'.substr(0, 2)", "a"},
      {"'aéb'.substr(-2)", "b"},
      {"mod('12345'.substr(0, 2), 5)", "2"},
      {"$Body.paragraphs(1)", "one\n\n"},
      {"$Body.paragraphs(2)", "one\n\ntwo\n"},
      {"$Body.paragraphs(5)", "one\n\ntwo\nthree"},
      {"$Body.paragraphs(0)", ""},
      {"$Body.paragraphs", ""},
      // .tr, in process.
      {"'hello'.tr('a-z', 'A-Z')", "HELLO"},
      {"'hello'.tr('el', 'ip')", "hippo"},
      {"'abc'.tr('a-c', 'x')", "xxx"},
      {"'héllo'.tr('é', 'e')", "hello"},
      {"'hello'.tr('[:lower:]', '[:upper:]')", "HELLO"},
      {"'hello'.tr('lo')", ""},
      {"'abc'.tr('c-a', 'x')", ""},
      {"'$HOME `id`'.tr('$`', '#\\'')", "#HOME 'id'"},
      // .replace and .split.
      {"'banana'.replace('a', 'o')", "bonono"},
      {"'banana'.replace('(an)+', '[$&]')", "b[anan]a"},
      {R"('John Smith'.replace('(\w+) (\w+)', '$2, $1'))", "Smith, John"},
      {"'banana'.replace('A', 'o')", "banana"},
      {"'banana'.replace('a')", ""},
      {"'a,b,c'.split(',')", "a;b;c;"},
      {"'a,,b'.split(',')", "a;;b;"},
      {"',a,'.split(',')", "a;"},
      {"'abc'.split(',')", "abc;"},
      {"''.split(',')", ""},
      {R"('k1=v1&k2=v2'.split('(\w+)='))", "k1;k2;"},
      // A match of empty text never splits.
      {"'abc'.split('')", "abc;"},
      {"'abc'.split('x*')", "abc;"},
      {"'axxbxc'.split('x*')", "a;b;c;"},
      {"'abc'.split('^')", "abc;"},
      {"'a,b'.split('(x*)')", ""},
      {"'ab'.split('(?=b)')", "ab;"},
      {"',,a'.split(',')", "a;"},
      // .at, .reverse and the sorts.
      {"$Members.at(0)", "Beta"},
      {"$Members.at(-1)", "Proto"},
      {"$Members.at(4)", ""},
      {"$Members.at(-5)", ""},
      {"$Members.at('#1')", "Beta"},
      {"'abc'.reverse", "cba"},
      {"'aé€'.reverse", "€éa"},
      {"$Members.reverse", "Proto;nowhere;Alpha;Beta"},
      {"12.reverse", "12"},
      {"uppercase('abc').reverse", "CBA"},
      {"uppercase('a;b').reverse", "B;A"},
      {"$Members.sort", "Alpha;Beta;Proto;nowhere"},
      {"$Members.sort()", "Alpha;Beta;Proto;nowhere"},
      {"$Members.isort", "Alpha;Beta;nowhere;Proto"},
      {"'b;B;a;A'.isort", "a;A;b;B"},
      {"'b;B;a'.sort", "B;a;b"},
      {"'10;9;x;2.5'.nsort", "x;2.5;9;10"},
      {"'10;9;2.5'.sort", "10;2.5;9"},
      {"$Members.sort($Width)", "Beta;Proto;Alpha;nowhere"},
      {"$Members.sort($Name)", "Alpha;Beta;Proto;nowhere"},
      {"$Members.nsort($Name)", "Beta;Alpha;Proto;nowhere"},
      {"$Members.isort($Kind)", "Beta;Alpha;Proto;nowhere"},
      {"'Alpha;Beta'.sort($Due)", "Beta;Alpha"},
      // The case and JSON dot forms, and a name no dot-operator has.
      {"$Name.lowercase", "alpha"},
      {"$Name.uppercase()", "ALPHA"},
      {"'two  words'.capitalize", "Two Words"},
      {R"('say "hi"'.json)", R"(say \"hi\")"},
      {"'a' + $Name.uppercase", "aALPHA"},
      {"$Name.lowercase + 'x'", "alphax"},
      {"$Status.frobnicate", "frobnicate"},
      // Dates.
      {"year($Moment)", "2009"},
      {"month($Moment)", "3"},
      {"day($Moment)", "14"},
      {"hour($Moment)", "9"},
      {"minute($Moment)", "5"},
      {"time($Moment)", "9:05"},
      {"time($Due)", "14:00"},
      {"$Moment.year", "2009"},
      {"$Moment.month", "3"},
      {"$Moment.day", "14"},
      {"$Moment.hour", "9"},
      {"$Moment.minute", "5"},
      {"$Moment.weekday", "6"},
      {"'3/15/2009'.weekday", "7"},
      {"'3/16/2009'.weekday", "1"},
      {"$Moment.year + 1", "2010"},
      {"year($Due(Beta))", "0"},
      {"day($Due(Beta))", "0"},
      {"hour($Due(Beta))", "0"},
      {"$Due(Beta).weekday", "0"},
      {"time($Due(Beta))", "0:00"},
      {"day($Due(Beta), 20)", ""},
      {"month($Due(Beta), 5)", Short(MakeTime(1904, 5, 1))},
      {"year($Moment, 2010)", Short(MakeTime(2010, 3, 14, 9, 5))},
      {"day($Moment, 32)", Short(MakeTime(2009, 4, 1, 9, 5))},
      {"month($Moment, 13)", Short(MakeTime(2010, 1, 14, 9, 5))},
      {"minute($Moment, 50)", Short(MakeTime(2009, 3, 14, 9, 50))},
      {"day($Moment, 'x')", at0905},
      {"hour($Moment, 99999)", at0905},
      {"time($Moment, '17:45')", Short(MakeTime(2009, 3, 14, 17, 45))},
      {"time($Moment, '17.45')", Short(MakeTime(2009, 3, 14, 17, 45))},
      {"time($Moment, ' 17 - 45')", Short(MakeTime(2009, 3, 14, 17, 45))},
      {"time($Moment, 17, 45)", Short(MakeTime(2009, 3, 14, 17, 45))},
      {"time($Moment, 'x:30')", at0905},
      {"time($Moment, 'x', 30)", Short(MakeTime(2009, 3, 14, 9, 30))},
      {"date(2009, 3, 14, 9)", Short(MakeTime(2009, 3, 14, 9, 0))},
      {"date(2009, 3, 14, 9, 5)", at0905},
      {"date(2009, 3, 14)", Short(MakeTime(2009, 3, 14))},
      {"date(2009, 3)", Short(MakeTime(2009, 2, 28))},
      {"date(2009, 14, 1)", Short(MakeTime(2010, 2, 1))},
      {"date($Moment)", at0905},
      {"date('xyzzy')", "never"},
      {"days($Start, $Due)", "4"},
      {"days($Due, $Start)", "-4"},
      {"days($Start)", ""},
      {"minutes($Start, $End)", "4320"},
      {"minutes($End, $Start)", "-4320"},
      {"minutes($Start)", ""},
      // Colours.
      {"rgb(255,128,0)", "#ff8000"},
      {"rgb(0,0,0)", "#000000"},
      {"rgb()", "#000000"},
      {"rgb(256,0,0)", "#000000"},
      {"rgb(-1,0,0)", "#ff0000"},
      {"RGB(300, 0, 10)", "#2c000a"},
      {"rgb('#ff', 1)", "#ff0100"},
      {"'#ff8000'.red", "255"},
      {"'#ff8000'.green", "128"},
      {"'#ff8000'.blue", "0"},
      {"$Tint.red", "135"},
      {"'ink'.blue", "48"},
      {"'nonsense'.red", "255"},
      {"'#00ff00'.hue", "120"},
      {"'#808080'.brightness", "50.1960784313725"},
      {"'#808080'.hue", "-1"},
      {"hue('#ff0000')", "0"},
      {"hue('#00ff00')", "120"},
      {"hue('#000000')", "-1"},
      {"hue('#808080')", "-1"},
      {"saturation('#ff8000')", "100"},
      {"saturation('#000000')", "0"},
      {"brightness('#808080')", "50"},
      {"brightness('#000000')", "0"},
      {"brightness($Tint)", "92"},
      {"brightness('#ff0000', 50)", "#800000"},
      {"brightness('#808080', 1000)", "#ffffff"},
      {"brightness('#808080', -50)", "#000000"},
      {"saturation('#ff0000', 0)", "#ffffff"},
      {"hue('#ff0000', 120)", "#00ff00"},
      {"hue('#00ff00', 360)", "#ff0000"},
      // Numbers.
      {"sqrt(2)", "1.4142135623731"},
      {"sqrt()", "0"},
      {"sqrt('abc')", "0"},
      {"sqrt(9, 16)", "3"},
      {"sqrt('#10')", "0"},
      {"abs(-3.5)", "3.5"},
      {"abs(-0)", "0"},
      {"sin(radians(90))", "1"},
      {"radians(180)", "3.1415927"},
      {"cos(0)", "1"},
      {"tan(0)", "0"},
      {"atan(1)", "0.785398163397448"},
      {"round(2.5)", "3"},
      {"round(-2.5)", "-3"},
      {"round(2.4999)", "2"},
      {"round(1234567.8)", "1234568"},
      {"log(1)", "0"},
      {"log(0)", "-inf"},
      {"log(-1)", "nan"},
      {"sqrt(-1)", "nan"},
      {"sqrt(16).format(2)", "4.00"},
      {"mod(7, 3)", "1"},
      {"mod(-7, 3)", "-1"},
      {"mod(7, -3)", "1"},
      {"mod(7, 0)", "0"},
      {"mod(7)", "0"},
      {"mod(7.9, 3)", "1"},
      {"mod(#10, 3)", "1"},
      {"mod(-2147483648, -1)", "0"},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row; the
    // streamed expression tells which row it was, since the line number is the same for all of
    // them.
    EXPECT_EQ(Evaluate(c.expression, &alpha), c.value) << c.expression;
  }
}

// The vector of groups is both input and output: a successful match on plain text adds the whole
// match first and then one entry for each bracketed group. That order is what lets $2 in a later
// part of the same expression mean the second group, as in the table's '(l)(l)' row.
TEST_F(FunctionsTest, ContainsAppendsTheGroupsOfItsMatch) {
  // Starts with an entry of its own, so that a call which cleared or overwrote the vector would
  // show up.
  std::vector<std::string> groups = {"kept"};
  EXPECT_EQ(Evaluate("'Hello'.contains('l+')", &alpha, groups), "true");
  // The pattern l+ has no brackets, so the match "ll" adds a single entry.
  EXPECT_EQ(groups, (std::vector<std::string>{"kept", "ll"}));
  groups = {};
  EXPECT_EQ(Evaluate("'Hello'.contains('(H)(x)?')", &alpha, groups), "true");
  // The first "H" is the whole match and the second is group 1. Group 2, (x)?, takes no part in
  // the match but still adds an empty entry, so the groups after such a one would keep their
  // numbers.
  EXPECT_EQ(groups, (std::vector<std::string>{"H", "H", ""}));
  groups = {"kept"};
  EXPECT_EQ(Evaluate("$Tags.contains('a')", &alpha, groups), "true");
  EXPECT_EQ(groups, std::vector<std::string>{"kept"}) << "an item test records no groups";
  groups = {};
  EXPECT_EQ(Evaluate("'Hello'.contains('z')", &alpha, groups), "");
  // A search that finds nothing adds no entry, not even an empty one.
  EXPECT_TRUE(groups.empty());
}

TEST_F(FunctionsTest, ContainsInvertsTheCaseRuleOfItsExpression) {
  EXPECT_EQ(Evaluate("'Hello'.contains('h')", &alpha, false), "");
  EXPECT_EQ(Evaluate("'Hello'.contains('h')", &alpha, true), "true");
  EXPECT_EQ(Evaluate("$Tags.contains('A')", &alpha, true), "true");
  // .icontains ignores case under either setting; the flag does not turn it back into an exact
  // test.
  EXPECT_EQ(Evaluate("'Hello'.icontains('h')", &alpha, true), "true");
  EXPECT_EQ(Evaluate("'Hello'.icontains('h')", &alpha, false), "true");
}

// The message the evaluation of the text fails with; empty when it does not fail.
std::string FailureOf(const std::function<std::string()>& evaluate) {
  // Only a regex_error is turned into text. An exception of another type leaves the function and
  // fails the test, so it cannot pass for a bad pattern.
  try {
    evaluate();
  } catch (const boost::regex_error& failure) {
    return failure.what();
  }
  // Reached when nothing was thrown. The callers expect a message with a given beginning, so this
  // empty text makes them fail.
  return {};
}

TEST_F(FunctionsTest, BadPatternsFailTheEvaluationWithTheirMessage) {
  // Parsed once and evaluated twice, with the pattern read from Beta's Kind each time. This checks
  // that the tree keeps neither a compiled pattern nor a failure from one evaluation to the next.
  std::unique_ptr<AAExpression> tree =
      AgentActionExpressionParser::Parse("$Status.replace($Kind(Beta), 'x')", false);
  // Stops the test here if there is no tree, as the lines below call through the pointer.
  ASSERT_TRUE(tree);
  std::vector<std::string> groups;
  beta.Set("Kind", "(");
  EXPECT_THAT(FailureOf([&] { return tree->Value(&alpha, groups); }),
              testing::StartsWith("invalid regular expression \"(\": "));
  beta.Set("Kind", "t");
  // With "t" as the pattern, the t of alpha's Status "active" becomes x.
  EXPECT_EQ(tree->Value(&alpha, groups), "acxive") << "a later good pattern compiles";
  const std::pair<const char*, const char*> cases[] = {
      {"'banana'.replace('a[', 'o')", "a["},
      {"'x'.replace('a{2,1}', 'y')", "a{2,1}"},
      {"'a b'.split('[')", "["},
      {"'x'.split('(?<')", "(?<"},
  };
  for (const auto& [text, pattern] : cases) {
    // The pattern must be quoted in the message exactly as written. Only the beginning is
    // compared, because the rest is the wording of the regex library.
    EXPECT_THAT(FailureOf([&] { return Evaluate(text, &alpha); }),
                testing::StartsWith(std::string("invalid regular expression \"") + pattern + "\": "))
        << text;
  }
  // A search the library gives up on fails the same way.
  const std::string text = "'" + std::string(40, 'x') + "y'";
  // The run of 40 x can be divided among the nested repeats of (x+x+)+ in a huge number of ways,
  // and no z follows, so the search has to try them until the library stops it. The pattern itself
  // compiles, which is why the message differs from the one above.
  for (const std::string& tooComplex : {text + ".replace('(x+x+)+z', '')", text + ".split('(x+x+)+z')"}) {
    EXPECT_THAT(FailureOf([&] { return Evaluate(tooComplex, &alpha); }),
                testing::StartsWith("regular expression search failed: "))
        << tooComplex;
  }
  EXPECT_EQ(Evaluate("'x'.contains('*')", &alpha), "") << ".contains only fails to match";
}

TEST_F(FunctionsTest, KeyedSortsComputeEachKeyOnce) {
  // Each evaluation of the key appends two match groups.
  std::vector<std::string> groups;
  // The key is "true" for each note that resolves, so all keys are equal and Beta, Alpha and Proto
  // stay in list order, with the unresolved "nowhere" moved to the end.
  EXPECT_EQ(Evaluate("$Members.sort($Name.contains('(.+)'))", &alpha, groups),
            "Beta;Alpha;Proto;nowhere");
  // The pattern (.+) adds two entries for each evaluation, the whole match and group 1, so 3 notes
  // give 3 * 2 = 6. Computing keys inside the comparison would evaluate some of them again and add
  // more.
  EXPECT_EQ(groups.size(), 6u) << "three notes resolve, each key once";
}

TEST_F(FunctionsTest, SortsKeepEqualItemsInOrderAndUnresolvedItemsLast) {
  // "gone" and "lost" name no note, so they go behind the others, still in the order they came in.
  // Proto also stays ahead of Alpha, as in the input.
  EXPECT_EQ(Evaluate("'gone;Proto;Beta;lost;Alpha'.sort($Kind)", &alpha),
            "Beta;Proto;Alpha;gone;lost");
  EXPECT_EQ(Evaluate("'gone;Proto;Beta'.sort($Kind)", nullptr), "gone;Proto;Beta")
      << "without a note nothing resolves";
  // a and A compare equal, as do b, B and b, so each set keeps its input order: the first a comes
  // before A, and B stays between the two b.
  EXPECT_EQ(Evaluate("'b;a;B;A;b'.isort", &alpha), "a;A;b;B;b");
  // The items 2, 02 and 2.0 have the same numeric value and keep their order and their spelling. x
  // and y are not numbers and come before them, also in input order.
  EXPECT_EQ(Evaluate("'2;x;02;y;2.0'.nsort", &alpha), "x;y;2;02;2.0");
}

// The kind can depend on the number of arguments: year($Moment) reads a number, while
// year($Moment, 2010) builds a date. It can also differ from how the text looks, as days($Start,
// $End) yields digits but has the kind kNone.
TEST_F(FunctionsTest, ResultKinds) {
  const std::pair<const char*, int> kinds[] = {
      {"year($Moment)", ResultKind::kNumber},    {"year($Moment, 2010)", ResultKind::kDate},
      {"$Moment.year", ResultKind::kNumber},     {"$Moment.weekday", ResultKind::kNumber},
      {"date(2009, 3)", ResultKind::kDate},      {"time($Moment)", ResultKind::kNone},
      {"days($Start, $End)", ResultKind::kNone}, {"format(1)", ResultKind::kNone},
      {"uppercase('a')", ResultKind::kNone},     {"sqrt(4)", ResultKind::kNumber},
      {"mod(4, 3)", ResultKind::kNone},          {"rgb(1, 2, 3)", ResultKind::kNone},
      {"'x'.red", ResultKind::kNumber},          {"'x'.size", ResultKind::kNumber},
      {"'x'.toNumber", ResultKind::kNumber},     {"'x'.empty", ResultKind::kTruth},
      {"'x'.contains('x')", ResultKind::kTruth}, {"'x'.split('x')", ResultKind::kList},
      {"'x'.sort", ResultKind::kList},           {"'x'.reverse", ResultKind::kList},
      {"'x'.substr(1)", ResultKind::kString},    {"'x'.precision(1)", ResultKind::kNumber},
  };
  // The text is streamed because the two kinds alone would not tell which row failed.
  for (const auto& [text, kind] : kinds) EXPECT_EQ(ResultTypeOf(text), kind) << text;
}

TEST_F(FunctionsTest, DotOperatorsBindTighterThanInfixOperators) {
  // The dot-operator takes only the value directly before it.
  EXPECT_EQ(Evaluate("'ab' + 'cd'.size", &alpha), "ab2");
  // The dots are applied first, then the comparisons, then &: the sizes are 2 and 3, so both sides
  // hold.
  EXPECT_EQ(Evaluate("$Tags.size > 1 & $Items.size = 3", &alpha), "true");
  // Chained dots work from left to right: substr(1) leaves "bc", whose size is 2. The operand's
  // kind matters here, as uppercase('abc').size is 0 in the table above.
  EXPECT_EQ(Evaluate("'abc'.substr(1).size", &alpha), "2");
  EXPECT_EQ(Evaluate("'abc'.reverse.uppercase", &alpha), "CBA");
}

// Builds the nodes directly to pin down what Value returns when there is nothing to work on: "0"
// for those that give numbers and empty text for those that give text or a truth value. Value must
// not follow the null pointer.
TEST_F(FunctionsTest, DotOperatorsWithoutAnOperandGiveTheirFixedText) {
  std::vector<std::string> groups;
  // Takes an rvalue reference so that a node can be built inside the call; the temporary lives
  // until the comparison around it is done.
  const auto valueOf = [&](AAExpression&& node) { return node.Value(&alpha, groups); };
  EXPECT_EQ(valueOf(AASize(nullptr)), "0");
  EXPECT_EQ(valueOf(AAToNumber(nullptr)), "0");
  EXPECT_EQ(valueOf(AAEmpty(nullptr)), "");
  EXPECT_EQ(valueOf(AAReverse(nullptr)), "");
  EXPECT_EQ(valueOf(AARed(nullptr)), "0");
  EXPECT_EQ(valueOf(AADotHue(nullptr)), "0");
  EXPECT_EQ(valueOf(AAYear(nullptr)), "0");
  EXPECT_EQ(valueOf(AAWeekday(nullptr)), "0");
  // The 2 is passed as the operator's argument, the number of digits, and not as the value to
  // round. The operand is still absent, hence "0". The same goes for the start position given to
  // AADotSubstring below.
  EXPECT_EQ(valueOf(AAPrecision(AgentActionExpressionParser::Parse("2", false))), "0");
  EXPECT_EQ(valueOf(AADotSubstring(AgentActionExpressionParser::Parse("2", false))), "");
  EXPECT_EQ(valueOf(AALowercase(nullptr)), "");
  // IsValid reports the absent operand, although Value on such a node still returns a text.
  EXPECT_FALSE(AASize(nullptr).IsValid());
  EXPECT_FALSE(AAPrecision(nullptr).IsValid());
}

// Draws 20 values, alternating between rand() and rand(5), so that an argument which restarted the
// sequence or widened its range would be noticed.
TEST_F(FunctionsTest, RandContinuesOneSequenceBetweenZeroAndOne) {
  std::vector<std::string> draws;
  for (int i = 0; i < 20; ++i) {
    const std::string text = Evaluate(i % 2 == 0 ? "rand()" : "rand(5)", &alpha);
    const double value = NumberText::ReadDouble(text);
    // Both ends are allowed, so a draw whose text reads back as exactly 0 or 1 passes.
    EXPECT_GE(value, 0.0) << text;
    EXPECT_LE(value, 1.0) << text;
    draws.push_back(text);
  }
  // std::unique drops only neighbouring duplicates, so the draws have to be sorted before they are
  // counted.
  std::sort(draws.begin(), draws.end());
  // More than 10 of the 20 texts must differ. That leaves room for chance repeats, while a
  // generator started afresh for each call would repeat itself and fall short.
  EXPECT_GT(std::unique(draws.begin(), draws.end()) - draws.begin(), 10);
}

// Local wall-clock dates: a change of daylight-saving time between two dates, or
// a wall-clock time that the change skips, neither adds nor loses time, in
// either zone.
TEST_F(FunctionsTest, DatesAcrossADaylightSavingChange) {
  // The two zones change their clocks on different dates: in 2024 New York skips 2:00 to 3:00 on
  // March 10 and Berlin on March 31. Each row runs in both, so a date that is ordinary in one zone
  // falls on a change in the other.
  for (const char* zone : {"America/New_York", "Europe/Berlin"}) {
    // Declared inside the loop, so the scope of one zone ends before the next one begins.
    const ScopedTimeZone scope(zone);
    // Differences count wall-clock time: 1:30 to 3:30 is 120 minutes even where the hour between
    // was skipped. Days are cut toward zero: from April 1, 12:00 back to March 9, 13:00 is 22 days
    // and 23 hours, so the result is -22. Hour 26 of March 9 rolls over to 2:00 on March 10, a
    // Sunday, which is weekday 7.
    const std::vector<Case> cases = {
        {"days(date(2024, 3, 9, 12), date(2024, 4, 1, 12))", "23"},
        {"days(date(2024, 4, 1, 12), date(2024, 3, 9, 13))", "-22"},
        {"minutes(date(2024, 3, 10, 1, 30), date(2024, 3, 10, 3, 30))", "120"},
        {"minutes(date(2024, 3, 31, 1, 30), date(2024, 3, 31, 3, 30))", "120"},
        {"minutes(date(2024, 11, 3, 0, 30), date(2024, 11, 3, 2, 30))", "120"},
        {"hour(date(2024, 3, 10, 2, 30))", "2"},
        {"minute(date(2024, 3, 31, 2, 30))", "30"},
        {"date(2024, 3, 10, 2, 30).format('y-M0-D h:mm')", "2024-03-10 02:30"},
        {"date(2024, 3, 31, 2, 30).format('y-M0-D h:mm')", "2024-03-31 02:30"},
        {"date(time(date(2024, 10, 27, 1, 30), '2:30')).format('h:mm')", "02:30"},
        {"day(date(2024, 3, 9, 2, 30), 10).format('D h:mm')", "10 02:30"},
        {"date(2024, 3, 9, 26).weekday", "7"},
        {"$Moment.weekday", "6"},
    };
    for (const Case& c : cases) {
      // The zone is part of the message because the same expression is checked once for each zone.
      EXPECT_EQ(Evaluate(c.expression, &alpha), c.value) << zone << ": " << c.expression;
    }
  }
}
}  // namespace
