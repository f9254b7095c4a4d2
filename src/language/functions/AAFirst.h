// Where a note stands among the children of a designated note:
// first(designator[, n]) and last(designator[, n]) hold for a note that is (or
// stands for the same note as) one of the designated note's first or last n
// children (n is 1 by default; 0 or less never holds); similarTo(designator[, n])
// holds for a note among the n notes whose word profiles are most like the
// designated note's. Hidden (deleted) notes count as absent.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AAFirst : public AAUnaryWithTarget {
 public:
  // arguments: the designator expression, the count expression chained after it.
  explicit AAFirst(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

  virtual bool Test(Node* note, Node* target, int count);

 private:
  int count_ = 1;
};

class AALast : public AAFirst {
 public:
  using AAFirst::AAFirst;

  bool Test(Node* note, Node* target, int count) override;
};

class AASimilar : public AAFirst {
 public:
  using AAFirst::AAFirst;

  bool Test(Node* note, Node* target, int count) override;
};

// The parse classes.
using FirstFunction = ChainedFunction<AAFirst>;
using LastFunction = ChainedFunction<AALast>;
using SimilarToFunction = ChainedFunction<AASimilar>;
