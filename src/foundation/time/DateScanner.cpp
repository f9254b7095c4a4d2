/*
 * Scans date text with one cursor and one failure flag that the read methods share. The text is
 * viewed, not copied, so it must outlive the scanner.
 */
#include "foundation/time/DateScanner.h"

#include "foundation/text/CharClass.h"

namespace {
// Larger magnitudes are clamped: far outside any calendar field, yet a sum of a
// few such values still fits the 64-bit arithmetic of the calendar.
constexpr long long kIntegerLimit = 1'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

void DateScanner::SkipBlanks() {
  while (pos_ < text_.size() && CharClass::IsAsciiWhiteSpace(text_[pos_])) ++pos_;
}

bool DateScanner::ReadInteger(int* value) {
  if (failed_) return false;
  SkipBlanks();
  // Works on a copy of the cursor, so a sign without digits is not consumed.
  size_t pos = pos_;
  bool negative = false;
  if (pos < text_.size() && (text_[pos] == '-' || text_[pos] == '+')) {
    negative = text_[pos] == '-';
    ++pos;
  }
  if (pos >= text_.size() || !IsDigit(text_[pos])) {
    failed_ = true;
    return false;
  }
  long long magnitude = 0;
  for (; pos < text_.size() && IsDigit(text_[pos]); ++pos) {
    // Digits past the limit are still consumed but no longer counted. For 99999999999 the
    // magnitude stops at 9999999999 and is then cut to 1000000000, which fits an int.
    if (magnitude < kIntegerLimit) magnitude = magnitude * 10 + (text_[pos] - '0');
  }
  if (magnitude > kIntegerLimit) magnitude = kIntegerLimit;
  *value = int(negative ? -magnitude : magnitude);
  pos_ = pos;
  return true;
}

bool DateScanner::ReadChar(char* c) {
  if (failed_) return false;
  SkipBlanks();
  if (pos_ >= text_.size()) {
    failed_ = true;
    return false;
  }
  *c = text_[pos_++];
  return true;
}

bool DateScanner::ReadWord(std::string* word) {
  if (failed_) return false;
  SkipBlanks();
  const size_t begin = pos_;
  while (pos_ < text_.size() && !CharClass::IsAsciiWhiteSpace(text_[pos_])) ++pos_;
  if (pos_ == begin) {
    failed_ = true;
    return false;
  }
  word->assign(text_.substr(begin, pos_ - begin));
  return true;
}

bool DateScanner::Accept(char c) {
  // A mismatch does not set the failure flag, so a caller can try for an optional character and
  // read on.
  if (failed_ || pos_ >= text_.size() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}
