// Where a note stands under a designated note: descendedFrom(designator) holds
// for a note below it (not at the top level), or one with an alias below it;
// contains(designator) for a note with a child that is, or stands for the same
// note as, the designated one; inside(designator) for a child of the designated
// note, or, when that is an adornment, a note whose map rectangle overlaps it
// on the same map. Aliases count as the notes they stand for; hidden
// (deleted) notes count as absent.
#pragma once

#include <memory>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AADescendedFrom : public AAUnaryWithTarget {
 public:
  // designator: the designator as literal text.
  explicit AADescendedFrom(std::unique_ptr<AAExpression> designator);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;

  // Whether a note under `under`, at any depth, stands for the same note as `note`.
  bool CheckDescent(Node* note, Node* under) const;
};

class AAContains : public AAUnaryWithTarget {
 public:
  explicit AAContains(std::unique_ptr<AAExpression> designator);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

class AAInside : public AAUnaryWithTarget {
 public:
  explicit AAInside(std::unique_ptr<AAExpression> designator);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;

  // The note, not itself an adornment, lies on the adornment's map and its
  // rectangle (position, Width and Height, in hundredths) overlaps the
  // adornment's by more than an edge.
  bool OnAdornment(const Node* note, const Node* adornment) const;
};

using DescendedFromFunction = PathFunction<AADescendedFrom>;
using ContainsFunction = PathFunction<AAContains>;
using InsideFunction = PathFunction<AAInside>;
