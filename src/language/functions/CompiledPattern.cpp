#include "language/functions/CompiledPattern.h"

#include <exception>

const boost::regex* CompiledPattern::For(const std::string& pattern, bool caseSensitive) {
  if (!compiled_ || pattern != pattern_ || caseSensitive != caseSensitive_) {
    compiled_ = true;
    pattern_ = pattern;
    caseSensitive_ = caseSensitive;
    boost::regex::flag_type flags = boost::regex::perl;
    if (!caseSensitive) flags |= boost::regex::icase;
    try {
      expression_.assign(pattern, flags);
      valid_ = true;
    } catch (const std::exception&) {
      valid_ = false;
    }
  }
  return valid_ ? &expression_ : nullptr;
}
