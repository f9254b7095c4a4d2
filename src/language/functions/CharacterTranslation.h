// The translation that the tr command makes between two character sets, done in
// process: each character of the first set becomes the character at the same
// place in the second, which is lengthened with its last character when it is
// shorter. Sets are written as tr reads them: backslash escapes (\n, \t, \\,
// octal \ooo), ranges such as a-z, the classes [:alpha:], [:digit:] and the
// rest (ASCII), [=c=], and in the second set the repeats [c*n] and [c*].
// Characters are whole UTF-8 characters; bytes that are not UTF-8 pass as they
// are unless a set names the same bytes.
//
// A pair of sets that tr would refuse (an empty second set, a range whose end
// comes before its start, a repeat or a class other than [:upper:] and
// [:lower:] in the second set) translates nothing: the result is the empty
// text, as tr writes nothing then.
#pragma once

#include <map>
#include <string>
#include <vector>

class CharacterTranslation {
 public:
  CharacterTranslation(const std::string& from, const std::string& to);

  bool IsValid() const { return valid_; }
  // The text translated; the empty text when the sets are not valid.
  std::string Apply(const std::string& text) const;

 private:
  // One set as a list of characters, and where a repeat [c*] of unspecified
  // count fills it up to the first set's length.
  struct Set {
    std::vector<char32_t> characters;
    // The position of the repeat, npos when there is none, and its character.
    std::size_t fillAt = std::string::npos;
    char32_t fill = 0;
  };

  // Reads a set; false when tr would refuse it.
  static bool Read(const std::string& text, bool second, Set& set);

  bool valid_ = true;
  std::map<char32_t, char32_t> map_;
};
