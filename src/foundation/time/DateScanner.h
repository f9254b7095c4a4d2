// Reads integers, characters and words from date text the way a text stream does:
// white space is skipped before each, and once a read fails every later read fails
// too and leaves its target alone. Integers too large for a field are clamped.
#pragma once

#include <string>
#include <string_view>

class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : text_(text) {}

  // Reads an optionally signed decimal integer into *value; false (and failed from
  // then on) when there is none.
  bool ReadInteger(int* value);
  // Reads the next character that is not white space.
  bool ReadChar(char* c);
  // Reads the next run of characters up to white space.
  bool ReadWord(std::string* word);
  // Consumes the very next character when it is c; skips nothing.
  bool Accept(char c);
  bool Failed() const { return failed_; }

 private:
  void SkipBlanks();

  std::string_view text_;
  size_t pos_ = 0;
  bool failed_ = false;
};
