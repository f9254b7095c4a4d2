// Style runs for the styled-text tests.
#pragma once

#include <cstdint>

#include "foundation/drawing/PColor.h"
#include "model/content/StyleElement.h"

namespace style_runs {

// Builds a StyleElement in one expression by passing the caller's values to its setters; colour
// defaults to black and face to 0, so most calls can stop at the size.
inline StyleElement StyleRun(std::int32_t start, int font, double size,
                        const PColor& color = PColor::Black(), std::uint8_t face = 0) {
  StyleElement run;
  run.SetStart(start);
  run.SetFont(font);
  run.SetFontSize(size);
  run.SetColor(color);
  run.SetFace(face);
  return run;
}

inline PColor Red() {
  return PColor(0xFFFF, 0, 0);
}

}  // namespace style_runs
