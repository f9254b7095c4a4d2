// A regular expression made from text that is known only while an expression
// is evaluated (the pattern of .contains, .replace, .split). The last pattern
// compiled is kept, so an agent that tests every note with the same pattern
// compiles it once. A pattern that does not compile is no expression at all:
// .contains gives its empty answer (For), while .replace and .split fail the
// whole evaluation with the message (Required).
#pragma once

#include <stdexcept>
#include <string>

#include <boost/regex.hpp>

class CompiledPattern {
 public:
  // The expression of the pattern in Perl syntax, ignoring case unless
  // caseSensitive; null when the pattern does not compile.
  const boost::regex* For(const std::string& pattern, bool caseSensitive);
  // The same, throwing boost::regex_error that names the pattern and says why
  // when it does not compile.
  const boost::regex& Required(const std::string& pattern, bool caseSensitive);
  // What a search the library gave up on (it throws std::runtime_error) throws
  // on, so that it fails like a pattern that does not compile.
  static boost::regex_error SearchFailure(const std::runtime_error& failure);

 private:
  bool compiled_ = false;
  bool valid_ = false;
  // Why the pattern did not compile.
  std::string error_;
  std::string pattern_;
  bool caseSensitive_ = false;
  boost::regex expression_;
};
