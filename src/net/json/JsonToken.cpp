/*
 * Holds one parsed JSON value and answers questions about it without throwing. A string keeps its
 * escapes as written; Value decodes them at each call, through Decoded and DecodeUnicode, into
 * UTF-8. A number is converted once, in the constructor, while a string's leading number is read
 * only when AsNumber asks. Lookups hand out copies, so an answer stays valid after the token it
 * came from is gone.
 */
#include "net/json/JsonToken.h"

#include <charconv>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighFirst = 0xD800;
constexpr char32_t kLowFirst = 0xDC00;
constexpr char32_t kLowLast = 0xDFFF;
constexpr std::size_t kHexDigits = 4;

// The ranges give one to four bytes; 0x20AC takes the third branch and becomes E2 82 AC.
// Surrogates must not get here: DecodeUnicode replaces the unpaired ones first.
void AppendUTF8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The four hexadecimal digits at `at` as a code unit; -1 when they are not.
long HexUnit(const std::string& text, std::size_t at) {
  if (at + kHexDigits > text.size()) return -1;
  unsigned value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + kHexDigits, value, 16);
  // from_chars stops quietly at the first character that is no digit, so the end is checked too:
  // "12G4" would otherwise pass as 0x12.
  if (error != std::errc() || end != first + kHexDigits) return -1;
  return static_cast<long>(value);
}

bool IsHigh(long unit) {
  return unit >= static_cast<long>(kHighFirst) && unit < static_cast<long>(kLowFirst);
}

bool IsLow(long unit) {
  return unit >= static_cast<long>(kLowFirst) && unit <= static_cast<long>(kLowLast);
}

// Decodes the \u escape whose digits start at `at`; answers how many bytes of
// digits (and of a following low surrogate's escape) it used, 0 when the
// escape is not one.
std::size_t DecodeUnicode(const std::string& text, std::size_t at, std::string& out) {
  const long unit = HexUnit(text, at);
  if (unit < 0) return 0;
  if (IsHigh(unit)) {
    const std::size_t next = at + kHexDigits;
    // HexUnit has found four digits, so `next` is at most the text's size and compare cannot
    // throw.
    const long low = text.compare(next, 2, "\\u") == 0 ? HexUnit(text, next + 2) : -1;
    if (IsLow(low)) {
      AppendUTF8(out, 0x10000 + ((static_cast<char32_t>(unit) - kHighFirst) << 10) +
                          (static_cast<char32_t>(low) - kLowFirst));
      return 2 * kHexDigits + 2;
    }
    // Only the high half's own digits are used up, so whatever follows is still decoded by itself.
    AppendUTF8(out, kReplacement);
    return kHexDigits;
  }
  AppendUTF8(out, IsLow(unit) ? kReplacement : static_cast<char32_t>(unit));
  return kHexDigits;
}

char Unescaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'b': return '\b';
    case 'f': return '\f';
    default: return c;
  }
}

std::string Decoded(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char escaped = text[++i];
    if (escaped == 'u') {
      const std::size_t used = DecodeUnicode(text, i + 1, out);
      if (used != 0) {
        i += used;
        continue;
      }
    }
    out += Unescaped(escaped);
  }
  return out;
}

JsonToken Error(const std::string& message) {
  return JsonToken(JsonToken::kError, message);
}

}  // namespace

// kTrue and kNull are also the words JsonParser::Word compares its input with, so their spelling
// decides what is accepted.
const std::string JsonToken::kNumber = "number";
const std::string JsonToken::kString = "string";
const std::string JsonToken::kObject = "object";
const std::string JsonToken::kArray = "array";
const std::string JsonToken::kFalse = "false";
const std::string JsonToken::kTrue = "true";
const std::string JsonToken::kNull = "null";
const std::string JsonToken::kError = "error";

JsonToken::JsonToken() : kind_(kError) {}

JsonToken::JsonToken(const std::string& kind, const std::string& value)
    : kind_(kind), value_(value) {
  if (kind_ == kNumber) number_ = LeadingNumber(value_);
}

double JsonToken::LeadingNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a minus sign but no plus.
  if (first != last && *first == '+') ++first;
  double number = 0;
  // Text after the number is ignored, "12abc" giving 12; a number out of range, like "1e999",
  // gives 0.
  if (std::from_chars(first, last, number).ec != std::errc()) return 0;
  return number;
}

std::string JsonToken::Value() const {
  return kind_ == kString ? Decoded(value_) : value_;
}

double JsonToken::AsNumber() const {
  return kind_ == kString ? LeadingNumber(value_) : number_;
}

std::string JsonToken::AsSet() const {
  if (!IsArray()) return {};
  std::string set;
  for (const JsonToken& element : elements_) {
    if (&element != &elements_.front()) set += ';';
    // A nested array or object adds only its own value, which from JsonParser is the kind's name:
    // [1,[2],"a"] gives "1;array;a".
    set += element.Value();
  }
  return set;
}

JsonToken JsonToken::operator[](int index) const {
  if (!IsArray()) return Error("not an array");
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) {
    return Error("array bounds error");
  }
  return elements_[static_cast<std::size_t>(index)];
}

JsonToken JsonToken::Get(const std::string& key) const {
  if (!IsObject()) return Error("not an object");
  // JsonParser stores names decoded, so the key is given without escapes.
  const auto found = members_.find(key);
  return found == members_.end() ? Error("no such field") : found->second;
}

JsonToken JsonToken::Get(const std::string& key, const std::string& fallback) const {
  if (!IsObject()) return Error("not an object");
  const auto found = members_.find(key);
  // The fallback becomes a string token, so Value decodes backslash escapes in it and AsNumber
  // reads its leading number. A member that is null is returned as null, not replaced.
  return found == members_.end() ? JsonToken(kString, fallback) : found->second;
}

bool JsonToken::Has(const std::string& key) const {
  return IsObject() && members_.count(key) != 0;
}
