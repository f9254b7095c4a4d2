// Styled text as RTF carries it, in the terms the program keeps: the text
// (UTF-8, paragraphs ended by a carriage return), runs of character looks and
// paragraphs with their alignment and indents. Offsets count UTF-16 units of
// the text, as the text engine's do. What the RTF reader gives and the RTF
// writer takes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"

struct RTFText {
  // Character looks from `start` to the next run's start (or the end).
  struct Run {
    std::int32_t start = 0;
    std::string font;  // a family name; empty: the default font
    double size = 12;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    PColor color = PColor::Black();
    bool operator==(const Run&) const = default;
  };
  enum class Alignment { kLeft, kCentre, kRight, kJustified };
  // A paragraph's look from `start` to the next paragraph's start (or the end);
  // indents and spaces in points.
  struct Paragraph {
    std::int32_t start = 0;
    Alignment alignment = Alignment::kLeft;
    double leftIndent = 0;
    double rightIndent = 0;
    double firstIndent = 0;
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool operator==(const Paragraph&) const = default;
  };

  std::string text;
  std::vector<Run> runs;
  std::vector<Paragraph> paragraphs;
};
