// The words of one text that the spell checker flags, as runs [start, end) of
// UTF-16 code units in text order: what a spell-checking pane marks and what
// its guesses, Ignore and Learn act on.
#pragma once

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "views/text/CSpellCheck.h"

class SpellingRuns {
 public:
  struct Run {
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool operator==(const Run& other) const = default;
  };

  // Checks the whole text again in the tag's spelling document: every flagged
  // word, the last one too, except words that look like markup tags.
  void Check(const icu::UnicodeString& text, CSpellCheck::Tag tag);
  void Clear() { runs_.clear(); }

  bool empty() const { return runs_.empty(); }
  const std::vector<Run>& Runs() const { return runs_; }
  // The run that holds the offset (start <= offset < end); null when none.
  const Run* RunAt(std::int32_t offset) const;

  // A word written against "<" before it or ">" after it is part of a tag.
  static bool IsHTMLTag(const icu::UnicodeString& text, const Run& run);

 private:
  std::vector<Run> runs_;
};
