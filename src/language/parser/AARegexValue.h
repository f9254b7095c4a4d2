// The match test Word(pattern): whether the note's value of the attribute Word
// matches the pattern, a Perl-style regular expression searched anywhere in the
// value. A match appends its groups (0 the whole match) to the evaluation's match
// groups. For a set attribute the pattern is an item to look for instead.
//
// A pattern that does not compile makes the value invalid: it matches nothing
// and keeps the library's message; nothing is thrown.
#pragma once

#include <string>
#include <vector>

#include <boost/regex.hpp>

#include "language/parser/AAStringValue.h"

class AARegexValue : public AAStringValue {
 public:
  // name: the attribute the pattern is matched against.
  AARegexValue(const std::string& name, const std::string& pattern, bool caseSensitive);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  bool IsValid() const override;
  // Not told here.
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override {
    return false;
  }
  const std::string& Pattern() const { return pattern_; }
  // Why the pattern did not compile; empty when it did.
  const std::string& Error() const { return error_; }

 private:
  // Searches the text; true, with the groups appended, on a match.
  bool Search(const std::string& text, Groups& groups) const;

  std::string pattern_;
  boost::regex expression_;
  std::string error_;
};
