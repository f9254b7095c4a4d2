// Writes styled text (RTFText) as RTF that RTFReader, and other programs,
// read back to the same text, runs and paragraphs: a font table and a colour
// table of what the runs use, each paragraph's alignment and indents, each
// run's font, size, faces, colour, highlight and baseline shift, and every
// character beyond ASCII as a Unicode escape.
#pragma once

#include <string>

#include "foundation/text/RTFText.h"

class RTFWriter {
 public:
  static std::string Write(const RTFText& text);
};
