// .replace(pattern, replacement): every match of the Perl-style pattern
// (case-sensitive) replaced by the replacement, in which $& and $1... stand for
// the match and its groups; the text between matches is kept. Without a
// replacement, the empty text. A pattern that does not compile, or a search the
// library gives up on, throws boost::regex_error: the evaluation fails with the
// message, and an assignment of it stores nothing.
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
