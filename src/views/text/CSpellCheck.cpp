/*
 * Checks words against one dictionary shared by the whole process and keeps the ignored words by
 * tag. A check walks the word breaks from an offset, asks the dictionary about each word in turn,
 * then the tag's ignored set, and stops at the first word that neither accepts. The shared state
 * is made on first use and stays until the program ends.
 */
#include "views/text/CSpellCheck.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "foundation/text/WordBreaks.h"
#include "views/text/SpellDictionary.h"

namespace {

struct SharedChecker {
  std::unique_ptr<SpellDictionary> dictionary;
  bool opened = false;
  std::map<CSpellCheck::Tag, std::unordered_set<std::string>> ignored;
  CSpellCheck::Tag lastTag = 0;
};

SharedChecker& Shared() {
  static SharedChecker shared;
  return shared;
}

// Abbreviations and names written with full stops ("e.g", "U.S", "example.com")
// are one word to the word rules but not to the dictionary: each part between
// the stops is then looked up.
bool IsCorrect(SpellDictionary& dictionary, const std::string& word) {
  if (dictionary.IsCorrect(word)) return true;
  if (word.find('.') == std::string::npos) return false;
  for (std::size_t start = 0; start < word.size();) {
    // For "U.S" the first stop is at 1, so "U" is looked up; the search from 2 finds no stop, min
    // gives the size 3, and "S" is looked up. Empty parts, as between two stops in a row, are
    // skipped.
    const std::size_t stop = std::min(word.find('.', start), word.size());
    if (stop > start && !dictionary.IsCorrect(word.substr(start, stop - start))) return false;
    start = stop + 1;
  }
  return true;
}

SpellDictionary* Dictionary() {
  SharedChecker& shared = Shared();
  if (!shared.opened) {
    shared.dictionary =
        SpellDictionary::ForLocale(SpellDictionary::UserLocale(), SpellDictionary::SystemFolders());
    // Set even when no dictionary was found, so that a failed search of the folders is not
    // repeated on every call.
    shared.opened = true;
  }
  return shared.dictionary.get();
}

}  // namespace

bool CSpellCheck::SpellCheckingIsAvailable() {
  return Dictionary() != nullptr;
}

CSpellCheck::Range CSpellCheck::CheckSpellingOfString(const icu::UnicodeString& text,
                                                      std::int32_t start, Tag tag) {
  if (!Dictionary()) return {};
  WordBreaks words(text);
  for (WordBreaks::Word word = words.Next(start); word.Length() > 0; word = words.Next(word.end)) {
    if (IsFlagged(text, word.start, word.end, tag)) return {word.start, word.Length()};
  }
  return {};
}

bool CSpellCheck::IsFlagged(const icu::UnicodeString& text, std::int32_t start, std::int32_t end,
                            Tag tag) {
  std::string word;
  text.tempSubStringBetween(start, end).toUTF8String(word);
  // Dictionary() is dereferenced here untested: callers must first make sure that there is one.
  if (IsCorrect(*Dictionary(), word)) return false;
  const auto document = Shared().ignored.find(tag);
  return tag == 0 || document == Shared().ignored.end() || !document->second.contains(word);
}

void CSpellCheck::IgnoreWord(const std::string& word, Tag tag) {
  if (tag != 0) Shared().ignored[tag].insert(word);
}

std::vector<std::string> CSpellCheck::CopyGuessesForWord(const std::string& word) {
  SpellDictionary* dictionary = Dictionary();
  return dictionary ? dictionary->Suggest(word) : std::vector<std::string>{};
}

CSpellCheck::Tag CSpellCheck::GetUniqueSpellDocumentTag() {
  // Counts up before returning, so the first tag is 1 and 0 keeps its meaning of no document.
  return ++Shared().lastTag;
}
