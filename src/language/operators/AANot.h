// Prefix "!" (or "~"): "true" when its argument is false, empty or a number equal
// to 0 ("0.0"), otherwise the empty text. It binds looser than comparisons and
// arithmetic, so !$A = 1 is !($A = 1), and tighter than the vertical bar and "&".
#pragma once

#include "language/operators/AAUnaryOperator.h"

class AANot : public AAUnaryOperator {
 public:
  explicit AANot(std::unique_ptr<AAExpression> argument);

  std::string Value(Node* note, Groups& groups) override;
  // The negation for a truth value (kind kTruth); the empty text for other kinds.
  std::string Get(Node* note, int kind, Groups& groups) override;
  int Priority() const override;
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override {
    return ArgumentReadsStoredValuesOnly(note, read);
  }
  int ResultType(Node* note) override;
};
