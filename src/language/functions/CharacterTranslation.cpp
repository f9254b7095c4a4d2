#include "language/functions/CharacterTranslation.h"

#include <cstdint>
#include <functional>

#include <unicode/utf8.h>

#include "foundation/text/CharClass.h"
#include "foundation/text/UTF8.h"

namespace {
// Bytes that are not UTF-8 travel as the code points U+DC80-U+DCFF, which no
// UTF-8 text holds, and are written back as the same bytes.
constexpr char32_t kStrayByte = 0xDC00;
// A repeat asks for at most this many characters: a set longer than that would
// never be matched by a first set anyone writes.
constexpr unsigned long kMaxRepeat = 1 << 16;

std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size();) {
    const UTF8::Character character = UTF8::At(text, at);
    if (character.IsWellFormed()) {
      characters.push_back(static_cast<char32_t>(character.codePoint));
      at += character.length;
    } else {
      characters.push_back(kStrayByte + static_cast<unsigned char>(text[at++]));
    }
  }
  return characters;
}

void Encode(char32_t c, std::string& text) {
  if (c >= kStrayByte + 0x80 && c <= kStrayByte + 0xFF) {
    text += static_cast<char>(c - kStrayByte);
    return;
  }
  char bytes[U8_MAX_LENGTH];
  std::int32_t length = 0;
  UBool error = false;
  U8_APPEND(reinterpret_cast<std::uint8_t*>(bytes), length, U8_MAX_LENGTH, static_cast<UChar32>(c),
            error);
  if (!error) text.append(bytes, static_cast<std::size_t>(length));
}

bool IsOctal(char32_t c) {
  return c >= '0' && c <= '7';
}

// The character a backslash escape stands for; at is on the backslash and is
// left on the escape's last character.
char32_t Escaped(const std::vector<char32_t>& chars, std::size_t& at) {
  if (at + 1 >= chars.size()) return '\\';
  const char32_t next = chars[++at];
  if (IsOctal(next)) {
    char32_t value = next - '0';
    for (int digits = 1; digits < 3 && at + 1 < chars.size() && IsOctal(chars[at + 1]); ++digits) {
      const char32_t longer = value * 8 + (chars[at + 1] - '0');
      if (longer > 0377) break;
      value = longer;
      ++at;
    }
    return value;
  }
  switch (next) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return next;
  }
}

// One character of a set, an escape read whole; at is left on its last character.
char32_t CharacterAt(const std::vector<char32_t>& chars, std::size_t& at) {
  return chars[at] == '\\' ? Escaped(chars, at) : chars[at];
}

// The ASCII members of a class of the C locale, in code order; false for a
// name that is no class.
bool ClassMembers(const std::string& name, std::vector<char32_t>& members) {
  static const std::map<std::string, std::function<bool(char32_t)>> classes = {
      {"alnum", [](char32_t c) { return (c >= '0' && c <= '9') || (c | 0x20) - 'a' < 26u; }},
      {"alpha", [](char32_t c) { return (c | 0x20) - 'a' < 26u; }},
      {"blank", CharClass::IsSpaceOrTab},
      {"cntrl", [](char32_t c) { return c < 32 || c == 127; }},
      {"digit", [](char32_t c) { return c >= '0' && c <= '9'; }},
      {"graph", [](char32_t c) { return c > 32 && c < 127; }},
      {"lower", [](char32_t c) { return c >= 'a' && c <= 'z'; }},
      {"print", [](char32_t c) { return c >= 32 && c < 127; }},
      {"punct",
       [](char32_t c) {
         return c > 32 && c < 127 && !(c >= '0' && c <= '9') && (c | 0x20) - 'a' >= 26u;
       }},
      {"space", CharClass::IsAsciiWhiteSpace},
      {"upper", [](char32_t c) { return c >= 'A' && c <= 'Z'; }},
      {"xdigit", [](char32_t c) { return (c >= '0' && c <= '9') || (c | 0x20) - 'a' < 6u; }},
  };
  const auto found = classes.find(name);
  if (found == classes.end()) return false;
  for (char32_t c = 0; c < 128; ++c) {
    if (found->second(c)) members.push_back(c);
  }
  return true;
}

std::string Narrow(const std::vector<char32_t>& chars, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) Encode(chars[i], text);
  return text;
}

// The end of a bracket form "[x" ... closing (":]" or "=]"); npos when it has none.
std::size_t Closing(const std::vector<char32_t>& chars, std::size_t from, char32_t mark) {
  for (std::size_t i = from; i + 1 < chars.size(); ++i) {
    if (chars[i] == mark && chars[i + 1] == ']') return i;
  }
  return std::string::npos;
}

// The count of a repeat "[c*digits]": octal with a leading 0, else decimal; the
// closing bracket's position in end. False when no repeat starts at the bracket.
bool ReadRepeat(const std::vector<char32_t>& chars, std::size_t open, unsigned long& count,
                std::size_t& end) {
  if (open + 2 >= chars.size() || chars[open + 2] != '*') return false;
  std::size_t at = open + 3;
  const bool octal = at < chars.size() && chars[at] == '0';
  count = 0;
  for (; at < chars.size() && chars[at] >= '0' && chars[at] <= '9'; ++at) {
    count = count * (octal ? 8 : 10) + (chars[at] - '0');
    if (count > kMaxRepeat) count = kMaxRepeat;
  }
  if (at >= chars.size() || chars[at] != ']') return false;
  end = at;
  return true;
}
}  // namespace

CharacterTranslation::CharacterTranslation(const std::string& from, const std::string& to) {
  Set first, second;
  valid_ = Read(from, false, first) && Read(to, true, second) &&
           (!second.characters.empty() || second.fillAt != std::string::npos);
  if (!valid_) return;
  std::vector<char32_t>& target = second.characters;
  if (second.fillAt != std::string::npos) {
    const std::size_t missing =
        first.characters.size() > target.size() ? first.characters.size() - target.size() : 0;
    target.insert(target.begin() + std::ptrdiff_t(second.fillAt), missing, second.fill);
  }
  if (target.empty()) {
    valid_ = false;
    return;
  }
  for (std::size_t i = 0; i < first.characters.size(); ++i) {
    map_[first.characters[i]] = i < target.size() ? target[i] : target.back();
  }
}

bool CharacterTranslation::Read(const std::string& text, bool second, Set& set) {
  const std::vector<char32_t> chars = Decode(text);
  for (std::size_t at = 0; at < chars.size(); ++at) {
    if (chars[at] == '[' && at + 1 < chars.size()) {
      if (chars[at + 1] == ':') {
        const std::size_t close = Closing(chars, at + 2, ':');
        if (close != std::string::npos) {
          const std::string name = Narrow(chars, at + 2, close);
          if (second && name != "upper" && name != "lower") return false;
          if (!ClassMembers(name, set.characters)) return false;
          at = close + 1;
          continue;
        }
      } else if (chars[at + 1] == '=' && at + 4 < chars.size() && chars[at + 3] == '=' &&
                 chars[at + 4] == ']') {
        set.characters.push_back(chars[at + 2]);
        at += 4;
        continue;
      } else {
        unsigned long count = 0;
        std::size_t end = 0;
        if (ReadRepeat(chars, at, count, end)) {
          if (!second) return false;
          if (count == 0) {
            if (set.fillAt != std::string::npos) return false;
            set.fillAt = set.characters.size();
            set.fill = chars[at + 1];
          } else {
            set.characters.insert(set.characters.end(), count, chars[at + 1]);
          }
          at = end;
          continue;
        }
      }
    }
    const char32_t low = CharacterAt(chars, at);
    if (at + 2 < chars.size() && chars[at + 1] == '-') {
      at += 2;
      const char32_t high = CharacterAt(chars, at);
      if (high < low) return false;
      for (char32_t c = low; c <= high; ++c) set.characters.push_back(c);
      continue;
    }
    set.characters.push_back(low);
  }
  return true;
}

std::string CharacterTranslation::Apply(const std::string& text) const {
  if (!valid_) return {};
  std::string translated;
  translated.reserve(text.size());
  for (const char32_t c : Decode(text)) {
    const auto found = map_.find(c);
    Encode(found != map_.end() ? found->second : c, translated);
  }
  return translated;
}
