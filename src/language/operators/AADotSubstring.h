// .substr(start[, length]): part of the text by byte positions, never splitting
// a character. A negative start counts from the end (held at the start of the
// text); the start is held within the text; a negative length is 0; without a
// length, all the rest.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"

class AADotSubstring : public AADotOperator {
 public:
  explicit AADotSubstring(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;
};
