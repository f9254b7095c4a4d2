#include "foundation/text/NumberText.h"

#include "foundation/text/CharClass.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t CountDigits(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// The text after white space and a leading "+", with `negative` telling whether a
// "-" stood there instead.
std::string_view Unsigned(std::string_view text, bool& negative) {
  text = NumberText::SkipSpace(text);
  negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

// The texts every form writes alike: negative zero would read back as the
// integer 0 anyway, and not-a-number has no sign worth writing.
std::optional<std::string> Special(double number) {
  if (std::isnan(number)) return "nan";
  if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
  if (number == 0) return "0";
  return std::nullopt;
}

// %g's layout of a number's significant digits (no trailing zeros) whose
// first digit stands at the decimal exponent.
std::string Laid(bool negative, std::string_view significant, int exponent, int digits) {
  std::string text;
  if (negative) text += '-';
  const std::size_t whole = exponent >= 0 ? std::size_t(exponent) + 1 : 0;
  if (exponent < -4 || exponent >= digits) {
    text += significant.front();
    if (significant.size() > 1) text.append(".").append(significant.substr(1));
    char written[8];
    const int magnitude = exponent < 0 ? -exponent : exponent;
    char* end = std::to_chars(written, written + sizeof written, magnitude).ptr;
    text.append(exponent < 0 ? "e-" : "e+").append(magnitude < 10 ? "0" : "");
    text.append(written, std::size_t(end - written));
  } else if (exponent < 0) {
    text.append("0.").append(std::size_t(-exponent - 1), '0').append(significant);
  } else if (significant.size() <= whole) {
    text.append(significant).append(whole - significant.size(), '0');
  } else {
    text.append(significant.substr(0, whole)).append(".").append(significant.substr(whole));
  }
  return text;
}

// The shortest digits that read back as a normal number are the digits %.*g
// rounds it to whenever there are no more of them than asked for: the number
// lies within half a binary step of them, nearer than half a decimal step.
// They come much cheaper than rounding exactly; nothing when there are more.
std::optional<std::string> FromShortest(double number, int digits) {
  if (std::fabs(number) < std::numeric_limits<double>::min()) return std::nullopt;
  char buffer[32];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific).ptr;
  std::string_view text(buffer, std::size_t(end - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  char significant[24];
  std::size_t count = 0;
  for (const char c : text.substr(0, e)) {
    if (c != '.') significant[count++] = c;
  }
  if (count > std::size_t(digits)) return std::nullopt;
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  return Laid(negative, std::string_view(significant, count), exponent, digits);
}

// Like printf's %.*g: that many significant digits, trailing zeros dropped, fixed
// notation for decimal exponents from -4 to digits - 1.
std::string General(double number, int digits) {
  if (const auto special = Special(number)) return *special;
  if (auto shortest = FromShortest(number, digits)) return std::move(*shortest);
  char buffer[32];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, digits);
  return std::string(buffer, end);
}

template <typename Number>
Number Parse(std::string_view digits, int base) {
  Number number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  return error == std::errc() ? number : 0;
}
}  // namespace

std::string_view NumberText::SkipSpace(std::string_view text) {
  while (!text.empty() && CharClass::IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::int32_t NumberText::ReadLong(std::string_view text) {
  bool negative = false;
  std::string_view digits = Unsigned(text, negative);
  digits = digits.substr(0, CountDigits(digits, 0));
  if (digits.empty()) return 0;
  // Read as 64 bits so that the most negative number fits before the sign applies.
  std::int64_t magnitude = Parse<std::int64_t>(digits, 10);
  std::int64_t number = negative ? -magnitude : magnitude;
  if (number < INT32_MIN || number > INT32_MAX) return 0;
  return std::int32_t(number);
}

std::uint32_t NumberText::ReadUnsigned(std::string_view text) {
  bool negative = false;
  std::string_view digits = Unsigned(text, negative);
  digits = digits.substr(0, CountDigits(digits, 0));
  if (negative) return 0;
  return Parse<std::uint32_t>(digits, 10);
}

std::uint32_t NumberText::ReadHex(std::string_view text) {
  return Parse<std::uint32_t>(SkipSpace(text), 16);
}

double NumberText::ReadDouble(std::string_view text) {
  text = SkipSpace(text);
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  // from_chars takes a "-" but no "+".
  size_t start = at == 1 && text[0] == '+' ? 1 : 0;
  size_t digits = CountDigits(text, at);
  at += digits;
  if (at < text.size() && text[at] == '.') {
    size_t fraction = CountDigits(text, at + 1);
    digits += fraction;
    at += 1 + fraction;
  }
  if (digits == 0) return 0.0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    size_t exponentDigits = CountDigits(text, exponent);
    if (exponentDigits > 0) at = exponent + exponentDigits;
  }
  double number = 0.0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + at, number);
  return error == std::errc() ? number : 0.0;
}

std::string NumberText::Write(std::int64_t number) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, end);
}

std::string NumberText::WriteUnsigned(std::uint64_t number) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, end);
}

std::string NumberText::Stored(double number) {
  if (const auto special = Special(number)) return *special;
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  std::string_view text(buffer, end - buffer);
  // A whole number beyond 32 bits must keep an exponent, or it would read back
  // as an integer that does not fit.
  if (text.find_first_of(".e") == std::string_view::npos &&
      (number < INT32_MIN || number > INT32_MAX)) {
    end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific).ptr;
  }
  return std::string(buffer, end);
}

std::string NumberText::Display(double number) {
  return General(number, 10);
}

std::string NumberText::Computed(double number) {
  return General(number, 15);
}

std::string NumberText::Fixed(double number, int decimals) {
  if (!std::isfinite(number)) return *Special(number);
  // Room for the 309 digits of the largest double's whole part, sign and point.
  std::string text(std::size_t(decimals) + 312, '\0');
  auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), number,
                                    std::chars_format::fixed, decimals);
  text.resize(std::size_t(end - text.data()));
  return text;
}
