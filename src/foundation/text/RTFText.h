// Styled text as RTF carries it, in the terms the program keeps: the text
// (UTF-8, paragraphs ended by a carriage return), runs of character looks and
// paragraphs with their alignment and indents. Offsets count UTF-16 units of
// the text, as the text engine's do. What the RTF reader gives and the RTF
// writer takes. Runs name their font by its place in one table of names, so
// that a long name is kept once however many runs use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"

struct RTFText {
  static constexpr std::int32_t kDefaultFont = -1;

  // Character looks from `start` to the next run's start (or the end).
  struct Run {
    std::int32_t start = 0;
    std::int32_t font = kDefaultFont;  // a place in `fonts`
    double size = 12;                  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    PColor color = PColor::Black();
    std::optional<PColor> highlight;  // the background, if any
    double shift = 0;                 // baseline shift in points, up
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

  // The run's family name; empty for the default font.
  const std::string& FontOf(const Run& run) const;
  // The place of a family name in `fonts`, added when new; the default font
  // for the empty name.
  std::int32_t FontNumber(const std::string& name);

  std::string text;
  std::vector<std::string> fonts;
  std::vector<Run> runs;
  std::vector<Paragraph> paragraphs;
};
