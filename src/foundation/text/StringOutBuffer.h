// An output stream buffer that appends to a string. A writer of a whole file
// reserves the room once and takes the string when done, without the repeated
// growing of a string stream and the copy its str() makes.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

class StringOutBuffer : public std::streambuf {
 public:
  explicit StringOutBuffer(std::size_t reserve = 0);

  // The text written so far; the buffer is empty afterwards.
  std::string Take();

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int_type overflow(int_type c) override;

 private:
  std::string text_;
};
