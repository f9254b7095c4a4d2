/*
 * Reads the stored text into a map of answers and a set of made-here paths, answers questions from
 * them, and writes both back as one text. The lookups and changes find their entries through
 * EntryKey, so different spellings of one path meet in one entry. Paths read from the stored text
 * are taken as they stand, since ToString wrote them from such keys. Changes stay in memory;
 * ToString gives the text to keep.
 */
#include "prefs/preferences/DocumentTrust.h"

#include <cstdint>
#include <system_error>

namespace {

constexpr char kSeparator = ';';
constexpr char kEscape = '%';
constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kMadeHere = 'h';

bool IsPlain(unsigned char c) {
  // Escaping the separator lets the constructor cut the text at ";" before it unescapes anything:
  // the path "/a;b" is written "/a%3Bb". The parameter is unsigned so that bytes from 0x80 up fail
  // the upper bound and are escaped.
  return c >= 0x20 && c < 0x7F && c != kSeparator && c != kEscape;
}

std::string Escape(const std::string& path) {
  std::string out;
  for (const unsigned char c : path) {
    if (IsPlain(c)) {
      out += char(c);
    } else {
      out += kEscape;
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%41" has size 3 and gives "A", while "%4" has size 2
    // and fails the whole entry.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += char(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace

DocumentTrust::DocumentTrust(const std::string& stored) {
  std::size_t start = 0;
  while (start < stored.size()) {
    std::size_t end = stored.find(kSeparator, start);
    if (end == std::string::npos) end = stored.size();
    const std::string entry = stored.substr(start, end - start);
    start = end + 1;
    // The shortest entry is a kind, a colon and one character of path, so the empty pieces that
    // ";;" leaves are skipped here as well.
    if (entry.size() < 3 || entry[1] != ':') continue;
    const char kind = entry[0];
    if (kind != '0' && kind != '1' && kind != kMadeHere) continue;
    const std::optional<std::string> path = Unescape(entry.substr(2));
    if (!path || path->empty()) continue;
    if (kind == kMadeHere) {
      madeHere_.insert(*path);
    } else {
      // When a path occurs twice, the later entry decides.
      answers_[*path] = kind == '1';
    }
  }
}

std::optional<bool> DocumentTrust::Find(const std::filesystem::path& document,
                                        const std::filesystem::path& use) const {
  const auto found = answers_.find(EntryKey(document, use));
  if (found == answers_.end()) return std::nullopt;
  return found->second;
}

void DocumentTrust::Remember(const std::filesystem::path& document, bool trusted) {
  answers_[EntryKey(document, {})] = trusted;
}

void DocumentTrust::Remember(const std::filesystem::path& document,
                             const std::filesystem::path& use, bool allowed) {
  answers_[EntryKey(document, use)] = allowed;
}

// Only the document's own key is touched; answers about folders or files it named keep their
// entries.
void DocumentTrust::Withdraw(const std::filesystem::path& document) {
  const std::string key = EntryKey(document, {});
  madeHere_.erase(key);
  const auto found = answers_.find(key);
  if (found != answers_.end() && found->second) answers_.erase(found);
}

bool DocumentTrust::MadeHere(const std::filesystem::path& document) const {
  return madeHere_.contains(EntryKey(document, {}));
}

void DocumentTrust::RememberMadeHere(const std::filesystem::path& document) {
  const std::string key = EntryKey(document, {});
  // A refusal goes too, unlike in Withdraw.
  answers_.erase(key);
  madeHere_.insert(key);
}

std::string DocumentTrust::EntryKey(const std::filesystem::path& document,
                                    const std::filesystem::path& use) {
  // No path holds a NUL, so the two parts never run together.
  std::string key = Key(document).string();
  // The char plus a string makes a string that starts with a real NUL; the literal "\0" would
  // count as empty and separate nothing.
  if (!use.empty()) key += '\0' + Key(use).string();
  return key;
}

std::string DocumentTrust::ToString() const {
  std::string out;
  const auto add = [&](char kind, const std::string& path) {
    if (!out.empty()) out += kSeparator;
    out += kind;
    out += ':';
    out += Escape(path);
  };
  // Map and set iterate in sorted order, so equal contents give equal text.
  for (const auto& [path, trusted] : answers_) add(trusted ? '1' : '0', path);
  for (const std::string& path : madeHere_) add(kMadeHere, path);
  return out;
}

std::filesystem::path DocumentTrust::Key(const std::filesystem::path& document) {
  std::error_code error;
  // Resolves links in the part of the path that exists and only tidies the rest, so a document not
  // yet on disk has a key too. The fallback below works on the path's text and follows no links.
  std::filesystem::path key = std::filesystem::weakly_canonical(document, error);
  if (error) key = std::filesystem::absolute(document, error).lexically_normal();
  return key;
}
