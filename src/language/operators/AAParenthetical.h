// A parenthesised sub-expression: the value and kind of the tree inside, or the
// empty text and no kind for empty parentheses.
#pragma once

#include "language/operators/AAUnaryOperator.h"

class AAParenthetical : public AAUnaryOperator {
 public:
  explicit AAParenthetical(std::unique_ptr<AAExpression> inner);

  int ResultType(Node* note) override;
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override {
    return ArgumentReadsStoredValuesOnly(note, read);
  }
};
