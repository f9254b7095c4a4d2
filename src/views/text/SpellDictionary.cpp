/*
 * Finds a hunspell dictionary for a locale and puts words to it. ForLocale turns the locale into
 * candidate names, looks for them in the folders and opens the first pair of files it finds.
 * IsCorrect and Suggest take UTF-8 words, bring them into the dictionary's encoding through
 * ToDictionary and hand them to hunspell; guesses come back through FromDictionary. The
 * constructor settles the encoding that both conversions depend on.
 */
#include "views/text/SpellDictionary.h"

#include <hunspell.hxx>
#include <unicode/unistr.h>

#include <cstdlib>

namespace {

// Beyond this many remembered answers the memory is started afresh.
constexpr std::size_t kMostKnownWords = 200000;

bool IsUTF8Name(std::string_view encoding) {
  return encoding == "UTF-8" || encoding == "utf-8" || encoding == "UTF8" || encoding == "utf8";
}

}  // namespace

SpellDictionary::SpellDictionary(const std::filesystem::path& affix,
                                 const std::filesystem::path& words)
    : name_(words.stem().string()),
      hunspell_(std::make_unique<Hunspell>(affix.c_str(), words.c_str())) {
  // encoding_ stays empty for UTF-8, which makes both conversions return the word as it is.
  const std::string& encoding = hunspell_->get_dict_encoding();
  if (!IsUTF8Name(encoding)) encoding_ = encoding;
}

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::ForLocale(
    std::string_view locale, const std::vector<std::filesystem::path>& folders) {
  // Names form the outer loop, so a better name in a later folder wins over a lesser one in an
  // earlier folder.
  for (const std::string& name : CandidateNames(locale)) {
    for (const std::filesystem::path& folder : folders) {
      const std::filesystem::path affix = folder / (name + ".aff");
      const std::filesystem::path words = folder / (name + ".dic");
      std::error_code error;
      // With an error code, a folder that is missing or cannot be read counts as not holding the
      // file, where the other overload would throw.
      if (std::filesystem::is_regular_file(affix, error) &&
          std::filesystem::is_regular_file(words, error)) {
        return std::make_unique<SpellDictionary>(affix, words);
      }
    }
  }
  return nullptr;
}

std::vector<std::string> SpellDictionary::CandidateNames(std::string_view locale) {
  std::vector<std::string> names;
  // "pt_BR.UTF-8@euro" is cut to the name "pt_BR" and the language "pt", which gives pt_BR, pt,
  // en_US; a bare "de" is listed once, before en_US.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  const bool plain = name.empty() || name == "C" || name == "POSIX";
  // A name with a slash would lead into another folder once joined to a path.
  if (!plain && name.find('/') == std::string_view::npos) {
    names.emplace_back(name);
    if (language != name) names.emplace_back(language);
  }
  if (names.empty() || names.front() != "en_US") names.emplace_back("en_US");
  return names;
}

std::string SpellDictionary::UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

std::vector<std::filesystem::path> SpellDictionary::SystemFolders() {
  return {"/usr/share/hunspell", "/usr/share/myspell/dicts"};
}

bool SpellDictionary::IsCorrect(const std::string& word) {
  if (const auto known = known_.find(word); known != known_.end()) return known->second;
  const std::optional<std::string> written = ToDictionary(word);
  const bool correct = written && hunspell_->spell(*written);
  // Clearing before the insertion keeps the map at kMostKnownWords entries or fewer.
  if (known_.size() >= kMostKnownWords) known_.clear();
  known_.emplace(word, correct);
  return correct;
}

std::vector<std::string> SpellDictionary::Suggest(const std::string& word) {
  const std::optional<std::string> written = ToDictionary(word);
  if (!written) return {};
  std::vector<std::string> guesses = hunspell_->suggest(*written);
  for (std::string& guess : guesses) guess = FromDictionary(guess);
  return guesses;
}

std::optional<std::string> SpellDictionary::ToDictionary(const std::string& word) const {
  if (encoding_.empty()) return word;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
  std::string written(static_cast<std::size_t>(text.length()) * 4 + 1, '\0');
  // extract returns the length of the encoded text in bytes, and resize cuts the roomy buffer down
  // to it.
  written.resize(static_cast<std::size_t>(
      text.extract(0, text.length(), written.data(), static_cast<uint32_t>(written.size()),
                   encoding_.c_str())));
  // A character the encoding lacks comes back as a substitute.
  if (FromDictionary(written) != word) return std::nullopt;
  return written;
}

std::string SpellDictionary::FromDictionary(const std::string& word) const {
  if (encoding_.empty()) return word;
  const icu::UnicodeString text(word.data(), static_cast<int32_t>(word.size()), encoding_.c_str());
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}
