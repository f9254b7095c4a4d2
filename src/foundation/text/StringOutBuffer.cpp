/*
 * Gathers stream output in one string: with no put area set, single bytes arrive through overflow
 * and blocks through xsputn.
 */
#include "foundation/text/StringOutBuffer.h"

#include <utility>

StringOutBuffer::StringOutBuffer(std::size_t reserve) {
  text_.reserve(reserve);
}

std::string StringOutBuffer::Take() {
  return std::exchange(text_, std::string());
}

std::streamsize StringOutBuffer::xsputn(const char* bytes, std::streamsize count) {
  text_.append(bytes, std::size_t(count));
  return count;
}

StringOutBuffer::int_type StringOutBuffer::overflow(int_type c) {
  // A call with eof carries no byte, so nothing is appended and success is reported.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  text_ += traits_type::to_char_type(c);
  return c;
}
