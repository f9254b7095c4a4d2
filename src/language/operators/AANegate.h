// Prefix minus: the negated number for a number or text argument, the negated
// truth for a truth value, the empty text for any other kind.
#pragma once

#include "language/operators/AAUnaryOperator.h"

class AANegate : public AAUnaryOperator {
 public:
  explicit AANegate(std::unique_ptr<AAExpression> argument);

  std::string Value(Node* note, Groups& groups) override;
  std::string Get(Node* note, int kind, Groups& groups) override;
};
