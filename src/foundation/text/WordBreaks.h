// The words of a text as a spell checker sees them: the runs that ICU's word
// rules (Unicode's word boundaries) mark as made of letters, so that numbers,
// punctuation, blanks and symbols are never checked, and "don't" stays one
// word. Offsets are UTF-16 code units into the text, the offsets of the text
// engine. One breaker serves one text, which must outlive it and not change.
#pragma once

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

class WordBreaks {
 public:
  // A word: [start, end) in UTF-16 code units.
  struct Word {
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t Length() const { return end - start; }
    bool operator==(const Word& other) const = default;
  };

  // Throws Failure 'nilP' when ICU cannot make its word rules.
  explicit WordBreaks(const icu::UnicodeString& text);
  WordBreaks(const WordBreaks&) = delete;
  WordBreaks& operator=(const WordBreaks&) = delete;
  ~WordBreaks();

  // The first word that starts at or after `from`; an empty word (start ==
  // end == the text's length) when there is none.
  Word Next(std::int32_t from);

 private:
  // Whether the run that ends at the iterator's current boundary is a word.
  bool RunIsWord() const;

  std::int32_t length_;
  std::unique_ptr<icu::BreakIterator> iterator_;
};
