#include "foundation/text/NumberText.h"

#include "foundation/text/CharClass.h"

#include <charconv>
#include <cmath>
#include <optional>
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

// The most digits of a whole number below 2^53, which a double holds exactly.
constexpr int kMostExactDigits = 15;

// Powers of ten a double holds exactly.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most numbers written are short decimals (1234.25): a number that is the
// double nearest to m / 10^d, m of no more digits than asked for, has those
// digits as the ones %.*g rounds it to, since it lies within half a binary
// step of m / 10^d, nearer than half a decimal step. Found with a few
// multiplications instead of rounding exactly; nothing for other numbers and
// for those %.*g writes with an exponent.
std::optional<std::string> AsShortDecimal(double number, int digits) {
  const double magnitude = std::fabs(number);
  const double limit = kPowersOfTen[digits];
  if (!(magnitude >= 1e-4 && magnitude < limit)) return std::nullopt;
  for (int decimals = 0; decimals <= digits; ++decimals) {
    const double scaled = std::nearbyint(magnitude * kPowersOfTen[decimals]);
    if (scaled >= limit) return std::nullopt;
    if (scaled / kPowersOfTen[decimals] != magnitude) continue;
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::int64_t(scaled)).ptr;
    std::string whole(buffer, end);
    if (whole.size() <= std::size_t(decimals)) {
      whole.insert(0, std::size_t(decimals) + 1 - whole.size(), '0');
    }
    if (decimals > 0) whole.insert(whole.size() - std::size_t(decimals), ".");
    return number < 0 ? "-" + whole : whole;
  }
  return std::nullopt;
}

// Like printf's %.*g: that many significant digits, trailing zeros dropped, fixed
// notation for decimal exponents from -4 to digits - 1.
std::string General(double number, int digits) {
  if (const auto special = Special(number)) return *special;
  if (auto decimal = AsShortDecimal(number, digits)) return std::move(*decimal);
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
  // The commonest numbers are small whole ones and short decimals. A whole one
  // of up to five digits is no longer than an exponent form, and the shortest
  // text prefers the plain one when as short. Of 1 or more, a number with
  // decimals is written shortest with the fewest decimals that read back to
  // it, which AsShortDecimal finds, and shorter so than with an exponent.
  const double magnitude = std::fabs(number);
  if (magnitude < 1e5 && number == std::trunc(number)) {
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, int(number)).ptr);
  }
  if (magnitude >= 1 && number != std::trunc(number)) {
    if (auto decimal = AsShortDecimal(number, kMostExactDigits)) return std::move(*decimal);
  }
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
