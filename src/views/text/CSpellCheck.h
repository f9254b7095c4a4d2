// The program's spell checker: one hunspell dictionary for the user's locale,
// opened on first use and shared by every text pane, and the spelling documents (tags) in which words
// are ignored. A word ignored in one tag is flagged again in another. Offsets
// are UTF-16 code units, those of the text engine; words are UTF-8.
#pragma once

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

class CSpellCheck {
 public:
  // A spelling document; 0 is none (nothing ignored).
  using Tag = std::int64_t;

  // A flagged word: [location, location + length) in UTF-16 code units.
  struct Range {
    std::int32_t location = 0;
    std::int32_t length = 0;
    std::int32_t End() const { return location + length; }
    bool operator==(const Range& other) const = default;
  };

  // Whether a dictionary could be opened.
  static bool SpellCheckingIsAvailable();
  // The first word that starts at or after `start` which the dictionary does
  // not know and which is not ignored in the tag; a zero range when none (or
  // without a dictionary).
  static Range CheckSpellingOfString(const icu::UnicodeString& text, std::int32_t start, Tag tag);
  // From now on the word is not flagged in the tag's document.
  static void IgnoreWord(const std::string& word, Tag tag);
  // The dictionary's guesses for the word, best first; empty without a dictionary.
  static std::vector<std::string> CopyGuessesForWord(const std::string& word);
  // A spelling document no one has used yet.
  static Tag GetUniqueSpellDocumentTag();

 private:
  static bool IsFlagged(const icu::UnicodeString& text, std::int32_t start, std::int32_t end, Tag tag);
};
