// The style scrap ('styl'): style runs as they travel between the engine, the
// clipboard and the note. A 16-bit count, then 20 bytes per run, every integer
// least significant byte first: start (4), line height (2), ascent (2), font
// number (2), face bits (1), filler (1), size (2), red, green, blue (2 each).
// Starts are UTF-16 offsets relative to the text the scrap goes with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"

struct StyleScrapRun {
  std::int32_t start = 0;
  std::int16_t lineHeight = 0;
  std::int16_t ascent = 0;
  std::int16_t font = 1;
  std::uint8_t face = 0;
  std::int16_t size = 12;
  RGBColor color;
  bool operator==(const StyleScrapRun&) const = default;
};

class StyleScrap {
 public:
  static constexpr std::size_t kRunSize = 20;
  static std::string Encode(const std::vector<StyleScrapRun>& runs);
  // None for a scrap whose count is negative or names more runs than it holds.
  static std::optional<std::vector<StyleScrapRun>> Decode(const std::string& bytes);
};
