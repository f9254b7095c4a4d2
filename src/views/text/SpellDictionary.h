// One hunspell dictionary, chosen by the user's locale with American English as
// the fallback. Words go in and come out as UTF-8 whatever the dictionary's own
// encoding. The answers for words already looked up are kept, since a text
// repeats most of its words and every check re-reads the whole text.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

class SpellDictionary {
 public:
  // Opens the dictionary made of the .aff and .dic files at the two paths.
  SpellDictionary(const std::filesystem::path& affix, const std::filesystem::path& words);
  SpellDictionary(const SpellDictionary&) = delete;
  SpellDictionary& operator=(const SpellDictionary&) = delete;
  ~SpellDictionary();

  // The dictionary of the locale found in the folders: its language and
  // territory ("de_DE"), else its language alone ("de"), else "en_US"; null
  // when none of them is there.
  static std::unique_ptr<SpellDictionary> ForLocale(std::string_view locale,
                                                    const std::vector<std::filesystem::path>& folders);
  // The dictionary names a locale name ("pt_BR.UTF-8@euro", "C") asks for, in
  // the order they are tried.
  static std::vector<std::string> CandidateNames(std::string_view locale);
  // The locale of the user's messages: the first set of $LC_ALL, $LC_MESSAGES
  // and $LANG; empty when none is.
  static std::string UserLocale();
  // Where the system keeps its hunspell dictionaries.
  static std::vector<std::filesystem::path> SystemFolders();

  // The dictionary's name, its files' stem ("en_US").
  const std::string& Name() const { return name_; }
  // Whether the dictionary knows the word (UTF-8). A word that cannot be
  // written in the dictionary's encoding is not known.
  bool IsCorrect(const std::string& word);
  // The dictionary's guesses for the word (UTF-8), best first.
  std::vector<std::string> Suggest(const std::string& word);

 private:
  // The word in the dictionary's encoding; none when it cannot be written so.
  std::optional<std::string> ToDictionary(const std::string& word) const;
  std::string FromDictionary(const std::string& word) const;

  std::string name_;
  std::unique_ptr<Hunspell> hunspell_;
  // Empty for a UTF-8 dictionary, else the ICU name of its encoding.
  std::string encoding_;
  std::unordered_map<std::string, bool> known_;
};
