// The program's own version record, read by resource number: the version
// numbers with the development stage, pre-release revision, region and the short
// and long version texts. The program's own record (number 1, kProgram) is
// there from start-up, made from the build's version. Records have the
// published layout of a version record:
//   byte 0 major; byte 1 minor (high four bits) and fix (low four bits);
//   byte 2 stage; byte 3 pre-release revision; bytes 4-5 region, high byte first;
//   then the short and the long version text, each a length byte and its bytes.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text/PString.h"
#include "foundation/core/Version.h"

class VersionResource : public Version {
 public:
  static constexpr std::uint8_t kDevelopment = 0x20;
  static constexpr std::uint8_t kAlpha = 0x40;
  static constexpr std::uint8_t kBeta = 0x60;
  static constexpr std::uint8_t kFinal = 0x80;
  // The number of the program's own record.
  static constexpr short kProgram = 1;

  // The record with that number; all zero and empty when there is none or it is
  // shorter than its six fixed bytes. A text running past the record's end keeps
  // the bytes that are there.
  explicit VersionResource(short id);

  // Registers (or replaces) the record with that number.
  static void Register(short id, std::string record);
  // The program's own record as this build makes it: its version, released,
  // with the version as the short text and "Lorrimond" and the version as the
  // long one.
  static std::string ProgramRecord();

  // Any stage but the final release.
  bool IsTestRelease() const { return stage_ != kFinal; }
  Version AsVersion() const { return Version(Major(), Minor(), Fix()); }
  std::uint8_t Stage() const { return stage_; }
  std::uint8_t PreRelease() const { return preRelease_; }
  std::uint16_t Region() const { return region_; }
  const PString& ShortVersion() const { return shortVersion_; }
  const PString& LongVersion() const { return longVersion_; }

 private:
  std::uint8_t stage_ = 0;
  std::uint8_t preRelease_ = 0;
  std::uint16_t region_ = 0;
  PString shortVersion_;
  PString longVersion_;
};
