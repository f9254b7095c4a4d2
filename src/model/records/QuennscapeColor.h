// The seven note colours of the earlier product, as its files and menus know
// them: three 16-bit channels each.
#pragma once

#include "foundation/drawing/PColor.h"

namespace QuennscapeColor {
inline constexpr RGBColor red{0xDD6B, 0x08C2, 0x06A2};
inline constexpr RGBColor blue{0x0000, 0x0000, 0xD400};
inline constexpr RGBColor green{0x0000, 0x8000, 0x11B0};
inline constexpr RGBColor cyan{0x0241, 0xAB54, 0xEAFF};
inline constexpr RGBColor magenta{0xF2D7, 0x0856, 0x84EC};
inline constexpr RGBColor yellow{0xFC00, 0xF37D, 0x052F};
inline constexpr RGBColor black{0x0000, 0x0000, 0x0000};

// Each colour under the name its files give it as a keyword of notes.
struct Keyword {
  const char* name;
  RGBColor color;
};
inline constexpr Keyword kKeywords[] = {{"red", red},    {"blue", blue},       {"green", green},
                                        {"cyan", cyan},  {"magenta", magenta}, {"yellow", yellow},
                                        {"black", black}};
}  // namespace QuennscapeColor
