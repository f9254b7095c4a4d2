/*
 * Finds words by stepping an ICU break iterator from boundary to boundary and skipping runs that
 * are not letters. The iterator's position is shared state: Next moves it, and RunIsWord reads the
 * status of the place where it stopped.
 */
#include "foundation/text/WordBreaks.h"

#include <unicode/locid.h>
#include <unicode/ubrk.h>

#include "foundation/core/Failure.h"

namespace {

// ICU's word rules are expensive to build; each breaker clones one prototype.
const icu::BreakIterator& Prototype() {
  // Built once; a failure is kept as null, so later calls throw too.
  static const std::unique_ptr<icu::BreakIterator> prototype = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  ThrowIfNil(prototype.get());
  return *prototype;
}

}  // namespace

WordBreaks::WordBreaks(const icu::UnicodeString& text)
    : length_(text.length()), iterator_(Prototype().clone()) {
  ThrowIfNil(iterator_.get());
  iterator_->setText(text);
}

WordBreaks::~WordBreaks() = default;

WordBreaks::Word WordBreaks::Next(std::int32_t from) {
  if (from < 0) from = 0;
  if (from >= length_) return {length_, length_};
  // A start inside a word skips the rest of it: in "don't stop", 2 moves on to 5, the blank is
  // passed over and the result is [6, 10).
  std::int32_t start = iterator_->isBoundary(from) ? from : iterator_->following(from);
  while (start != icu::BreakIterator::DONE && start < length_) {
    const std::int32_t end = iterator_->following(start);
    if (end == icu::BreakIterator::DONE) break;
    if (RunIsWord()) return {start, end};
    start = end;
  }
  return {length_, length_};
}

bool WordBreaks::RunIsWord() const {
  const std::int32_t status = iterator_->getRuleStatus();
  // ICU's number statuses lie below this range, and those for kana and ideographs above it.
  return status >= UBRK_WORD_LETTER && status < UBRK_WORD_LETTER_LIMIT;
}
