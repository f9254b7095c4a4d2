/*
 * Holds one text in up to three forms: UTF-8 bytes, MacRoman bytes and an ICU string of UTF-16
 * units. A flag for each byte form tells whether it is current; one that is not is converted from
 * the other when asked for. SystemString builds the ICU string from the UTF-8 and keeps it, and
 * indexing, cutting, editing and comparing work on it. Bytes that are not valid UTF-8 have no ICU
 * string, and each method settles what it answers then. Edits replace the ICU string and bring the
 * byte forms into line through AdoptEdited.
 */
#include "foundation/text/UnicodeString.h"

#include <unicode/locid.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>

#include "foundation/text/Unicoder.h"

namespace {

// The system string of UTF-8 bytes; null when they are not valid UTF-8.
std::unique_ptr<icu::UnicodeString> SystemStringFromUTF8(const std::string& utf8) {
  auto system = std::make_unique<icu::UnicodeString>();
  if (utf8.empty()) return system;
  // ICU counts lengths in 32 bits, so a longer text could not be described to it.
  if (utf8.size() > size_t(INT32_MAX)) return nullptr;
  // A UTF-8 text never has more UTF-16 code units than bytes.
  const int32_t capacity = int32_t(utf8.size());
  char16_t* buffer = system->getBuffer(capacity);
  if (buffer == nullptr) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(buffer, capacity, &length, utf8.data(), capacity, &status);
  // An opened buffer must be released on failure too, before the string can be used or destroyed
  // properly.
  system->releaseBuffer(U_SUCCESS(status) ? length : 0);
  if (U_FAILURE(status)) return nullptr;
  return system;
}

void ReplaceUnpairedSurrogates(icu::UnicodeString& text) {
  for (int32_t i = 0; i < text.length(); ++i) {
    char16_t unit = text.charAt(i);
    if (!U16_IS_SURROGATE(unit)) continue;
    // A lead unit followed by a trail unit is a proper pair, and both are passed over.
    if (U16_IS_LEAD(unit) && i + 1 < text.length() && U16_IS_TRAIL(text.charAt(i + 1))) {
      ++i;
      continue;
    }
    // A lone surrogate has no UTF-8 form, so the replacement character takes its place; the length
    // stays the same.
    text.setCharAt(i, 0xFFFD);
  }
}

// The offset moved back to the start of the surrogate pair it would split.
int32_t CharacterStart(const icu::UnicodeString& text, int32_t offset) {
  // With a pair at units 1 and 2, offset 2 moves back to 1. The end of the text is no unit and
  // stays as it is.
  return offset < text.length() ? text.getChar32Start(offset) : offset;
}

bool IsRemovedControl(char16_t unit) {
  // Tab, line feed and carriage return stay, as does everything from 0x20 up.
  return unit < 0x20 && unit != 0x09 && unit != 0x0A && unit != 0x0D;
}

void AppendJSONEscape(std::string& json, unsigned char byte) {
  switch (byte) {
    case '"':
      json += "\\\"";
      break;
    case '\\':
      json += "\\\\";
      break;
    case '/':
      json += "\\/";
      break;
    case '\b':
      json += "\\b";
      break;
    case '\f':
      json += "\\f";
      break;
    case '\n':
      json += "\\n";
      break;
    case '\r':
      json += "\\r";
      break;
    case '\t':
      json += "\\t";
      break;
    default:
      if (byte < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", byte);
        json += escape;
      } else {
        // Bytes from 0x80 up pass unchanged, so multi-byte characters stay whole.
        json += char(byte);
      }
  }
}

}  // namespace

UnicodeString::UnicodeString() = default;

// Just one byte form is filled and marked current; the bytes are not checked here.
UnicodeString::UnicodeString(const std::string& bytes, bool isUTF8)
    : utf8Current_(isUTF8),
      macRomanCurrent_(!isUTF8),
      utf8_(isUTF8 ? bytes : std::string()),
      macRoman_(isUTF8 ? std::string() : bytes) {}

UnicodeString::UnicodeString(icu::UnicodeString system) {
  if (system.isBogus()) return;
  // Done before the UTF-8 is made, so that both forms hold the same text.
  ReplaceUnpairedSurrogates(system);
  system_ = std::make_unique<icu::UnicodeString>(std::move(system));
  utf8Current_ = false;
  UTF8FromSystemString();
}

// Positions count UTF-16 units and the last is left out. A range that runs backwards gives a
// negative count, which substr turns into an empty text.
UnicodeString::UnicodeString(const iterator& first, const iterator& last)
    : UnicodeString(first.Text().substr(long(first.Position()),
                                        long(last.Position()) - long(first.Position()))) {}

// The ICU string is not copied; the copy builds its own when first needed.
UnicodeString::UnicodeString(const UnicodeString& other)
    : utf8Current_(other.utf8Current_),
      macRomanCurrent_(other.macRomanCurrent_),
      utf8_(other.utf8_),
      macRoman_(other.macRoman_) {}

UnicodeString& UnicodeString::operator=(const UnicodeString& other) {
  if (this == &other) return *this;
  // The kept ICU string and the note that there is none both belong to the old text.
  system_.reset();
  noSystemString_ = false;
  utf8Current_ = other.utf8Current_;
  macRomanCurrent_ = other.macRomanCurrent_;
  utf8_ = other.utf8_;
  macRoman_ = other.macRoman_;
  return *this;
}

UnicodeString::~UnicodeString() = default;

UnicodeString UnicodeString::FromUTF16(const std::string& bytes) {
  // This converter takes the byte order from a leading byte order mark, whereas FromUTF16LE has it
  // fixed.
  return UnicodeString(icu::UnicodeString(bytes.data(), int32_t(bytes.size()), "UTF-16"));
}

UnicodeString UnicodeString::FromUTF16LE(const std::string& bytes) {
  return UnicodeString(icu::UnicodeString(bytes.data(), int32_t(bytes.size()), "UTF-16LE"));
}

Unicoder& UnicodeString::translator() {
  // One converter serves all values and is built at the first call.
  static Unicoder converter(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  return converter;
}

bool UnicodeString::empty() const {
  // Asks the form that is current, so nothing is converted.
  return utf8Current_ ? utf8_.empty() : macRoman_.empty();
}

long UnicodeString::size() const {
  const icu::UnicodeString* system = SystemString();
  // Counts UTF-16 units, so a character beyond U+FFFF counts as 2. Text without an ICU string has
  // size 0 although empty() may be false.
  return system == nullptr ? 0 : system->length();
}

long UnicodeString::length() const {
  return size();
}

char16_t UnicodeString::at(long index) const {
  const icu::UnicodeString* system = SystemString();
  // Zero stands for a position outside the text, so it cannot be told from a zero unit within it.
  if (system == nullptr || index < 0 || index >= system->length()) return 0;
  return system->charAt(int32_t(index));
}

UnicodeString UnicodeString::substr(long start) const {
  const long length = size();
  start = std::clamp(start, 0L, length);
  return substr(start, length - start);
}

UnicodeString UnicodeString::substr(long start, long count) const {
  const icu::UnicodeString* system = SystemString();
  if (system == nullptr) return UnicodeString();
  const long length = system->length();
  start = std::clamp(start, 0L, length);
  count = std::clamp(count, 0L, length - start);
  // Both ends move back to a character's start, so neighbouring cuts neither lose nor repeat a
  // pair. With a pair at units 1 and 2, substr(0, 2) stops before it and substr(2, 1) takes it
  // whole.
  const int32_t from = CharacterStart(*system, int32_t(start));
  const int32_t to = CharacterStart(*system, int32_t(start + count));
  return UnicodeString(icu::UnicodeString(*system, from, to - from));
}

// Changes this value itself and returns a copy of it.
UnicodeString UnicodeString::RemoveControlCharacters() {
  const icu::UnicodeString* system = SystemString();
  if (system == nullptr) return *this;
  icu::UnicodeString edited;
  for (int32_t i = 0; i < system->length(); ++i) {
    if (!IsRemovedControl(system->charAt(i))) edited.append(system->charAt(i));
  }
  // Units are only dropped, so an equal length means that nothing changed and the forms already
  // made can stay.
  if (edited.length() != system->length()) AdoptEdited(std::move(edited));
  return *this;
}

UnicodeString UnicodeString::EscapeSlashes() {
  const icu::UnicodeString* system = SystemString();
  if (system == nullptr) return *this;
  icu::UnicodeString edited;
  for (int32_t i = 0; i < system->length(); ++i) {
    // A slash that is already escaped gets another backslash, so a second call changes the text
    // again.
    if (system->charAt(i) == u'/') edited.append(u'\\');
    edited.append(system->charAt(i));
  }
  if (edited.length() != system->length()) AdoptEdited(std::move(edited));
  return *this;
}

UnicodeString UnicodeString::Lowercase() const {
  // ASCII text is mapped byte by byte, without building an ICU string; other text follows the
  // rules of the default locale.
  if (MapsCaseAsAscii()) return UnicodeString(AsciiCaseMapped(utf8_, 'A', 'a'), true);
  const icu::UnicodeString* system = SystemString();
  if (system == nullptr) return *this;
  icu::UnicodeString mapped(*system);
  mapped.toLower(icu::Locale::getDefault());
  return UnicodeString(std::move(mapped));
}

UnicodeString UnicodeString::Uppercase() const {
  if (MapsCaseAsAscii()) return UnicodeString(AsciiCaseMapped(utf8_, 'a', 'A'), true);
  const icu::UnicodeString* system = SystemString();
  if (system == nullptr) return *this;
  icu::UnicodeString mapped(*system);
  mapped.toUpper(icu::Locale::getDefault());
  return UnicodeString(std::move(mapped));
}

bool UnicodeString::MapsCaseAsAscii() const {
  // Text held only as MacRoman takes the longer way, since its UTF-8 bytes are not there to look
  // at.
  return utf8Current_ && MapsCaseAsAscii(utf8_);
}

bool UnicodeString::MapsCaseAsAscii(std::string_view utf8) {
  if (!std::all_of(utf8.begin(), utf8.end(),
                   [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return false;
  }
  // Turkish and Azerbaijani give i and I partners of their own.
  const std::string_view language = icu::Locale::getDefault().getLanguage();
  return language != "tr" && language != "az";
}

std::string UnicodeString::Lowercased(const std::string& utf8) {
  if (MapsCaseAsAscii(utf8)) return AsciiCaseMapped(utf8, 'A', 'a');
  return UnicodeString(utf8, true).Lowercase().UTF8();
}

std::string UnicodeString::Uppercased(const std::string& utf8) {
  if (MapsCaseAsAscii(utf8)) return AsciiCaseMapped(utf8, 'a', 'A');
  return UnicodeString(utf8, true).Uppercase().UTF8();
}

std::string UnicodeString::AsciiCaseMapped(const std::string& ascii, char from, char to) {
  std::string mapped = ascii;
  for (char& c : mapped) {
    // Shifts by the distance between the alphabets: from 'A' to 'a', "C" becomes "c", and bytes
    // outside the 26 letters stay.
    if (c >= from && c <= from + ('z' - 'a')) c = char(c - from + to);
  }
  return mapped;
}

std::string UnicodeString::UTF8() const {
  if (!utf8Current_) {
    // Converted once and kept, even though the method is const; later calls return the kept bytes.
    utf8_ = translator().ToUnicode(macRoman_);
    utf8Current_ = true;
  }
  return utf8_;
}

std::string UnicodeString::MacRoman() const {
  if (!macRomanCurrent_) {
    macRoman_ = translator().FromUnicode(utf8_);
    macRomanCurrent_ = true;
  }
  return macRoman_;
}

std::unique_ptr<icu::UnicodeString> UnicodeString::CreateSystemString() const {
  // Makes a new string for the caller to own, apart from the one SystemString keeps.
  return SystemStringFromUTF8(UTF8());
}

const icu::UnicodeString* UnicodeString::SystemString() const {
  if (system_ == nullptr && !noSystemString_) {
    system_ = SystemStringFromUTF8(UTF8());
    // Remembers a failure, so that invalid bytes are not converted again at each call.
    noSystemString_ = system_ == nullptr;
  }
  return system_.get();
}

void UnicodeString::clear() {
  system_.reset();
  noSystemString_ = false;
  utf8_.clear();
  macRoman_.clear();
  // Empty text is the same in both byte forms, so both count as current.
  utf8Current_ = true;
  macRomanCurrent_ = true;
}

bool UnicodeString::Less(const UnicodeString& other) const {
  return Compare(other, false) < 0;
}

bool UnicodeString::LessCaseInsensitive(const UnicodeString& other) const {
  return Compare(other, true) < 0;
}

bool UnicodeString::EqualCaseInsensitive(const UnicodeString& other) const {
  // Text without an ICU string equals nothing here, not even itself, although Compare gives 0 for
  // the same bytes.
  return SystemString() != nullptr && other.SystemString() != nullptr && Compare(other, true) == 0;
}

std::string UnicodeString::ToJSON() const {
  const std::string utf8 = UTF8();
  std::string json;
  json.reserve(utf8.size());
  // Escapes the content only; the surrounding quotes are left to the caller.
  for (unsigned char byte : utf8) AppendJSONEscape(json, byte);
  return json;
}

void UnicodeString::UTF8FromSystemString() {
  if (system_ == nullptr) return;
  utf8_.clear();
  system_->toUTF8String(utf8_);
  utf8Current_ = true;
}

void UnicodeString::AdoptEdited(icu::UnicodeString edited) {
  system_ = std::make_unique<icu::UnicodeString>(std::move(edited));
  utf8Current_ = false;
  // The MacRoman bytes are now stale and are made again on demand, while the UTF-8 is rewritten at
  // once.
  macRomanCurrent_ = false;
  UTF8FromSystemString();
}

// Values without a system string order before all others, among themselves by bytes,
// so that the order stays strict and weak.
int UnicodeString::Compare(const UnicodeString& other, bool ignoreCase) const {
  const icu::UnicodeString* mine = SystemString();
  const icu::UnicodeString* theirs = other.SystemString();
  if (mine == nullptr || theirs == nullptr) {
    if (mine != nullptr) return 1;
    if (theirs != nullptr) return -1;
    return UTF8().compare(other.UTF8());
  }
  // Code point order places characters beyond U+FFFF last, although their surrogate units are
  // smaller than units such as 0xFF5E.
  const uint32_t options = U_COMPARE_CODE_POINT_ORDER | (ignoreCase ? U_COMPARE_IGNORE_CASE : 0);
  UErrorCode status = U_ZERO_ERROR;
  // Canonically equivalent texts compare equal: a precomposed accented letter matches the letter
  // followed by its combining accent.
  return unorm_compare(mine->getBuffer(), mine->length(), theirs->getBuffer(), theirs->length(),
                       options, &status);
}
