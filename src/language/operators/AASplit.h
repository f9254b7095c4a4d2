// .split(pattern): the text cut at the matches of the Perl-style pattern
// (case-sensitive), every piece followed by ";" ("a,b,c" split at "," is
// "a;b;c;"). Empty pieces are kept once a piece has been given, so leading ones
// are dropped, and so is an empty last piece; a pattern with groups gives the
// groups of each match instead of the pieces. A match of empty text never
// splits: a pattern that matches only empty text leaves the text whole. A
// pattern that does not compile, or a search the library gives up on, throws
// boost::regex_error: the evaluation fails with the message.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/operators/AADotOperator.h"
#include "language/functions/CompiledPattern.h"

class AASplit : public AADotOperator {
 public:
  explicit AASplit(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;

 private:
  // The pieces of the text cut at the expression's non-empty matches.
  static std::vector<std::string> Pieces(const std::string& text, const boost::regex& expression);

  CompiledPattern compiled_;
};
