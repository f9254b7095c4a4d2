// A match group reference, $0 to $9 and beyond: a group that an earlier pattern
// match of the same evaluation captured, or the reference text itself when there
// is no such group.
#pragma once

#include "language/parser/AAExpression.h"

class AAMatchValue : public AAExpression {
 public:
  // The group index is the integer after the "$" (0 when none can be read).
  explicit AAMatchValue(const std::string& token);

  std::string Value(Node* note, Groups& groups) override;

 private:
  int index_;
};
