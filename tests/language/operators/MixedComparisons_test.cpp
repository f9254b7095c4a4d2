// Comparisons and truth operators whose operands mix numbers, texts, dates,
// truth values, empty values and texts that only look like numbers: the value
// each gives for four notes, and that a query takes a note exactly when that
// value, without enclosing quotes, reads true. The evaluator works numbers and
// truth values out without their texts where it can; these pin the results the
// texts give, the odd ones included (a number whose text is "nan" or "inf"
// reads as 0).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/text/Parser.h"
#include "language/queries/AgentQuery.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/values/LogicalResult.h"
#include "model/values/Value.h"
#include "support/ProjectsWorld.h"

namespace {
// Tables of expressions are evaluated for four notes, and the resulting texts are compared
// exactly. In the first test each row takes two routes, the evaluator and a query built from the
// same text, and the truth expected of the query is derived from the value expected of the
// evaluator, so the two cannot drift apart. The constructor stores the special numbers before each
// test body runs, and the second test adds an attribute of its own. Columns in the tables and the
// array of notes share one order, which has to be kept when either is changed.
class MixedComparisonsTest : public testing::Test, public ProjectsWorld {
 protected:
  // The framework builds a new fixture for each test, so these values are set afresh each time.
  // Alpha is not touched here and serves as the ordinary case, with a price of 3.14159 and a cost
  // of 3.
  MixedComparisonsTest() {
    // Numbers whose texts are special: not a number, infinite, negative zero,
    // written with an exponent, tiny, fractional and negative.
    SetNumber(beta, "Price", std::numeric_limits<double>::infinity());
    // Compared as a double, not-a-number would differ even from itself. Here it reads as 0, so
    // Gamma gives 1 for both $Price=$Price and $Price==0.
    SetNumber(gamma, "Price", std::nan(""));
    // The text of this number is 1e+06. The rows check it from both sides: $Count='1e+06' matches
    // as text and $Count=1000000 matches as a number.
    SetNumber(gamma, "Count", 1e6);
    SetNumber(gamma, "Width", -0.25);
    // Negative zero has to count as false: $Price | 'x' passes over it and gives x for Proto.
    SetNumber(proto, "Price", -0.0);
    // Small but not zero, so $Count>0 holds, and $Count*10000 comes to exactly 1.
    SetNumber(proto, "Count", 0.0001);
    SetNumber(proto, "Cost", 100000);
    // So small that any tolerance around zero would swallow it; the rows for $Width>0 and $Width=0
    // expect 1 and 0 for Proto.
    SetNumber(proto, "Width", 1e-300);
  }

  // Stores the double directly as a number value, so that infinity and not-a-number arrive without
  // passing through a text.
  static void SetNumber(Node& note, const char* name, double number) {
    note.Set(note.GetAttribute(name), Value::ForDouble(number));
  }

  // A new query is built for each call, so nothing worked out for one note can carry over to the
  // next.
  bool Satisfies(const std::string& text, const Node* note) {
    AgentQuery query(&model, nullptr, text, false);
    std::vector<std::string> groups;
    return query.Eval(note, groups);
  }
};

// The form of a result tells how the operands were compared. $Cost>2 compares numbers and gives 1
// or 0, while $Cost>'2' compares texts and gives true or the empty text. Proto's cost of 100000
// passes the first but fails the second, because its text starts with 1, which sorts before 2. In
// the same way 5>10 gives 0 and '5'>'10' gives true.
TEST_F(MixedComparisonsTest, ValuesAndQueryTruthForEveryMixOfKinds) {
  const struct {
    // Evaluated as written, and also used whole as the text of a query.
    const char* expression;
    // The exact text expected, not just its truth: 0 and the empty text are both false but are
    // told apart here. The operators & and | can hand on an operand: $Price | 'x' gives inf for
    // Beta and nan for Gamma, both true as texts although they read as 0 in arithmetic. That
    // reading also explains 1/$Price for Beta, where 1 divided by 0 gives inf, and 1/0>1, which
    // gives 0.
    const char* values[4];  // for Alpha, Beta, Gamma and Proto
  } cases[] = {
      {"$Cost>2", {"1", "0", "1", "1"}},
      {"$Cost>=3", {"1", "0", "1", "1"}},
      {"$Cost<3", {"0", "1", "0", "0"}},
      {"$Cost<=1", {"0", "1", "0", "0"}},
      {"$Cost==3", {"1", "0", "0", "0"}},
      {"$Cost=3.0", {"1", "0", "0", "0"}},
      {"$Cost!=3", {"0", "1", "1", "1"}},
      {"2<$Cost", {"1", "0", "1", "1"}},
      {"$Cost>'2'", {"true", "", "true", ""}},
      {"$Cost>' 2'", {"true", "true", "true", "true"}},
      {"$Cost>'2abc'", {"true", "", "true", ""}},
      {"$Cost>'abc'", {"", "", "", ""}},
      {"$Cost='abc'", {"", "", "", ""}},
      {"$Cost=''", {"", "", "", ""}},
      {"$Cost>''", {"true", "true", "true", "true"}},
      {"$Cost>'-1'", {"true", "true", "true", "true"}},
      {"$Cost>#2", {"1", "0", "1", "1"}},
      {"$Cost>'#2'", {"true", "true", "true", "true"}},
      {"$Cost>'nan'", {"", "", "", ""}},
      {"$Cost>'NaN'", {"", "", "", ""}},
      {"$Cost<'inf'", {"true", "true", "true", "true"}},
      {"$Cost>'-inf'", {"true", "true", "true", "true"}},
      {"$Cost>1e1", {"true", "", "true", ""}},
      {"$Cost>'3/5/2024'", {"", "", "true", ""}},
      {"$Cost<$Due", {"true", "true", "true", "true"}},
      {"$Due>$Cost", {"true", "true", "true", "true"}},
      {"$Cost>$Price", {"0", "1", "1", "1"}},
      {"$Cost<$Price", {"1", "0", "0", "0"}},
      {"$Price>3.1", {"1", "0", "0", "0"}},
      {"$Price<3.2", {"1", "1", "1", "1"}},
      {"$Price=$Price", {"1", "1", "1", "1"}},
      {"$Price!=$Price", {"0", "0", "0", "0"}},
      {"$Price>0", {"1", "0", "0", "0"}},
      {"$Price<0", {"0", "0", "0", "0"}},
      {"$Price==0", {"0", "1", "1", "1"}},
      {"$Price=''", {"", "", "", ""}},
      {"$Price='nan'", {"", "", "true", ""}},
      {"$Price='inf'", {"", "true", "", ""}},
      {"$Count==0", {"1", "1", "0", "0"}},
      {"$Count=''", {"", "", "", ""}},
      {"$Count=false", {"true", "true", "", ""}},
      {"$Count=true", {"", "", "true", "true"}},
      {"$Count>999999", {"0", "0", "1", "0"}},
      {"$Count=1000000", {"0", "0", "1", "0"}},
      {"$Count='1e+06'", {"", "", "true", ""}},
      {"$Width<0", {"0", "0", "1", "0"}},
      {"$Width>-1", {"1", "1", "1", "1"}},
      {"$Width=-0.25", {"0", "0", "1", "0"}},
      {"$Width='-0.25'", {"", "", "true", ""}},
      {"$Cost>$Count", {"1", "1", "0", "1"}},
      {"$Cost=$Status", {"", "", "", ""}},
      {"$Cost>$Status", {"", "true", "", ""}},
      {"$Status>2", {"true", "", "true", "true"}},
      {"$Status<2", {"", "true", "", ""}},
      {"$Status=='active'", {"true", "", "", ""}},
      {"$Status=='open'", {"", "", "true", "true"}},
      {"$Status=''", {"", "true", "", ""}},
      {"$Status='0'", {"", "", "", ""}},
      {"$Status>'a'", {"true", "", "true", "true"}},
      {"$Cost=$Done", {"true", "", "", ""}},
      {"$Done=true", {"true", "", "", ""}},
      {"$Done=1", {"true", "", "", ""}},
      {"$Done>0", {"true", "true", "true", "true"}},
      {"$Done='true'", {"true", "", "", ""}},
      {"$Done=''", {"", "true", "true", "true"}},
      {"$Due=''", {"", "true", "true", "true"}},
      {"$Due='never'", {"", "true", "true", "true"}},
      {"$Due>0", {"true", "true", "true", "true"}},
      {"$Tags>2", {"", "", "", ""}},
      {"$Tags='a;b'", {"true", "", "", ""}},
      {"$Nonexistent>2", {"", "", "", ""}},
      {"$Nonexistent=''", {"", "", "", ""}},
      {"$Cost(Beta)>2", {"0", "0", "0", "0"}},
      {"$Cost(nowhere)>2", {"0", "0", "0", "0"}},
      {"Cost>2", {"1", "0", "1", "1"}},
      {"Status=='active'", {"true", "", "", ""}},
      {"-$Cost<0", {"1", "1", "1", "1"}},
      {"$Cost*1>2", {"1", "0", "1", "1"}},
      {"$Cost+0=3", {"1", "0", "0", "0"}},
      {"($Cost>2)=1", {"true", "", "true", "true"}},
      {"($Cost>2)=true", {"true", "", "true", "true"}},
      {"($Cost>2)='true'", {"true", "", "true", "true"}},
      {"($Cost>2)+1", {"true", "true", "true", "true"}},
      {"$Status=='open' & $Cost>2", {"", "", "true", "true"}},
      {"$Status=='active' & $Cost>2", {"true", "", "", ""}},
      {"$Status=='open' | $Cost>2", {"true", "", "true", "true"}},
      {"$Status & $Cost>2", {"true", "", "true", "true"}},
      {"$Cost>2 & $Done", {"true", "", "", ""}},
      {"$Cost>2 | $Done", {"true", "", "true", "true"}},
      {"$Cost & $Count", {"0", "0", "1", "1"}},
      {"$Cost | $Count", {"1", "1", "1", "1"}},
      {"$Count | $Cost", {"1", "1", "1", "1"}},
      {"$Price & $Cost", {"1", "0", "0", "0"}},
      {"$Price | 'x'", {"3.14159", "inf", "nan", "x"}},
      {"$Status | $Cost", {"active", "1", "open", "open"}},
      {"$Cost>2 & 'x'", {"true", "", "true", "true"}},
      {"$Cost>2 & ''", {"", "", "", ""}},
      {"$Cost>2 & '0'", {"", "", "", ""}},
      {"$Cost>2 | 'no'", {"true", "true", "true", "true"}},
      {"$Cost>2 & $Due", {"true", "", "", ""}},
      {"$Due & $Cost>2", {"1", "0", "0", "0"}},
      {"$Cost>2 & $Cost<5 & $Status!=''", {"true", "", "", ""}},
      {"$Cost>2 | $Cost<2 | $Done", {"true", "true", "true", "true"}},
      {"!($Cost>2)", {"", "true", "", ""}},
      {"!$Cost", {"", "", "", ""}},
      {"'0'|$Cost>2", {"1", "0", "1", "1"}},
      {"\"'0'\"", {"'0'", "'0'", "'0'", "'0'"}},
      {"'5'>'10'", {"true", "true", "true", "true"}},
      {"5>10", {"0", "0", "0", "0"}},
      {"'5'>10", {"true", "true", "true", "true"}},
      {"5>'10'", {"true", "true", "true", "true"}},
      {"true=1", {"true", "true", "true", "true"}},
      {"true>0", {"true", "true", "true", "true"}},
      {"false=0", {"true", "true", "true", "true"}},
      {"false=''", {"true", "true", "true", "true"}},
      {"''=''", {"true", "true", "true", "true"}},
      {"''<1", {"true", "true", "true", "true"}},
      {"'nan'='nan'", {"true", "true", "true", "true"}},
      {"'nan'=0", {"", "", "", ""}},
      {"1/0>1", {"0", "0", "0", "0"}},
      {"0/0=0", {"1", "1", "1", "1"}},
      {"0/0>0", {"0", "0", "0", "0"}},
      {"1/$Price", {"0.318310155048877", "inf", "inf", "inf"}},
      {"$Price+1", {"4.14159", "1", "1", "1"}},
      {"$Price*1", {"3.14159", "0", "0", "0"}},
      {"$Count*10000", {"0", "0", "10000000000", "1"}},
      {"$Count>0", {"0", "0", "1", "1"}},
      {"$Count&1", {"0", "0", "1", "1"}},
      {"$Cost/10", {"0.3", "0.1", "0.5", "10000"}},
      {"$Cost=100000", {"0", "0", "0", "1"}},
      {"$Cost>99999.5", {"0", "0", "0", "1"}},
      {"$Width*1", {"7", "3", "-0.25", "1e-300"}},
      {"$Width>0", {"1", "1", "0", "1"}},
      {"$Width=0", {"0", "0", "0", "0"}},
      {"($Cost>2) & ($Price>0)", {"true", "", "", ""}},
      {"$Price>0 | $Count", {"true", "", "true", "true"}},
      {"$Count+$Cost>2", {"1", "0", "1", "1"}},
  };
  // The order has to match the columns of the table, since one index picks both the note and its
  // expected value.
  Node* notes[] = {&alpha, &beta, &gamma, &proto};
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      // Kept as a string because it is used twice, once as the expected value and once to work out
      // the truth of the query.
      const std::string expected = c.values[i];
      EXPECT_EQ(Evaluate(c.expression, notes[i]), expected)
          << c.expression << " for " << notes[i]->Name();
      // The quotes have to come off before truth is judged. The row whose value is '0' with its
      // quotes shows why: trimmed it is 0 and false, whereas with the quotes it would be some
      // other text and so true.
      EXPECT_EQ(Satisfies(c.expression, notes[i]),
                LogicalResult::IsTrueText(Parser::TrimQuotes(expected)))
          << c.expression << " as a query for " << notes[i]->Name();
    }
  }
}

// A number attribute may hold a truth value, a text, a date or an unsigned
// number; each is read as its text reads ("true" reads as 0).
TEST_F(MixedComparisonsTest, NumberAttributesHoldingOtherKinds) {
  // Declared as a number attribute, so the expressions treat $Score as a number whatever kind of
  // value a note holds in it.
  Attribute* score =
      model.Attributes()->CreateBasicAttribute("Score", "User", true, Value::kNumber);
  // Reads as 0 and not as 1, so Alpha gives 0 for $Score>0 and for $Score=1, and $Score|0 finds
  // neither side true.
  alpha.Set(score, Value::ForBoolean(true));
  // Only the leading digits count: the text reads as 12, and doubling it gives 24.
  beta.Set(score, Value::Create("12 apples"));
  // As a number the date is 38424.3784722222, fraction included, so doubling it gives
  // 76848.7569444444 and it falls outside $Score<13.
  gamma.Set(score, Value::ForDate(moment));
  // The unsigned kind has to behave like any other number: 7 doubles to 14 and lies between 5 and
  // 20.
  proto.Set(score, Value::ForUnsigned(7));
  const struct {
    const char* expression;
    const char* values[4];  // for Alpha, Beta, Gamma and Proto
  } cases[] = {
      {"$Score>0", {"0", "1", "1", "1"}},
      {"$Score=1", {"0", "0", "0", "0"}},
      {"$Score<13", {"1", "1", "0", "1"}},
      {"$Score+0", {"0", "12", "38424.3784722222", "7"}},
      {"$Score*2", {"0", "24", "76848.7569444444", "14"}},
      {"$Score>5 & $Score<20", {"", "true", "", "true"}},
      {"$Score=$Score", {"1", "1", "1", "1"}},
      {"$Score>-100001", {"1", "1", "1", "1"}},
      {"$Score|0", {"0", "1", "1", "1"}},
      {"$Score&1", {"0", "1", "1", "1"}},
  };
  Node* notes[] = {&alpha, &beta, &gamma, &proto};
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      // Only the evaluator is checked here; these rows are not run as queries.
      EXPECT_EQ(Evaluate(c.expression, notes[i]), c.values[i])
          << c.expression << " for " << notes[i]->Name();
    }
  }
}
}  // namespace
