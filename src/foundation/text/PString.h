// A byte string of at most 255 bytes kept in two forms side by side: length-prefixed
// (for menu items, dialog texts and other 255-byte limits) and zero-terminated. No
// character set conversion happens here; a cut never falls inside a UTF-8 character
// but moves back to that character's start. Bytes after a zero byte count in the
// length-prefixed form only.
#pragma once

#include <cstddef>
#include <string>

class PString {
 public:
  static constexpr std::size_t kMaxSize = 255;

  PString();
  // The first 255 bytes of the text, then, with a limit above 0, at most the limit
  // less one byte (a limit above 256 counts as 256).
  explicit PString(const char* text, int limit = 0);
  explicit PString(const std::string& text, int limit = 0);
  // A length-prefixed text, whole, then the limit.
  explicit PString(const unsigned char* text, int limit = 0);
  PString(const PString& other) = default;
  virtual ~PString() = default;

  virtual PString& operator=(const PString& other);
  virtual PString& operator=(const char* text);
  // The bytes up to the first zero byte, at most 255.
  virtual PString& operator=(const std::string& text);
  virtual PString& operator=(const unsigned char* text);

  // Byte comparison of the terminated forms.
  virtual bool operator==(const PString& other) const;
  virtual bool operator==(const char* text) const;
  virtual bool operator==(const unsigned char* text) const;
  virtual bool operator!=(const PString& other) const { return !(*this == other); }
  virtual bool operator!=(const char* text) const { return !(*this == text); }
  virtual bool operator!=(const unsigned char* text) const { return !(*this == text); }

  // After writing into the terminated form: brings the length-prefixed form up to date.
  virtual unsigned char* CtoPstr();
  // After writing into the length-prefixed form: brings the terminated form up to date.
  virtual char* PtoCstr();
  virtual const unsigned char* p_str() const { return pascal_; }
  virtual unsigned char* p_str() { return pascal_; }
  virtual const char* c_str() const { return terminated_; }
  virtual char* c_str() { return terminated_; }
  virtual bool empty() const { return size() == 0; }
  // Keeps at most size - 1 bytes, the size limited to 1 ... 256.
  virtual void Truncate(int size);
  // Makes the text safe as a menu item's text; an empty text becomes "...".
  virtual void RemoveSpecialMenuCharacters();
  virtual std::size_t size() const { return pascal_[0]; }
  virtual std::size_t length() const { return size(); }
  // With a size above 0, first truncates this value to it; then copies the length
  // byte and the bytes to the destination, which has room for them.
  virtual void CopyTo(unsigned char* destination, int size);

 private:
  void SetBytes(const char* bytes, std::size_t available);
  void ApplyLimit(int limit);
  void KeepAtMost(std::size_t count);

  char terminated_[kMaxSize + 1] = {};
  unsigned char pascal_[kMaxSize + 1] = {};
};
