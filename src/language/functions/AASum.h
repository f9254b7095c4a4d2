// Totals over the notes a designator chooses: sum(designator, expression),
// avg(designator, expression), and sum_if and avg_if with a condition before the
// expression. Each value counts by the number it begins with (a list by its
// first item; anything else as 0). Results are written as computed numbers.
// The notes are chosen as AAChosenNotes does; a total is one number, not a list.
#pragma once

#include <memory>
#include <string>

#include "language/functions/AAChosenNotes.h"
#include "language/functions/UnaryFunction.h"

class AASum : public AAChosenNotes {
 public:
  using AAChosenNotes::AAChosenNotes;

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;

 protected:
  // The total over the included notes, with how many notes were chosen and how
  // many were included.
  struct Total {
    double sum = 0;
    std::size_t chosen = 0;
    std::size_t included = 0;
  };
  Total Add(Node* note, Groups& groups);
};

// The total divided by the number of chosen notes; the total itself when none.
class AAAvg : public AASum {
 public:
  using AASum::AASum;

  std::string Value(Node* note, Groups& groups) override;
};

class AASumIf : public AASum {
 public:
  AASumIf(const std::string& designator, const std::string& condition,
          const std::string& expression, const std::string& name = "sum_if");

  bool Included(Node* note, Groups& groups) override;

 private:
  std::unique_ptr<AAExpression> condition_;
  std::string conditionText_;
};

// The total divided by the number of notes that passed; 0 when none did.
class AAAvgIf : public AASumIf {
 public:
  using AASumIf::AASumIf;

  std::string Value(Node* note, Groups& groups) override;
};

// The parse classes: sum and avg need two arguments, sum_if and avg_if three;
// fewer give the invalid value "<name>: syntax error".
class SumFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

class AvgFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

class SumIfFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

class AvgIfFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
