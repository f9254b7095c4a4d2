// Throws arbitrary bytes at UnicodeString, Unicoder and PString and checks what must
// hold for any text: no crash, cuts that rejoin, escapes that leave no raw control
// bytes, a strict order, Mac OS Roman that round-trips.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/text/PString.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/text/Unicoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void FuzzCharacters(const UnicodeString& text, long cut) {
  const long size = text.size();
  // The cap of 64 bounds the time spent on long text. The call after the loop asks for the index
  // one past the last character, which must not crash either.
  for (long i = 0; i < std::min(size, 64L); ++i) text.at(i);
  text.at(size);
  const std::string head = text.substr(0, cut).UTF8();
  const std::string tail = text.substr(cut).UTF8();
  // A null SystemString marks text that could not be read as its encoding, so only text that has
  // one is held to rejoin.
  if (text.SystemString() != nullptr) Check(head + tail == text.UTF8());
  // A negative start must be survived too; with a cut of 5 this asks for five characters from -5.
  text.substr(-cut, cut);
  text.Lowercase().UTF8();
  text.Uppercase().UTF8();
  UnicodeString(text.begin(), text.end());
}

void FuzzJSON(const UnicodeString& text) {
  const std::string json = text.ToJSON();
  // A backslash takes the next byte with it, so an escaped quote is stepped over while a bare one
  // aborts. In a\"b the backslash at index 1 moves i to 2, and the loop goes on at 3. ToJSON must
  // therefore not add enclosing quotes.
  for (std::size_t i = 0; i < json.size(); ++i) {
    Check(static_cast<unsigned char>(json[i]) >= 0x20);
    if (json[i] == '\\')
      ++i;
    else
      Check(json[i] != '"');
  }
}

// Sorting needs these rules: no two strings may each come before the other, none comes before
// itself, and strings that are equal without regard to case have no order between them in the
// comparison that ignores case.
void FuzzOrder(const UnicodeString& a, const UnicodeString& b) {
  Check(!(a.Less(b) && b.Less(a)));
  Check(!(a.LessCaseInsensitive(b) && b.LessCaseInsensitive(a)));
  Check(!a.Less(a));
  if (a.EqualCaseInsensitive(b)) Check(!a.LessCaseInsensitive(b) && !b.LessCaseInsensitive(a));
  if (a.SystemString() != nullptr) Check(a.EqualCaseInsensitive(a));
}

void FuzzEdits(const std::string& bytes) {
  UnicodeString text(bytes, true);
  text.RemoveControlCharacters();
  text.EscapeSlashes();
  text.MacRoman();
  // Any bytes must give a usable string here, including an odd count that leaves half a code unit
  // over.
  UnicodeString fromUTF16 = UnicodeString::FromUTF16(bytes);
  Check(fromUTF16.SystemString() != nullptr);
  Check(UnicodeString(fromUTF16.UTF8(), true).SystemString() != nullptr);
  Check(UnicodeString::FromUTF16LE(bytes).SystemString() != nullptr);
}

void FuzzConverters(const std::string& bytes) {
  Unicoder roman(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  const std::string utf8 = roman.ToUnicode(bytes);
  Check(UnicodeString(utf8, true).SystemString() != nullptr);
  // Bytes that look like UTF-16 are exempt from the round trip; all others must come back from
  // UTF-8 exactly.
  if (!roman.SeemsToBeUTF16(bytes)) Check(roman.FromUnicode(utf8) == bytes);
  roman.FromUnicode(bytes);
  Unicoder latin1(Unicoder::kUnicode16BitFormat, Unicoder::kTextEncodingISOLatin1);
  latin1.FromUnicode(bytes);
  latin1.ToUnicode(bytes);
  // Every Mac OS Roman byte is one UTF-16 code unit.
  if (!roman.SeemsToBeUTF16(bytes)) Check(UnicodeString(bytes, false).size() == long(bytes.size()));
}

// The limit may be negative, zero or larger than the text, and the size must stay within kMaxSize
// for each.
void FuzzPString(const std::string& bytes, int limit) {
  PString text(bytes, limit);
  Check(text.size() <= PString::kMaxSize);
  // When the whole input is valid UTF-8, the shortened string must be too, so the cut may not
  // split a multibyte character.
  if (UnicodeString(bytes, true).SystemString() != nullptr) {
    // A Pascal string starts with its length byte, so the characters begin one byte in.
    const std::string kept(reinterpret_cast<const char*>(text.p_str()) + 1, text.size());
    Check(UnicodeString(kept, true).SystemString() != nullptr);
  }
  text.RemoveSpecialMenuCharacters();
  // The extra byte makes room for the length in front of kMaxSize characters.
  unsigned char destination[PString::kMaxSize + 1];
  text.CopyTo(destination, limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets both the cut, 0 to 31, and the PString limit, -8 to 247. A first byte of
  // 40 gives a cut of 8 and a limit of 32; a 3 gives a limit of -5.
  const long cut = long(data[0] % 32);
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t half = bytes.size() / 2;
  const UnicodeString whole(bytes, true);
  FuzzCharacters(whole, cut);
  FuzzJSON(whole);
  FuzzOrder(UnicodeString(bytes.substr(0, half), true), UnicodeString(bytes.substr(half), true));
  // The same bytes are read once as UTF-8 and once as Mac OS Roman, so this pair can differ in
  // length or have an unreadable side.
  FuzzOrder(whole, UnicodeString(bytes, false));
  FuzzEdits(bytes);
  FuzzConverters(bytes);
  FuzzPString(bytes, int(data[0]) - 8);
  return 0;
}
