// substr(text, start[, length]): part of the text by byte positions, never
// splitting a character. The start is held within the text (0 without one); a
// negative length is 0; without a length, all the rest.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AASubstring : public AAUnaryOperator {
 public:
  explicit AASubstring(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

using SubstringFunction = ArgumentChainFunction<AASubstring>;
