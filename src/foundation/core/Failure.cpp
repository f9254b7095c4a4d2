/*
 * Builds the text that what() returns once, at construction, from the code or the error number.
 */
#include "foundation/core/Failure.h"

#include <cstring>

Failure::Failure(FourCharCode code, int osError, std::string detail)
    : code_(code), osError_(osError), detail_(std::move(detail)) {
  // Code 0 selects the number: error 2 with detail "x" gives "OS error 2: x". The parameter detail
  // is already moved from, so detail_ is read.
  message_ = code_ != 0 ? "'" + CodeText(code_) + "'" : "OS error " + std::to_string(osError_);
  if (!detail_.empty()) message_ += ": " + detail_;
}

Failure Failure::Code(FourCharCode code, std::string detail) {
  return Failure(code, 0, std::move(detail));
}

Failure Failure::OSError(int error, std::string detail) {
  return Failure(0, error, std::move(detail));
}

std::string Failure::CodeText(FourCharCode code) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) text[i] = char((code >> (24 - 8 * i)) & 0xFF);
  return text;
}
