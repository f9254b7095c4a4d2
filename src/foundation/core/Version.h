// A program version of three numbers, major.minor.fix, each kept in 8 bits:
// this program's own, or one fetched from the network to compare with it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class ArgList;

class Version {
 public:
  // 0.0.0.
  Version() = default;
  // Each number modulo 256.
  Version(int major, int minor, int fix);
  // The text split at "." (empty items dropped): items 0, 1 and 2 read with parse.
  explicit Version(const std::string& text);
  virtual ~Version() = default;

  // -1, 0 or 1 by major, then minor, then fix.
  int compare(const Version& other) const;
  bool operator==(const Version& other) const { return compare(other) == 0; }
  bool operator!=(const Version& other) const { return compare(other) != 0; }
  bool operator>(const Version& other) const { return compare(other) > 0; }
  bool operator<(const Version& other) const { return compare(other) < 0; }
  bool operator>=(const Version& other) const { return compare(other) >= 0; }
  bool operator<=(const Version& other) const { return compare(other) <= 0; }

  std::uint8_t Major() const { return major_; }
  std::uint8_t Minor() const { return minor_; }
  std::uint8_t Fix() const { return fix_; }

  // The item at the index read as a decimal integer after any blanks and sign,
  // modulo 256 as a version number keeps it; 0 when the list has no such item or
  // the item does not begin with a number.
  static int parse(const ArgList& items, int index);

 private:
  std::uint8_t major_ = 0;
  std::uint8_t minor_ = 0;
  std::uint8_t fix_ = 0;
};

// "major.minor.fix" in decimal, e.g. 5.0.2.
std::ostream& operator<<(std::ostream& out, const Version& version);
