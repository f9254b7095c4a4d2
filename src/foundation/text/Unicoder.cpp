/*
 * Turns text between Unicode and an 8-bit encoding by going through ICU's UTF-16 string in both
 * directions. The constructor opens one converter per direction, and each conversion call sizes
 * its output with a first ICU pass and fills it with a second. ToUnicode first looks for UTF-16
 * input and hands such text to a detour built from two temporary converters of this same class.
 */
#include "foundation/text/Unicoder.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

const char* EncodingName(int encoding) {
  switch (encoding) {
    case Unicoder::kTextEncodingMacRoman:
      return "macintosh";
    case Unicoder::kTextEncodingISOLatin1:
      return "ISO-8859-1";
    default:
      return nullptr;
  }
}

bool IsKnownFormat(int format) {
  return format == Unicoder::kUnicode16BitFormat || format == Unicoder::kUnicodeUTF8Format;
}

icu::UnicodeString DecodeUnicode(const std::string& text, int format) {
  if (format == Unicoder::kUnicodeUTF8Format) return icu::UnicodeString::fromUTF8(text);
  return icu::UnicodeString(text.data(), int32_t(text.size()), "UTF-16");
}

// UTF-16 goes out high byte first, so U+2019 becomes the bytes 20 19. DecodeUnicode reads that
// order back when there is no byte-order mark.
std::string EncodeUnicode(const icu::UnicodeString& text, int format) {
  std::string bytes;
  if (format == Unicoder::kUnicodeUTF8Format) return text.toUTF8String(bytes);
  bytes.reserve(size_t(text.length()) * 2);
  for (int32_t i = 0; i < text.length(); ++i) {
    char16_t unit = text.charAt(i);
    bytes.push_back(char(unit >> 8));
    bytes.push_back(char(unit & 0xFF));
  }
  return bytes;
}

}  // namespace

void Unicoder::ConverterCloser::operator()(UConverter* converter) const {
  ucnv_close(converter);
}

Unicoder::Converter Unicoder::OpenConverter(int encoding) {
  const char* name = EncodingName(encoding);
  if (name == nullptr) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) return nullptr;
  // Lets ICU use its approximate mappings before it resorts to the substitution character.
  ucnv_setFallback(converter.get(), true);
  return converter;
}

Unicoder::Unicoder(int format, int encoding) : format_(format) {
  // An unknown format leaves both converters null, and FromUnicode then gives empty text.
  if (!IsKnownFormat(format)) return;
  fromUnicode_ = OpenConverter(encoding);
  toUnicode_ = OpenConverter(encoding);
}

Unicoder::~Unicoder() {
  CleanupFromUnicode();
  CleanupToUnicode();
}

// The converter is not reopened, so FromUnicode gives empty text from here on.
void Unicoder::CleanupFromUnicode() {
  fromUnicode_.reset();
}

void Unicoder::CleanupToUnicode() {
  toUnicode_.reset();
}

bool Unicoder::SeemsToBeUTF16(const std::string& text) const {
  // Four ASCII letters in UTF-16 already reach the limit; three hold just three zero bytes and are
  // read in the 8-bit encoding.
  return std::count(text.begin(), text.end(), '\0') >= 4;
}

std::string Unicoder::FromUnicode(const std::string& text) {
  if (text.empty() || !fromUnicode_) return {};
  icu::UnicodeString unicode = DecodeUnicode(text, format_);
  UErrorCode status = U_ZERO_ERROR;
  // With no buffer ICU returns the length needed and reports an overflow, so the status must be
  // reset before the second call. That call has no room for a terminator, which ICU reports as a
  // warning and not as a failure.
  int32_t needed = ucnv_fromUChars(fromUnicode_.get(), nullptr, 0, unicode.getBuffer(),
                                   unicode.length(), &status);
  std::string result(size_t(needed), '\0');
  status = U_ZERO_ERROR;
  ucnv_fromUChars(fromUnicode_.get(), result.data(), needed, unicode.getBuffer(), unicode.length(),
                  &status);
  return U_FAILURE(status) ? std::string() : result;
}

std::string Unicoder::ToUnicode(const std::string& text) {
  if (text.empty()) return text;
  // This test comes before the converter check, so UTF-16 text is converted even when toUnicode_
  // is null.
  if (SeemsToBeUTF16(text)) return FromUTF16Detour(text);
  if (!toUnicode_) return {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t needed =
      ucnv_toUChars(toUnicode_.get(), nullptr, 0, text.data(), int32_t(text.size()), &status);
  std::u16string units(size_t(needed), u'\0');
  status = U_ZERO_ERROR;
  ucnv_toUChars(toUnicode_.get(), units.data(), needed, text.data(), int32_t(text.size()), &status);
  if (U_FAILURE(status)) return {};
  return EncodeUnicode(icu::UnicodeString(units.data(), needed), format_);
}

// Text with many zero bytes is taken for UTF-16: its characters go down to ISO
// Latin-1 and come back up read as Mac OS Roman, always as UTF-8.
std::string Unicoder::FromUTF16Detour(const std::string& text) const {
  Unicoder toLatin1(kUnicode16BitFormat, kTextEncodingISOLatin1);
  Unicoder toUTF8(kUnicodeUTF8Format, kTextEncodingMacRoman);
  // The inner ToUnicode tests for zero bytes again, but on Latin-1 text at most half as long, so
  // repeated detours come to an end.
  return toUTF8.ToUnicode(toLatin1.FromUnicode(text));
}
