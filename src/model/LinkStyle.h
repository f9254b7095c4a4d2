// A link's drawing style: one 32-bit value of bits (bold, dotted, linear, dashed
// and the like); LinkStyle(0) is the plain style.
#pragma once

#include <cstdint>

class LinkStyle {
 public:
  explicit LinkStyle(std::uint32_t bits = 0) : bits_(bits) {}

  std::uint32_t Bits() const { return bits_; }
  bool operator==(const LinkStyle&) const = default;

 private:
  std::uint32_t bits_;
};
