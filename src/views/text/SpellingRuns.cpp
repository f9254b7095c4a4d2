/*
 * Collects the checker's findings by asking again from the end of the last one, so the runs come
 * out sorted and apart, which the binary search in RunAt relies on.
 */
#include "views/text/SpellingRuns.h"

#include <algorithm>

void SpellingRuns::Check(const icu::UnicodeString& text, CSpellCheck::Tag tag) {
  runs_.clear();
  const std::int32_t length = text.length();
  std::int32_t at = 0;
  while (at < length) {
    const CSpellCheck::Range found = CSpellCheck::CheckSpellingOfString(text, at, tag);
    // An empty finding, or one behind the search position, ends the loop, which might otherwise
    // never advance.
    if (found.length <= 0 || found.location < at) break;
    const Run run{found.location, found.End()};
    if (!IsHTMLTag(text, run)) runs_.push_back(run);
    at = run.end;
  }
}

const SpellingRuns::Run* SpellingRuns::RunAt(std::int32_t offset) const {
  // With runs [2, 5) and [8, 12), offset 6 lands on [2, 5) and fails the end test.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                      [](std::int32_t at, const Run& run) { return at < run.start; });
  if (after == runs_.begin()) return nullptr;
  const Run& run = *std::prev(after);
  return offset < run.end ? &run : nullptr;
}

bool SpellingRuns::IsHTMLTag(const icu::UnicodeString& text, const Run& run) {
  const bool openedBefore = run.start > 0 && text.charAt(run.start - 1) == u'<';
  const bool closedAfter = run.end < text.length() && text.charAt(run.end) == u'>';
  return openedBefore || closedAfter;
}
