// .tr(from[, to]): the text with each character of the set from replaced by the
// character at the same place in the set to, as the tr command translates.
// It is done in process, so nothing of the two texts ever reaches a shell.
// Without a second set, or for sets tr would refuse, the empty text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"

class AATr : public AADotOperator {
 public:
  explicit AATr(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;
};
