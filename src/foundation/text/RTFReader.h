// Reads RTF into styled text (RTFText): the characters (bytes in the
// document's or a font's code page, and Unicode escapes), fonts, sizes, bold,
// italic, underline, strike, colours, highlight, baseline shift, and
// paragraphs with their alignment and indents.
// Pictures, objects, headers, style sheets and other destinations are skipped;
// a field shows its result. RTF comes from outside: nesting past kDeepestGroup
// reads on as the group it is in, tables keep at most kMostEntries entries, a
// binary run never reads past the end, sizes, shifts, indents and spaces stay
// within what a page can show, and nothing throws. The time taken
// grows as the input does, however long its font names or many its runs.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/text/RTFText.h"

class RTFReader {
 public:
  static constexpr std::size_t kDeepestGroup = 200;
  static constexpr std::size_t kMostEntries = 4096;
  // Character sizes and baseline shifts, in points, reach no further.
  static constexpr double kLargestSize = 1638;
  // Indents and paragraph spaces, in points, reach no further than the long
  // side of a large page (22 inches): more shows nothing more, and a layout
  // asked for millions of points never ends.
  static constexpr double kLongestPage = 1584;

  // The text of the RTF; the empty text for bytes that do not start "{\rtf".
  static RTFText Read(std::string_view rtf);
  // Whether the bytes start as RTF does.
  static bool IsRTF(std::string_view bytes);
};
