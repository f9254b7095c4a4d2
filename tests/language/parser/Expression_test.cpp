// Expressions compiled and evaluated against a small document: literals,
// attribute references with designators, match tests with their groups, and every
// infix operator by operand kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/text/NumberText.h"
#include "language/operators/AAArithmetic.h"
#include "support/ProjectsWorld.h"

namespace {
// Checks expression texts against the strings they evaluate to, one operand kind or language
// feature per test. Most tests hand a table to ExpectValues, which evaluates each row on one note
// through the Evaluate of ProjectsWorld. Tests that need the match groups, the validity or the
// argument chain pass their own group list or parse the text themselves. Each test gets a freshly
// built fixture, so no change to a note reaches another test.
class ExpressionTest : public testing::Test, public ProjectsWorld {
 protected:
  // Date arithmetic yields the number behind the time, while a plain $Due yields the short date
  // form, so sums are compared through this and references through Short.
  static std::string Seconds(const STime& time) { return NumberText::Write(time.GetNew()); }
};

struct Case {
  const char* expression;
  // A std::string, not a literal, so that rows can hold expected values worked out at run time,
  // such as Short(due).
  std::string value;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, each named
// by its expression.
void ExpectValues(ProjectsWorld& fixture, Node* note, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(fixture.Evaluate(c.expression, note), c.value) << c.expression;
  }
}

// A bare word that names an attribute reads it, so Name gives Alpha; another word stands for
// itself. A number on its own keeps its spelling: #ff stays #ff here, and becomes 255 only when an
// operator needs it, as in #ff+1.
TEST_F(ExpressionTest, LiteralsAndWords) {
  ExpectValues(*this, &alpha,
               {
                   {"", ""},
                   {"   ", ""},
                   {"'Name'", "Name"},
                   {"\"Name\"", "Name"},
                   {"\"say \\\"hi\\\"\"", "say \"hi\""},
                   {"Name", "Alpha"},
                   {"Status", "active"},
                   {"Nonexistent", "Nonexistent"},
                   {"My Note", "My Note"},
                   {"User", "User"},
                   {"12.75", "12.75"},
                   {"#ff", "#ff"},
                   {".5", ".5"},
                   {"true", "true"},
                   {"false", "false"},
                   {"{braced}", "braced"},
                   {"+5", "+5"},
               });
}

// Two failures look different. An undefined attribute gives back its own text, $Nonexistent, while
// a designator that finds no note gives the empty string.
TEST_F(ExpressionTest, AttributeReferences) {
  ExpectValues(*this, &alpha,
               {
                   {"$Name", "Alpha"},
                   {"$Status", "active"},
                   {"$Kind", "template"},
                   {"$Width", "7"},
                   {"$Nonexistent", "$Nonexistent"},
                   {"$Name(parent)", "Projects"},
                   {"$Name (parent)", "Projects"},
                   {"$Name(/Projects/Beta)", "Beta"},
                   {"$Status(Beta)", ""},
                   {"$Name(nowhere)", ""},
                   {"$Due", Short(due)},
                   {"$Due(Beta)", "never"},
               });
  // An alias answers with its original's values, the root has no parent to read, and without a
  // note a $ reference is empty while a bare word falls back to its text.
  EXPECT_EQ(Evaluate("$Name", &shortcut), "Alpha");
  EXPECT_EQ(Evaluate("$Name(parent)", &root), "");
  EXPECT_EQ(Evaluate("$Name", nullptr), "");
  EXPECT_EQ(Evaluate("Name", nullptr), "Name");
}

// A match gives "true" and a failure the empty string, ignoring case by default. An undefined
// attribute matches as empty text, so .* succeeds and . fails. Tags holds a;b and is tested for a
// whole member, so neither ^a nor a;b is found. The left side of & runs first, which is why $2 on
// the right can read its groups; an optional group that took no part is empty, and a number beyond
// the last group stays as text.
TEST_F(ExpressionTest, MatchTests) {
  ExpectValues(*this, &alpha,
               {
                   {"Name(^Al)", "true"},
                   {"Name(^al)", "true"},
                   {"Name(pha$)", "true"},
                   {"Name(xyz)", ""},
                   {"Nonexistent(.*)", "true"},
                   {"Nonexistent(.)", ""},
                   {"Tags(b)", "true"},
                   {"Tags(^a)", ""},
                   {"Tags(a;b)", ""},
                   {"$1", "$1"},
                   {"Name(^(\\w)(\\w+)$) & $2 = 'lpha'", "true"},
                   {"Name(^(A)(x)?) & $2 = ''", "true"},
                   {"Name(^(A)) & $3 = '$3'", "true"},
               });
  EXPECT_EQ(Evaluate("Name(^al)", &alpha, true), "");
  EXPECT_EQ(Evaluate("Name(^Al)", &shortcut), "true");
  EXPECT_EQ(Evaluate("Name(^Al)", nullptr), "");

  // A pattern match appends to the caller's list: first the whole match, then each group. What the
  // list held before stays in front.
  std::vector<std::string> groups = {"kept"};
  EXPECT_EQ(Evaluate("Name(^(\\w)(\\w+)$)", &alpha, groups), "true");
  EXPECT_EQ(groups, (std::vector<std::string>{"kept", "Alpha", "A", "lpha"}));
  // Testing a set for a member runs no pattern groups, so the list is left as it was.
  groups = {"kept"};
  EXPECT_EQ(Evaluate("Tags(a)", &alpha, groups), "true");
  EXPECT_EQ(groups, std::vector<std::string>{"kept"});
  // References count from zero over the list passed in, so a caller can supply groups from an
  // earlier match.
  groups = {"zero", "one"};
  EXPECT_EQ(Evaluate("$1 + $0", &alpha, groups), "onezero");
}

// A bad pattern still yields a tree, so a non-null result does not prove the text compiled;
// IsValid must be asked. The patterns sit at the top, inside parentheses and in a second argument
// to show that the failure reaches the tree's head from each place.
TEST_F(ExpressionTest, ABadPatternMakesTheExpressionInvalidAndSaysSo) {
  for (const char* text : {"Name(a[)", "1 + (Name(*) | true)", "Name(ok), Status(a[)"}) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, false);
    ASSERT_TRUE(tree) << text;
    EXPECT_FALSE(tree->IsValid()) << text;
    std::vector<std::string> groups;
    // rfind from position 0 can match only at the start, so this tests the prefix without fixing
    // the rest of the message.
    EXPECT_EQ(tree->Value(&alpha, groups).rfind("invalid regular expression \"", 0), 0u) << text;
  }
  EXPECT_NE(Evaluate("Name(a[)", &alpha).find("\"a[\""), std::string::npos);
}

// Comparisons between numbers give 1 or 0, not the "true" or empty text that strings give.
// Products bind first and equal ranks group from the left: 1+2*3-4*5 is 1+6-20, or -13. The & is
// logical, since a bitwise 1&2 would be 0. Results are written rounded, so 0.1+0.2 shows as 0.3.
TEST_F(ExpressionTest, NumberOperators) {
  ExpectValues(*this, &alpha,
               {
                   {"1+2*3-4*5", "-13"},
                   {"2*3+4", "10"},
                   {"1-2-3", "-4"},
                   {"(1+2)*3", "9"},
                   {"1/3", "0.333333333333333"},
                   {"10/4", "2.5"},
                   {"2000000*1", "2000000"},
                   {"1/0", "inf"},
                   {"0.1+0.2", "0.3"},
                   {"#ff+1", "256"},
                   {"$Width*2", "14"},
                   {"3>2", "1"},
                   {"2>3", "0"},
                   {"3>=3", "1"},
                   {"3<=2", "0"},
                   {"2<3", "1"},
                   {"2=2", "1"},
                   {"2==3", "0"},
                   {"2!=3", "1"},
                   {"1|0", "1"},
                   {"0|0", "0"},
                   {"1&0", "0"},
                   {"1&2", "1"},
                   {"-3", "-3"},
                   {"1 + -2", "-1"},
                   {"- -3", ""},
                   {"-'5'", "-5"},
                   {"-'abc'", "0"},
                   {"-true", ""},
                   {"-$Width", "-7"},
               });
}

// Strings compare by case-sensitive byte order: B comes before a, and é follows z because its
// first UTF-8 byte is above the ASCII range when read as unsigned. A true left side of | is
// returned as it stands, while & gives only "true" or empty.
TEST_F(ExpressionTest, StringOperators) {
  ExpectValues(*this, &alpha,
               {
                   {"'b'>'a'", "true"},
                   {"'B'>'a'", ""},
                   {"'a'<'b'", "true"},
                   {"'ab'<='ab'", "true"},
                   {"'ab'>='b'", ""},
                   {"'é'>'z'", "true"},
                   {"'a'='a'", "true"},
                   {"'a'=='A'", ""},
                   {"'a'!='a'", ""},
                   {"'a'+'b'", "ab"},
                   {"3+'x'", "3x"},
                   {"'abc'-'def'", "abc-def"},
                   {"'ab'*3", "ababab"},
                   {"3*'ab'", "ababab"},
                   {"'ab'*'cd'", "abcd"},
                   {"''*3", "3"},
                   {"'ab'*-1", ""},
                   {"'ab'/'cd'", "abcd"},
                   {"'a'&'b'", "true"},
                   {"'a'&''", ""},
                   {"$Status='active'", "true"},
                   {"$Status|'fallback'", "active"},
                   {"$Status + 1", "active1"},
                   {"Name = 'Alpha'", "true"},
               });
  // Beta has no status, so the right side is used. The text 0 also counts as false, although it is
  // not empty.
  EXPECT_EQ(Evaluate("$Status|'fallback'", &beta), "fallback");
  EXPECT_EQ(Evaluate("'0'|'fallback'", &beta), "fallback");
}

TEST_F(ExpressionTest, ARepetitionStopsAtItsLimit) {
  const std::string repeated = Evaluate("'abc'*1000000000", &alpha);
  // Integer division rounds the limit down to whole copies of the three-letter text: a limit of 10
  // would give 10 / 3 * 3, or 9 characters, with no partial copy at the end.
  EXPECT_EQ(repeated.size(), AAMultiply::kMaxRepetition / 3 * 3);
  EXPECT_EQ(repeated.substr(0, 6), "abcabc");
}

// A computed false is written as the empty string, although the word false on its own evaluates to
// "false". For negation, empty text, zero in either spelling and never are false; other texts such
// as abc and 12 are true.
TEST_F(ExpressionTest, TruthOperators) {
  ExpectValues(*this, &alpha,
               {
                   {"$Done=true", "true"},   {"$Done=false", ""},     {"$Done&true", "true"},
                   {"$Done!='true'", ""},    {"$Done<'zzz'", "true"}, {"true+false", "true"},
                   {"false+false", ""},      {"true-true", ""},       {"true*true", ""},
                   {"!''", "true"},          {"!'0.0'", "true"},      {"!'0'", "true"},
                   {"!'never'", "true"},     {"!'abc'", ""},          {"!'12'", ""},
                   {"!$Count", "true"},      {"~$Done", ""},          {"!$Status = 'x'", "true"},
                   {"!$Status & $Done", ""}, {"!!$Done", "true"},
               });
  EXPECT_EQ(Evaluate("$Done|false", &beta), "");
  EXPECT_EQ(Evaluate("$Done=false", &beta), "true");
}

// Tags is a set holding a;b and Items a list holding a;b;a. Adding c;a;d to the set skips the a it
// has, and its equality ignores order. Subtracting from the list drops only the first equal item,
// and a;b is taken there as one item, which is not found.
TEST_F(ExpressionTest, SetAndListOperators) {
  ExpectValues(*this, &alpha,
               {
                   {"$Tags+'c'", "a;b;c"},
                   {"$Tags+'a'", "a;b"},
                   {"$Tags+'c;a;d'", "a;b;c;d"},
                   {"$Tags-'a;b'", ""},
                   {"$Tags-'a'", "b"},
                   {"$Tags='b;a'", "true"},
                   {"$Tags='a'", ""},
                   {"$Tags!='a'", ""},
                   {"$Tags|'x'", "a;b"},
                   {"$Items-'a'", "b;a"},
                   {"$Items-'a;b'", "a;b;a"},
                   {"$Items+'c'", "a;b;a;c"},
                   {"$Items='a;b;a'", "true"},
                   {"$Items='a;b'", ""},
               });
  EXPECT_EQ(Evaluate("$Tags", &proto), "proto");
  EXPECT_EQ(Evaluate("$Tags+'c'", &beta), "c");
}

TEST_F(ExpressionTest, DateOperators) {
  // A date less a plain number is worked in days counted from the zero time, so the expected value
  // for $Due-5 is derived from this count and rounded to a whole day.
  const double dueDays = due.DaysSince(STime(std::int64_t{0}));
  ExpectValues(*this, &alpha,
               {
                   {"$Due+'2 days'", Seconds(MakeTime(2024, 3, 7, 14, 0))},
                   {"$Due-'2 days'", Seconds(MakeTime(2024, 3, 3, 14, 0))},
                   {"$Due+'1 week'", Seconds(MakeTime(2024, 3, 12, 14, 0))},
                   {"$End-$Start", "3"},
                   {"$Start-$End", "-3"},
                   {"$Due-5", NumberText::Write(std::int64_t(std::round(dueDays - 5)))},
                   {"$Due='3/5/2024'", "true"},
                   {"$Due='3/6/2024'", ""},
                   {"$Due!='3/6/2024'", "true"},
                   {"$Due>$Start", "true"},
                   {"$Due<$Start", ""},
                   {"$Due<=$Due", "true"},
                   {"$Due>=$Due", "true"},
                   {"$Due<today", "true"},
                   {"$Due>today", ""},
                   {"$Due|0", "1"},
                   {"$Due&''", "0"},
               });
  // Beta's date is never, which ranks after today, so $Due<today does not pick up notes that have
  // no due date.
  ExpectValues(*this, &beta,
               {
                   {"$Due<today", ""},
                   {"$Due<=today", ""},
                   {"$Due>today", "true"},
                   {"$Due>=today", ""},
               });
}

TEST_F(ExpressionTest, KindsWithoutOperationsGiveNothing) {
  ExpectValues(*this, &alpha,
               {
                   {"$Color+$Color", ""},
                   {"$Color+'x'", "#ff0000x"},
                   {"$Tags*2", ""},
                   {"$Due*2", "0"},
               });
}

// The returned tree is itself the first argument, and its value is that argument's alone. The rest
// hang behind it, trimmed of surrounding spaces, and a null pointer ends the chain.
TEST_F(ExpressionTest, CommasChainArgumentsBehindTheFirst) {
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse("7, 3 ,x", false);
  ASSERT_TRUE(tree);
  std::vector<std::string> groups;
  EXPECT_EQ(tree->Value(&alpha, groups), "7");
  AAExpression* second = tree->GetNextArgument();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Token(), "3");
  ASSERT_NE(second->GetNextArgument(), nullptr);
  EXPECT_EQ(second->GetNextArgument()->Token(), "x");
  EXPECT_EQ(second->GetNextArgument()->GetNextArgument(), nullptr);
}
}  // namespace
