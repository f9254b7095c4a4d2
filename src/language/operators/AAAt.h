// .at(index): the item at the index of a list (0 the first; a negative index
// counts from the end); the empty text outside the list.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"

class AAAt : public AADotOperator {
 public:
  explicit AAAt(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;
};
