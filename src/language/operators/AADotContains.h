// .contains(pattern) and .icontains(pattern). For a set or list, whether one
// item equals the pattern's text (no groups are recorded). For anything else,
// whether the Perl-style pattern matches somewhere in the text; a match appends
// its groups (0 the whole match) to the evaluation's match groups. A pattern
// that does not compile matches nothing.
//
// icontains ignores case. contains is case-sensitive in expressions compiled
// without the case-sensitivity flag and ignores case in those compiled with it
// (an agent's case-sensitive query): stored documents rely on that inversion.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AADotOperator.h"
#include "language/functions/CompiledPattern.h"

class AADotContains : public AADotOperator {
 public:
  AADotContains(std::unique_ptr<AAExpression> pattern, bool caseSensitive);

 protected:
  std::string Apply(Node* note, Groups& groups) override;

 private:
  bool HasItem(const std::string& list, const std::string& item) const;
  bool Search(const std::string& text, const std::string& pattern, Groups& groups);

  bool caseSensitive_;
  CompiledPattern compiled_;
};
