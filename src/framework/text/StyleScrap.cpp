/*
 * Turns style runs into the scrap's bytes and back, through Put and Get, which fix the byte order
 * whatever the machine's own is. Encode and Decode each spell out the same field offsets, so a
 * change in one has to be made in the other.
 */
#include "framework/text/StyleScrap.h"

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  // The step through an unsigned byte keeps a negative char from spreading its sign over the
  // higher bytes.
  for (int i = 0; i < bytes; ++i) value |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::string StyleScrap::Encode(const std::vector<StyleScrapRun>& runs) {
  std::string out;
  out.reserve(2 + kRunSize * runs.size());
  Put(out, std::uint16_t(runs.size()), 2);
  for (const auto& run : runs) {
    Put(out, std::uint32_t(run.start), 4);
    Put(out, std::uint16_t(run.lineHeight), 2);
    Put(out, std::uint16_t(run.ascent), 2);
    Put(out, std::uint16_t(run.font), 2);
    Put(out, run.face, 1);
    // The filler keeps the size at offset 12, where Decode reads it.
    Put(out, 0, 1);
    Put(out, std::uint16_t(run.size), 2);
    Put(out, run.color.red, 2);
    Put(out, run.color.green, 2);
    Put(out, run.color.blue, 2);
  }
  return out;
}

std::optional<std::vector<StyleScrapRun>> StyleScrap::Decode(const std::string& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto count = std::int16_t(Get(bytes, 0, 2));
  // Two runs need at least 42 bytes; bytes beyond the counted runs are ignored.
  if (count < 0 || bytes.size() < 2 + kRunSize * std::size_t(count)) return std::nullopt;
  auto runs = std::vector<StyleScrapRun>(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::size_t at = 2 + kRunSize * i;
    auto& run = runs[i];
    run.start = std::int32_t(Get(bytes, at, 4));
    run.lineHeight = std::int16_t(Get(bytes, at + 4, 2));
    run.ascent = std::int16_t(Get(bytes, at + 6, 2));
    run.font = std::int16_t(Get(bytes, at + 8, 2));
    run.face = std::uint8_t(Get(bytes, at + 10, 1));
    run.size = std::int16_t(Get(bytes, at + 12, 2));
    run.color = {std::uint16_t(Get(bytes, at + 14, 2)), std::uint16_t(Get(bytes, at + 16, 2)),
                 std::uint16_t(Get(bytes, at + 18, 2))};
  }
  return runs;
}
