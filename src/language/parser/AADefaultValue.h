// The empty expression: nothing written, or nothing but blanks. Its value is the
// empty text and it has no kind.
#pragma once

#include "language/parser/AAExpression.h"

class AADefaultValue : public AAExpression {
 public:
  explicit AADefaultValue(const ExpressionToken& token);

  std::string Value(Node* note, Groups& groups) override;
};
