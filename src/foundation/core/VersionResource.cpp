/*
 * Keeps version records as byte strings in one table keyed by number, and decodes a record when an
 * object is constructed. Registering a record later does not change objects already built from
 * that number.
 */
#include "foundation/core/VersionResource.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t kFixedBytes = 6;

// Both numbers share byte 1, so 16 or more would spill out of its half: minor 2 and fix 3 pack as
// 0x23.
static_assert(LORRIMOND_VERSION_MINOR < 16 && LORRIMOND_VERSION_PATCH < 16,
              "a version record keeps the minor and fix numbers in four bits each");

// The text with its length byte before it.
std::string Counted(const std::string& text) {
  // The length byte and the text are cut at the same limit, so they agree for long texts too.
  return char(std::min<std::size_t>(text.size(), PString::kMaxSize)) +
         text.substr(0, PString::kMaxSize);
}

std::map<short, std::string>& Records() {
  // Built on the first call, so the program's record is present before any lookup or registration.
  static std::map<short, std::string> records = {
      {VersionResource::kProgram, VersionResource::ProgramRecord()}};
  return records;
}

// The length-prefixed text at the offset, which moves past it.
PString ReadText(const std::string& record, std::size_t& offset) {
  if (offset >= record.size()) return PString();
  const std::size_t length = std::uint8_t(record[offset++]);
  // A length byte of 10 with 4 bytes left reads 4.
  const std::size_t available = std::min(length, record.size() - offset);
  std::string bytes = record.substr(offset, available);
  offset += available;
  unsigned char text[PString::kMaxSize + 1];
  text[0] = static_cast<unsigned char>(bytes.size());
  bytes.copy(reinterpret_cast<char*>(text + 1), bytes.size());
  return PString(text);
}

}  // namespace

VersionResource::VersionResource(short id) {
  auto found = Records().find(id);
  // The size check must come before byte() indexes the six fixed bytes.
  if (found == Records().end() || found->second.size() < kFixedBytes) return;
  const std::string& record = found->second;
  auto byte = [&record](std::size_t i) { return std::uint8_t(record[i]); };
  static_cast<Version&>(*this) = Version(byte(0), byte(1) >> 4, byte(1) & 0x0F);
  stage_ = byte(2);
  preRelease_ = byte(3);
  region_ = std::uint16_t(byte(4) << 8 | byte(5));
  std::size_t offset = kFixedBytes;
  shortVersion_ = ReadText(record, offset);
  longVersion_ = ReadText(record, offset);
}

void VersionResource::Register(short id, std::string record) {
  Records()[id] = std::move(record);
}

std::string VersionResource::ProgramRecord() {
  const std::string version = LORRIMOND_VERSION;
  std::string record = {char(LORRIMOND_VERSION_MAJOR),
                        char(LORRIMOND_VERSION_MINOR << 4 | LORRIMOND_VERSION_PATCH),
                        char(kFinal), 0, 0, 0};
  return record + Counted(version) + Counted("Lorrimond " + version);
}
