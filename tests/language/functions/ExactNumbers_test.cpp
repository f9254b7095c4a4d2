// Expressions read a number attribute with every digit, not in its ten-digit
// display form: a copy keeps the value exactly, and arithmetic, comparisons,
// match tests, totals and sorting start from the number the note holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/NumberText.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/agents/Action.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/CNode.h"
#include "support/ProjectsWorld.h"

namespace {

// More digits than the display form shows.
constexpr double kLong = 1234567.123456;

// Gamma's numbers Count and Price, and its text Status.
class ExactNumbersTest : public testing::Test, public ProjectsWorld {
 protected:
  // A new note last under the parent.
  static Node& Add(Node& parent, const char* name) {
    return *CNode::Create(name, &parent, parent.YoungestSon(), 0, 0, true);
  }

  Node& note = gamma;
};

TEST_F(ExactNumbersTest, ACopyKeepsTheNumberExactly) {
  for (double number : {kLong, 0.1, 1e-300, 1.0 / 3.0, -98765.4321012345}) {
    note.SetDouble("Price", number);
    Action::Do(&note, &note, "$Count=$Price;$Status=$Price");
    EXPECT_EQ(note.GetDouble("Count"), number) << NumberText::Stored(number);
    EXPECT_EQ(NumberText::ReadDouble(note.GetString("Status")), number)
        << NumberText::Stored(number);
  }
}

TEST_F(ExactNumbersTest, ArithmeticComparisonsAndMatchesSeeEveryDigit) {
  note.SetDouble("Price", kLong);
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case cases[] = {
      {"$Price", "1234567.123456"},
      {"$Price*1", "1234567.123456"},
      {"$Price+0", "1234567.123456"},
      {"Price*1", "1234567.123456"},
      {"$Price*1000000", "1234567123456"},
      {"$Price==1234567.123456", "1"},
      {"$Price+0==1234567.123456", "1"},
      {"$Price>1234567.123", "1"},
      {"$Price==1234567.123", "0"},
      {"Price(\\.123456$)", "true"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.expression, &note), c.value) << c.expression;
  }
  Action::Do(&note, &note, "$Count=$Price*1");
  EXPECT_EQ(note.GetDouble("Count"), kLong);
}

TEST_F(ExactNumbersTest, TotalsLinksAndSortingSeeEveryDigit) {
  Node& big = Add(note, "Big");
  Node& small = Add(note, "Small");
  big.SetDouble("Price", kLong);
  small.SetDouble("Price", 1234567.1234);
  LinkRecord record;
  record.source = &note;
  record.dest = &big;
  model.Links()->Add(model.CreateLink(record));
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case cases[] = {
      {"sum(children, $Price)", "2469134.246856"},
      {"avg(children, $Price)", "1234567.123428"},
      {"sum(children, $Price)==2469134.246856", "1"},
      {"collect(children, $Price)", "1234567.123456;1234567.1234"},
      {"links(this).outbound..Price", "1234567.123456"},
      {"collect(children, $Name).sort($Price)", "Small;Big"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.expression, &note), c.value) << c.expression;
  }
}

}  // namespace
