// The expression statement: a single call written as a statement
// (linkTo(/Tasks)), evaluated for its effect; its value is dropped.
#pragma once

#include <memory>

#include "language/parser/AAExpression.h"
#include "language/parser/AAToken.h"

class AAExpressionToken : public AAToken {
 public:
  explicit AAExpressionToken(std::unique_ptr<AAExpression> tree);

  void Apply(Node* note, Groups& groups) override;

 private:
  std::unique_ptr<AAExpression> tree_;
};
