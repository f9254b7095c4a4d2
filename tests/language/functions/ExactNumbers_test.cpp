// Expressions read a number attribute with every digit, not in its ten-digit
// display form: a copy keeps the value exactly, and arithmetic, comparisons,
// match tests, totals and sorting start from the number the note holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/NumberText.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/links/LinkRecord.h"
#include "support/NoteDocument.h"

namespace {

// More digits than the display form shows.
constexpr double kLong = 1234567.123456;

class ExactNumbersTest : public testing::Test {
 protected:
  ExactNumbersTest() {
    AgentActionLanguage::Install();
    for (const char* name : {"A", "B"}) {
      doc.Registry().CreateBasicAttribute(name, "User", true, Value::kNumber);
    }
    doc.Registry().CreateBasicAttribute("Label", "User", true, Value::kText);
  }

  std::string Evaluate(const std::string& text, Node* note) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, false);
    std::vector<std::string> groups;
    return tree ? tree->Value(note, groups) : "<no tree>";
  }

  note_test::NoteDocument doc;
  TestCNode& note = doc.Make("Note");
};

TEST_F(ExactNumbersTest, ACopyKeepsTheNumberExactly) {
  for (double number : {kLong, 0.1, 1e-300, 1.0 / 3.0, -98765.4321012345}) {
    note.SetDouble("B", number);
    Action::Do(&note, &note, "$A=$B;$Label=$B");
    EXPECT_EQ(note.GetDouble("A"), number) << NumberText::Stored(number);
    EXPECT_EQ(NumberText::ReadDouble(note.GetString("Label")), number)
        << NumberText::Stored(number);
  }
}

TEST_F(ExactNumbersTest, ArithmeticComparisonsAndMatchesSeeEveryDigit) {
  note.SetDouble("B", kLong);
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case cases[] = {
      {"$B", "1234567.123456"},
      {"$B*1", "1234567.123456"},
      {"$B+0", "1234567.123456"},
      {"B*1", "1234567.123456"},
      {"$B*1000000", "1234567123456"},
      {"$B==1234567.123456", "1"},
      {"$B+0==1234567.123456", "1"},
      {"$B>1234567.123", "1"},
      {"$B==1234567.123", "0"},
      {"B(\\.123456$)", "true"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.expression, &note), c.value) << c.expression;
  }
  Action::Do(&note, &note, "$A=$B*1");
  EXPECT_EQ(note.GetDouble("A"), kLong);
}

TEST_F(ExactNumbersTest, TotalsLinksAndSortingSeeEveryDigit) {
  TestCNode& big = doc.Make("Big", &note);
  TestCNode& small = doc.Make("Small", &note);
  big.SetDouble("B", kLong);
  small.SetDouble("B", 1234567.1234);
  LinkRecord record;
  record.source = &note;
  record.dest = &big;
  doc.MakeLink(record);
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case cases[] = {
      {"sum(children, $B)", "2469134.246856"},
      {"avg(children, $B)", "1234567.123428"},
      {"sum(children, $B)==2469134.246856", "1"},
      {"collect(children, $B)", "1234567.123456;1234567.1234"},
      {"links(this).outbound..B", "1234567.123456"},
      {"collect(children, $Name).sort($B)", "Small;Big"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.expression, &note), c.value) << c.expression;
  }
}

}  // namespace
