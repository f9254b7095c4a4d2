/*
 * Builds, compares and prints three-part version numbers. Text is split at dots and its first
 * three items go through parse, where a missing item counts as 0, so "5.2" equals 5.2.0.
 */
#include "foundation/core/Version.h"

#include "foundation/text/ArgList.h"
#include "foundation/text/CharClass.h"

namespace {

}  // namespace

Version::Version(int major, int minor, int fix)
    : major_(static_cast<std::uint8_t>(major)),
      minor_(static_cast<std::uint8_t>(minor)),
      fix_(static_cast<std::uint8_t>(fix)) {}

Version::Version(const std::string& text) {
  const ArgList items(text, '.');
  *this = Version(parse(items, 0), parse(items, 1), parse(items, 2));
}

int Version::compare(const Version& other) const {
  for (auto [mine, theirs] : {std::pair{major_, other.major_}, std::pair{minor_, other.minor_},
                              std::pair{fix_, other.fix_}}) {
    if (mine != theirs) return mine < theirs ? -1 : 1;
  }
  return 0;
}

int Version::parse(const ArgList& items, int index) {
  if (index < 0 || std::size_t(index) >= items.size()) return 0;
  const std::string item = items.at(index);
  std::size_t i = 0;
  while (i < item.size() && CharClass::IsAsciiWhiteSpace(item[i])) ++i;
  const bool negative = i < item.size() && item[i] == '-';
  if (i < item.size() && (item[i] == '-' || item[i] == '+')) ++i;
  // Only the last 8 bits count, so no number overflows however long.
  unsigned value = 0;
  for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i) {
    // Reducing after each digit leaves the same remainder as reducing the whole number: 300 goes
    // 3, 30, 44.
    value = (value * 10 + unsigned(item[i] - '0')) % 256;
  }
  // Negative numbers wrap as 8 bits do: -1 gives 255. The outer remainder turns 256 into 0 for -0.
  return int(negative ? (256 - value) % 256 : value);
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
  return out << int(version.Major()) << '.' << int(version.Minor()) << '.' << int(version.Fix());
}
