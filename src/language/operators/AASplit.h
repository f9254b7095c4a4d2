// .split(pattern): the text cut at the matches of the Perl-style pattern
// (case-sensitive), every piece followed by ";" ("a,b,c" split at "," is
// "a;b;c;"). Pieces are what Boost's regex_split gives: empty pieces between
// two matches are kept but a leading one is not; a pattern with groups gives
// the groups of each match instead of the pieces between. A pattern that does
// not compile gives the empty text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"
#include "language/functions/CompiledPattern.h"

class AASplit : public AADotOperator {
 public:
  explicit AASplit(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;

 private:
  CompiledPattern compiled_;
};
