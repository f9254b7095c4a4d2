#include "export/html/HTMLMarkup.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/text/UTF8.h"

namespace {
constexpr long kReplacementCharacter = 0xFFFD;

// Written as itself whatever the filter's switches, and no tag begins or ends at it.
bool IsPlain(char c) {
  return static_cast<unsigned char>(c) < 127 && c != '<' && c != '>' && c != '&';
}

// Some byte of the word is zero.
constexpr std::uint64_t HasZeroByte(std::uint64_t word) {
  return (word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL;
}

// Some byte of the word is not plain.
constexpr bool HasMarkup(std::uint64_t word) {
  constexpr std::uint64_t kEach = 0x0101010101010101ULL;
  return ((word & 0x8080808080808080ULL) | HasZeroByte(word ^ (kEach * 127)) |
          HasZeroByte(word ^ (kEach * '<')) | HasZeroByte(word ^ (kEach * '>')) |
          HasZeroByte(word ^ (kEach * '&'))) != 0;
}

// Where the run of plain bytes from `at` ends: most of what the filter sees is
// plain, so several bytes are looked at together.
std::size_t PlainRunEnd(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
  // Sixteen at a time where the processor compares that many at once.
  const __m128i del = _mm_set1_epi8(127);
  const __m128i less = _mm_set1_epi8('<');
  const __m128i greater = _mm_set1_epi8('>');
  const __m128i ampersand = _mm_set1_epi8('&');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    const __m128i marked = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, del), _mm_cmpeq_epi8(bytes, less)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, greater), _mm_cmpeq_epi8(bytes, ampersand)));
    // The high bit of each byte: set for a marked byte and for any at or above 128.
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(marked, bytes)));
    if (mask != 0) return at + static_cast<std::size_t>(std::countr_zero(mask));
  }
#endif
  for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if (HasMarkup(word)) break;
  }
  while (at < text.size() && IsPlain(text[at])) ++at;
  return at;
}

bool IsEntityCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// AsEntity, appending to a text.
void AppendEntity(std::string& out, long character) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (character <= 126) {
    out += static_cast<char>(character);
    return;
  }
  char digits[8];
  int count = 0;
  for (unsigned long rest = static_cast<unsigned long>(character); rest != 0; rest >>= 4) {
    digits[count++] = kHex[rest & 0x0F];
  }
  out += "&#x";
  while (count > 0) out += digits[--count];
  out += ';';
}

// The text with every `c` written as `entity`; the runs between are copied whole.
std::string Replaced(std::string_view text, char c, std::string_view entity) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find(c, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    out.append(entity);
    at = found + 1;
  }
}
}  // namespace

HTMLMarkup::TagState::TagState(std::string opening, std::string closing)
    : opening_(std::move(opening)), closing_(std::move(closing)) {}

bool HTMLMarkup::TagState::Begins(std::string_view text, std::size_t offset,
                                  const std::string& pattern) {
  // Most characters begin no tag: look no further than the first.
  if (!pattern.empty() && text[offset] != pattern.front()) return false;
  return text.substr(offset, pattern.size()) ==
         std::string_view(pattern).substr(0, text.size() - offset);
}

void HTMLMarkup::TagState::Advance(std::string_view text, std::size_t offset) {
  const char c = text[offset];
  switch (state_) {
    case kOutside:
      if (Begins(text, offset, opening_)) state_ = kOpening;
      break;
    case kOpening:
      if (c == '>') state_ = kOpened;
      break;
    case kOpened:
      // An empty element closes at once: its closing tag must not be quoted.
      state_ = Begins(text, offset, closing_) ? kClosing : kContent;
      break;
    case kContent:
      if (Begins(text, offset, closing_)) state_ = kClosing;
      break;
    case kClosing:
      if (c == '>') state_ = kOutside;
      break;
  }
}

std::string HTMLMarkup::EntityFilter(std::string_view text, bool keepAmpersands, bool quoteMarkup) {
  std::string out;
  AppendEntityFiltered(out, text, keepAmpersands, quoteMarkup);
  return out;
}

void HTMLMarkup::AppendEntityFiltered(std::string& out, std::string_view text, bool keepAmpersands,
                                      bool quoteMarkup) {
  // Room for the text as it is, so that a value is not copied as it grows.
  out.reserve(out.size() + text.size());
  TagState code("<code", "</code");
  for (std::size_t at = 0; at < text.size();) {
    if (code.WaitsForMarkup()) {
      const std::size_t runStart = at;
      at = PlainRunEnd(text, at);
      out.append(text.substr(runStart, at - runStart));
      if (at == text.size()) break;
    }
    code.Advance(text, at);
    const UTF8::Character character = UTF8::At(text, at);
    const char c = text[at];
    if (c == '<' || c == '>') {
      if (quoteMarkup || code.InContent()) {
        out += c == '<' ? "&lt;" : "&gt;";
      } else {
        out += c;
      }
    } else if (c == '&') {
      out += keepAmpersands || IsEntity(text.substr(at + 1)) ? "&" : "&amp;";
    } else {
      AppendEntity(out, character.IsWellFormed() ? character.codePoint : kReplacementCharacter);
    }
    at += character.length;
  }
}

std::string HTMLMarkup::EncodeQuotes(std::string_view text) {
  return Replaced(text, '"', "&quot;");
}

std::string HTMLMarkup::EncodeAmpersands(std::string_view text) {
  return Replaced(text, '&', "&amp;");
}

void HTMLMarkup::AsEntity(std::ostream& out, long character) {
  std::string written;
  AppendEntity(written, character);
  out << written;
}

bool HTMLMarkup::WrittenAsItIs(std::string_view text) {
  return PlainRunEnd(text, 0) == text.size();
}

bool HTMLMarkup::IsEntity(std::string_view afterAmpersand) {
  std::size_t at = 0;
  while (at < afterAmpersand.size() && IsEntityCharacter(afterAmpersand[at])) ++at;
  return at < afterAmpersand.size() && afterAmpersand[at] == ';';
}
