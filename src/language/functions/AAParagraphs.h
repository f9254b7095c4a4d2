// .paragraphs(n): the text up to the end of its n-th paragraph, the run of line
// breaks that ends it included; the whole text when it has fewer; the empty
// text for n of 0 or less. Carriage returns and line feeds both end lines.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"

class AAParagraphs : public AADotOperator {
 public:
  explicit AAParagraphs(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;
};
