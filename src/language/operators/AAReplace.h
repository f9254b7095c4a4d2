// .replace(pattern, replacement): every match of the Perl-style pattern
// (case-sensitive) replaced by the replacement, in which $& and $1... stand for
// the match and its groups; the text between matches is kept. Without a
// replacement, or for a pattern that does not compile, the empty text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"
#include "language/functions/CompiledPattern.h"

class AAReplace : public AADotOperator {
 public:
  explicit AAReplace(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;

 private:
  CompiledPattern compiled_;
};
