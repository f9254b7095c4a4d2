// The frame of the tree: numbers read from values, truth of texts, argument
// chains and their ownership, result kinds, and the remembered designator
// target of function nodes.
#include "language/parser/AAExpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "language/operators/AAArithmetic.h"

#include "language/parser/AAStringValue.h"
#include "language/operators/AAUnaryOperator.h"
#include "language/parser/ExpressionToken.h"
#include "support/ProjectsWorld.h"
#include "language/parser/ResultKind.h"
#include "model/values/LogicalResult.h"

namespace {
// A value that counts the live instances, to see chains destroyed.
class CountedValue : public AAExpression {
 public:
  // Keeps a reference to the counter, which therefore has to outlive each instance. The tests
  // declare it before the nodes that use it.
  explicit CountedValue(int& live) : AAExpression("counted"), live_(live) { ++live_; }
  // The counter returns to 0 only if each instance is destroyed exactly once; a leak leaves it
  // above and a double destruction takes it below.
  ~CountedValue() override { --live_; }

 private:
  int& live_;
};

// A leaf of a fixed text and kind that counts how often it is evaluated.
class ProbeValue : public AAExpression {
 public:
  // The base is built before the members, so the text is still whole when it is passed to
  // AAExpression and is moved from only afterwards.
  ProbeValue(std::string text, int kind, int& evaluations)
      : AAExpression(text), text_(std::move(text)), kind_(kind), evaluations_(evaluations) {}
  std::string Value(Node* note, Groups& groups) override {
    // Only requests for the value are counted; asking for the kind leaves the counter alone.
    ++evaluations_;
    return text_;
  }
  // Answers without looking at the note, so the tests can steer an operator by kind and evaluate
  // with a null note.
  int ResultType(Node* note) override { return kind_; }

 private:
  std::string text_;
  int kind_;
  int& evaluations_;
};

TEST(LogicalResultTest, OnlyTheFalseTextsAreFalse) {
  for (const char* text : {"", "false", "0", "never"}) {
    EXPECT_TRUE(LogicalResult(text).IsFalse()) << text;
    EXPECT_EQ(LogicalResult(text).ToString(), "") << text;
  }
  // The false texts match only exactly: a capital, an extra zero, a decimal part or a leading
  // blank makes the text true. Truth is not a numeric reading, since 0.0 and 00 are true here.
  for (const char* text : {"true", "no", "False", "00", "0.0", " ", " 0", "True"}) {
    EXPECT_TRUE(LogicalResult(text).IsTrue()) << text;
    EXPECT_EQ(LogicalResult(text).ToString(), "true") << text;
  }
}

// After # the digits are hexadecimal, and #ffffffff wraps to -1. Otherwise leading blanks and a
// sign are accepted and reading stops at the first character that does not fit, so 3.99 gives 3
// and -3px gives -3. Text without leading digits gives 0, and so does 99999999999, which is too
// large for an int.
TEST(AAExpressionTest, NumbersAreReadFromTheValueText) {
  const struct {
    const char* text;
    int number;
  } cases[] = {
      {"#ff", 255}, {"#", 0},    {"#zz", 0},         {"#ffffffff", -1}, {"007", 7},
      {"", 0},      {"3.99", 3}, {"-3px", -3},       {"abc", 0},        {" 12", 12},
      {"+4", 4},    {"#10", 16}, {"99999999999", 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> groups;
    AAStringValue value(c.text, '"');
    // The node and the static function have to agree on each text, so both are held to the same
    // number.
    EXPECT_EQ(value.GetNum(nullptr, groups), c.number) << c.text;
    EXPECT_EQ(AAExpression::NumberFor(c.text), c.number) << c.text;
  }
}

TEST(AAExpressionTest, ANumberReadsItsIntegerOnceAndKeepsItsText) {
  std::vector<std::string> groups;
  AANumber hex{ExpressionToken("#ff")};
  EXPECT_EQ(hex.GetNum(nullptr, groups), 255);
  // Asked again on purpose: the second answer must equal the first, and the text that follows must
  // still be #ff and not 255.
  EXPECT_EQ(hex.GetNum(nullptr, groups), 255);
  EXPECT_EQ(hex.Value(nullptr, groups), "#ff");
  AANumber decimal{ExpressionToken("12.75")};
  EXPECT_EQ(decimal.GetNum(nullptr, groups), 12);
  EXPECT_EQ(decimal.Value(nullptr, groups), "12.75");
  // The fraction is cut off, not rounded, and a missing whole part counts as 0.
  EXPECT_EQ(AANumber{ExpressionToken(".5")}.GetNum(nullptr, groups), 0);
}

TEST(AAExpressionTest, SingleArgumentMeansExactlyOne) {
  int live = 0;
  AAUnaryOperator none("f", nullptr);
  EXPECT_FALSE(none.SingleArgument());
  AAUnaryOperator one("f", std::make_unique<CountedValue>(live));
  EXPECT_TRUE(one.SingleArgument());
  auto first = std::make_unique<CountedValue>(live);
  // The second value is linked behind the first before the pair moves into the node, which then
  // owns the whole chain through its head.
  first->SetNext(std::make_unique<CountedValue>(live));
  AAUnaryOperator two("f", std::move(first));
  EXPECT_FALSE(two.SingleArgument());
}

// The length is the point of the test: if each link destroyed the next by recursion, a chain of
// this size could exhaust the stack.
TEST(AAExpressionTest, DestroyingANodeDestroysItsWholeChain) {
  int live = 0;
  {
    auto head = std::make_unique<CountedValue>(live);
    // A plain pointer to the current tail. It stays valid because each new link is owned by the
    // one before it and none is destroyed while the chain grows.
    AAExpression* link = head.get();
    for (int i = 0; i < 100000; ++i) {
      link->SetNext(std::make_unique<CountedValue>(live));
      link = link->GetNextArgument();
    }
    AAUnaryOperator function("f", std::move(head));
    // The head and the 100000 links added behind it.
    EXPECT_EQ(live, 100001);
  }
  EXPECT_EQ(live, 0);
}

// A node that is no operator has no operand slots. Left() and Right() both return the node itself,
// so code that walks down through them has to check for an operator first or it will not end.
TEST(AAExpressionTest, APlainValueKeepsALeftOperandInItsNextLink) {
  int live = 0;
  {
    CountedValue value(live);
    value.SetLeft(std::make_unique<CountedValue>(live));
    EXPECT_EQ(value.Left(), &value);
    EXPECT_EQ(value.Right(), &value);
    ASSERT_NE(value.GetNextArgument(), nullptr);
    value.SetRight(std::make_unique<CountedValue>(live));
    // The value itself and one operand: two were handed over, but only one is still alive.
    EXPECT_EQ(live, 2);
    EXPECT_EQ(value.TakeRight(), nullptr);
  }
  EXPECT_EQ(live, 0);
}

// Both trees are 40 operators deep. If an operator evaluated an operand twice, once to learn its
// nature and once to use it, the work would double at each level and the tests would hardly
// finish.
TEST(AAExpressionTest, NestedRepetitionsAndDifferencesEvaluateEachOperandOnce) {
  int evaluations = 0;
  std::vector<std::string> groups;
  std::unique_ptr<AAExpression> repetitions =
      std::make_unique<ProbeValue>("2", ResultKind::kString, evaluations);
  // Each round makes the tree so far the left operand of a new one. The innermost repeats a twice,
  // giving aa; that is no count, so each of the other 39 adds a single a.
  for (int i = 0; i < 40; ++i) {
    repetitions = std::make_unique<AAMultiply>(
        std::move(repetitions),
        std::make_unique<ProbeValue>("a", ResultKind::kString, evaluations));
  }
  EXPECT_EQ(repetitions->Value(nullptr, groups), "aa" + std::string(39, 'a'));
  // One evaluation for the 2 and one for each of the 40 operands a.
  EXPECT_EQ(evaluations, 41);

  evaluations = 0;
  std::unique_ptr<AAExpression> differences =
      std::make_unique<ProbeValue>("3/5/2024", ResultKind::kDate, evaluations);
  // This time the nesting runs down the right side, with a new date on the left in each round.
  for (int i = 0; i < 40; ++i) {
    differences = std::make_unique<AAMinus>(
        std::make_unique<ProbeValue>("3/9/2024", ResultKind::kDate, evaluations),
        std::move(differences));
  }
  // The result is dropped, as only the number of evaluations matters.
  differences->Value(nullptr, groups);
  EXPECT_EQ(evaluations, 41);
}

// The kind comes from the parsed tree and the note together: $Due is a date because the attribute
// is one, while an unknown name counts as a string. A leading minus and an unfinished sum give no
// kind, although a leading ! gives a truth value.
TEST(AAExpressionTest, ResultKinds) {
  ProjectsWorld fixture;
  const struct {
    const char* expression;
    int kind;
  } cases[] = {
      {"", ResultKind::kNone},
      {"'Width'", ResultKind::kString},
      {"Width", ResultKind::kNumber},
      {"Nonexistent", ResultKind::kString},
      {"12", ResultKind::kNumber},
      {"true", ResultKind::kTruth},
      {"$Due", ResultKind::kDate},
      {"$Tags(parent)", ResultKind::kSet},
      {"$Nonexistent", ResultKind::kString},
      {"$1", ResultKind::kNone},
      {"Name(x)", ResultKind::kTruth},
      {"(2+3)", ResultKind::kNumber},
      {"()", ResultKind::kNone},
      {"1+'a'", ResultKind::kString},
      {"$Due+1", ResultKind::kDate},
      {"1=2", ResultKind::kTruth},
      {"!1", ResultKind::kTruth},
      {"-1", ResultKind::kNone},
      {"1+", ResultKind::kNone},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(c.expression, false);
    EXPECT_EQ(tree->ResultType(&fixture.alpha), c.kind) << c.expression;
  }
  // With no note there is nothing to look an attribute up on, so $Due has no kind, and the bare
  // word Width falls back to a string.
  EXPECT_EQ(AgentActionExpressionParser::Parse("$Due", false)->ResultType(nullptr),
            ResultKind::kNone);
  EXPECT_EQ(AgentActionExpressionParser::Parse("Width", false)->ResultType(nullptr),
            ResultKind::kString);
}

// The table is not symmetric. A truth value, date, set or list on the left decides the kind alone,
// whereas a number on the left gives way to a string or a truth value on the right.
TEST(AAExpressionTest, OperandKinds) {
  // One operand of each kind, by the expression that gives it.
  const std::pair<int, const char*> operands[] = {
      {ResultKind::kNone, "$1"},   {ResultKind::kString, "'s'"},  {ResultKind::kColor, "$Color"},
      {ResultKind::kNumber, "2"},  {ResultKind::kTruth, "true"},  {ResultKind::kDate, "$Due"},
      {ResultKind::kSet, "$Tags"}, {ResultKind::kList, "$Items"},
  };
  // Short names keep the table below readable as a grid.
  const int n = ResultKind::kNone, s = ResultKind::kString, c = ResultKind::kColor,
            u = ResultKind::kNumber, t = ResultKind::kTruth, d = ResultKind::kDate,
            e = ResultKind::kSet, l = ResultKind::kList;
  // Rows: the left operand's kind; columns: the right operand's, in the order above.
  const int expected[8][8] = {
      /* none   */ {n, s, c, u, t, d, e, l},
      /* string */ {s, s, n, s, s, s, s, s},
      /* colour */ {c, n, c, n, n, n, n, n},
      /* number */ {u, s, n, u, t, n, n, n},
      /* truth  */ {t, t, t, t, t, t, t, t},
      /* date   */ {d, d, d, d, d, d, d, d},
      /* set    */ {e, e, e, e, e, e, e, e},
      /* list   */ {l, l, l, l, l, l, l, l},
  };
  ProjectsWorld fixture;
  // Both indexes follow the order of the operands array, so a kind added there needs a row and a
  // column in the same place.
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const std::string text = std::string(operands[i].second) + " + " + operands[j].second;
      std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, false);
      EXPECT_EQ(tree->ExpressionType(&fixture.alpha), expected[i][j]) << text;
    }
  }
}

TEST(AAExpressionTest, ATargetIsRememberedForItsDesignatorAndContext) {
  ProjectsWorld fixture;
  AAUnaryWithTarget function("f", nullptr);
  EXPECT_EQ(function.TargetNode("", &fixture.alpha), &fixture.alpha);
  EXPECT_EQ(function.TargetNode("nextSibling", &fixture.alpha), &fixture.beta);
  // The same designator for another note must be resolved anew; remembering it by its text alone
  // would wrongly give Beta again.
  EXPECT_EQ(function.TargetNode("nextSibling", &fixture.projects), &fixture.proto);
  EXPECT_EQ(function.TargetNode("'Beta'", &fixture.alpha), &fixture.beta);

  // The same designator for the same note is not resolved again: a renamed
  // note is still found under its old name.
  fixture.beta.SetName("Delta");
  EXPECT_EQ(function.TargetNode("'Beta'", &fixture.alpha), &fixture.beta);
  // Once the note leaves the document, the designator is resolved afresh.
  fixture.model.RemoveNode(&fixture.beta);
  EXPECT_EQ(function.TargetNode("'Beta'", &fixture.alpha), nullptr);
  EXPECT_EQ(function.TargetNode("'Delta'", &fixture.alpha), &fixture.beta);

  // A plain operator resolves on each request, so a bare name works as a designator and an unknown
  // one gives null.
  AAUnaryOperator plain("f", nullptr);
  EXPECT_EQ(plain.TargetNode("", &fixture.alpha), &fixture.alpha);
  EXPECT_EQ(plain.TargetNode("Delta", &fixture.alpha), &fixture.beta);
  EXPECT_EQ(plain.TargetNode("nowhere", &fixture.alpha), nullptr);
}
}  // namespace
