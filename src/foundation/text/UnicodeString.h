// The common text value of the program. It holds one text in up to three forms side
// by side: UTF-8 bytes, Mac OS Roman bytes and the system string (ICU's UTF-16
// icu::UnicodeString). A form is made from another when first asked for and then
// kept. Character counts, indexes, substrings, case mapping and comparisons work on
// UTF-16 code units; byte work (JSON escaping, storing) works on the UTF-8 form.
// Bytes that are not valid UTF-8 have no system string: they count as no characters.
#pragma once

#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>

class Unicoder;

class UnicodeString {
 public:
  // Walks the UTF-16 code units of a value that outlives it.
  class iterator {
   public:
    iterator(const UnicodeString& text, unsigned long position)
        : text_(&text), position_(position) {}
    char16_t operator*() const { return text_->at(long(position_)); }
    iterator& operator++() {
      ++position_;
      return *this;
    }
    bool operator==(const iterator& other) const { return position_ == other.position_; }
    unsigned long Position() const { return position_; }
    const UnicodeString& Text() const { return *text_; }

   private:
    const UnicodeString* text_;
    unsigned long position_;
  };

  UnicodeString();
  // The bytes become the UTF-8 form when isUTF8 holds, else the Mac OS Roman form.
  UnicodeString(const std::string& bytes, bool isUTF8);
  // Adopts a system string; a bogus one gives an empty value. Unpaired surrogates
  // become U+FFFD so that the UTF-8 form can always be made.
  explicit UnicodeString(icu::UnicodeString system);
  // The text from first's position up to (not including) last's position.
  UnicodeString(const iterator& first, const iterator& last);
  // Copies share no system string: the copy makes its own when asked.
  UnicodeString(const UnicodeString& other);
  UnicodeString& operator=(const UnicodeString& other);
  UnicodeString(UnicodeString&& other) noexcept = default;
  UnicodeString& operator=(UnicodeString&& other) noexcept = default;
  virtual ~UnicodeString();

  // Bytes read as UTF-16: a leading byte-order mark decides the order, else big-endian.
  static UnicodeString FromUTF16(const std::string& bytes);
  static UnicodeString FromUTF16LE(const std::string& bytes);
  // The one UTF-8 <-> Mac OS Roman converter behind UTF8() and MacRoman().
  static Unicoder& translator();

  iterator begin() const { return iterator(*this, 0); }
  iterator end() const { return iterator(*this, (unsigned long)size()); }

  // True when the current byte form is empty; converts nothing.
  virtual bool empty() const;
  // UTF-16 code units; 0 without a system string.
  virtual long size() const;
  virtual long length() const;
  // The code unit at the index (kept below size() by the caller); 0 without a system string.
  virtual char16_t at(long index) const;
  virtual UnicodeString substr(long start) const;
  // Start limited to 0 ... length(), count to what remains; a cut that would split a
  // surrogate pair moves back to the pair's start.
  virtual UnicodeString substr(long start, long count) const;
  // Removes code units below 0x20 except tab, line feed and carriage return, in place.
  virtual UnicodeString RemoveControlCharacters();
  // Puts a backslash before every slash, in place.
  virtual UnicodeString EscapeSlashes();
  // Case mapping under ICU's default locale; a value without a system string is copied.
  virtual UnicodeString Lowercase() const;
  virtual UnicodeString Uppercase() const;
  // The UTF-8 text as Lowercase and Uppercase give it, without a value made
  // for ASCII text whose cases map byte by byte.
  static std::string Lowercased(const std::string& utf8);
  static std::string Uppercased(const std::string& utf8);
  virtual std::string UTF8() const;
  virtual std::string MacRoman() const;
  // A new system string owned by the caller; null when the UTF-8 form is not valid.
  virtual std::unique_ptr<icu::UnicodeString> CreateSystemString() const;
  // The value's own system string, made when first asked for; null when the UTF-8
  // form is not valid.
  virtual const icu::UnicodeString* SystemString() const;
  virtual void clear();
  // Code point order with canonically equivalent sequences equal. Values without a
  // system string sort first, among themselves by their UTF-8 bytes.
  virtual bool Less(const UnicodeString& other) const;
  virtual bool LessCaseInsensitive(const UnicodeString& other) const;
  // False when either value has no system string.
  virtual bool EqualCaseInsensitive(const UnicodeString& other) const;
  // The UTF-8 form with JSON string escapes, without surrounding quotes.
  virtual std::string ToJSON() const;

 private:
  // Case mapping may work on the bytes: UTF-8 text that is all ASCII, in a
  // language whose cases pair ASCII letters with ASCII letters.
  bool MapsCaseAsAscii() const;
  static bool MapsCaseAsAscii(std::string_view utf8);
  // Each letter from `from` to its 26th moved to the same place from `to`.
  static std::string AsciiCaseMapped(const std::string& ascii, char from, char to);
  void UTF8FromSystemString();
  void AdoptEdited(icu::UnicodeString edited);
  int Compare(const UnicodeString& other, bool ignoreCase) const;

  mutable bool utf8Current_ = true;
  mutable bool macRomanCurrent_ = false;
  mutable std::string utf8_;
  mutable std::string macRoman_;
  mutable std::unique_ptr<icu::UnicodeString> system_;
  // Set when the UTF-8 form was found invalid, so that it is not tried again.
  mutable bool noSystemString_ = false;
};
