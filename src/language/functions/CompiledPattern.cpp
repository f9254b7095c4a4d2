/*
 * Keeps the last compiled pattern, so that repeated searches with the same text and case setting
 * skip compilation.
 */
#include "language/functions/CompiledPattern.h"

#include <exception>

const boost::regex* CompiledPattern::For(const std::string& pattern, bool caseSensitive) {
  if (!compiled_ || pattern != pattern_ || caseSensitive != caseSensitive_) {
    // Set before compiling, so a pattern that fails is remembered too and is not tried again on
    // each call.
    compiled_ = true;
    pattern_ = pattern;
    caseSensitive_ = caseSensitive;
    boost::regex::flag_type flags = boost::regex::perl;
    if (!caseSensitive) flags |= boost::regex::icase;
    try {
      expression_.assign(pattern, flags);
      valid_ = true;
    } catch (const std::exception& failure) {
      valid_ = false;
      error_ = failure.what();
    }
  }
  // Points at the member itself: a later call with another pattern changes the expression under
  // earlier pointers.
  return valid_ ? &expression_ : nullptr;
}

const boost::regex& CompiledPattern::Required(const std::string& pattern, bool caseSensitive) {
  const boost::regex* expression = For(pattern, caseSensitive);
  if (expression == nullptr) {
    throw boost::regex_error("invalid regular expression \"" + pattern + "\": " + error_);
  }
  return *expression;
}

// Boost reports a search that grows too complex as a std::runtime_error; this rewords it as a
// regex_error.
boost::regex_error CompiledPattern::SearchFailure(const std::runtime_error& failure) {
  return boost::regex_error(std::string("regular expression search failed: ") + failure.what());
}
