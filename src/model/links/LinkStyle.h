// A link's drawing style: one 32-bit value of bits (dotted, dashed, curved,
// straight, bold); LinkStyle(0) is the normal style. Made from an integer, the
// four style codes of the style menus (1 straight, 2 curved, 3 bold straight,
// 4 bold curved) become their bits; any other value is taken as bits.
#pragma once

#include <cstdint>

class LinkStyle {
 public:
  static constexpr std::uint32_t kDotted = 8;
  static constexpr std::uint32_t kDashed = 16;
  static constexpr std::uint32_t kCurved = 32;
  static constexpr std::uint32_t kLinear = 64;
  static constexpr std::uint32_t kBold = 128;

  explicit LinkStyle(std::uint32_t bitsOrCode = 0) : bits_(FromCode(bitsOrCode)) {}

  // The bits of a style code 1 to 4; any other value unchanged.
  static std::uint32_t FromCode(std::uint32_t bitsOrCode);

  std::uint32_t Bits() const { return bits_; }
  std::uint32_t AsInt() const { return bits_; }
  bool IsNormal() const { return bits_ == 0; }
  bool operator==(const LinkStyle&) const = default;
  bool operator==(std::uint32_t bits) const { return bits_ == bits; }

  bool IsDotted() const { return Has(kDotted); }
  bool IsDashed() const { return Has(kDashed); }
  bool IsCurved() const { return Has(kCurved); }
  bool IsLinear() const { return Has(kLinear); }
  bool IsBold() const { return Has(kBold); }
  void SetDotted(bool on) { Set(on, kDotted); }
  void SetDashed(bool on) { Set(on, kDashed); }
  void SetLinear(bool on) { Set(on, kLinear); }
  void SetBold(bool on) { Set(on, kBold); }
  // Sets or clears the bits of the mask.
  void Set(bool on, std::uint32_t mask) { bits_ = on ? bits_ | mask : bits_ & ~mask; }

 private:
  bool Has(std::uint32_t bit) const { return (bits_ & bit) != 0; }

  std::uint32_t bits_;
};
