/*
 * Builds RTF strings by repeating a small pattern: character runs that cycle through a list of
 * switches, or list paragraphs sharing one look. NoteOfShape picks the pattern and its switches.
 */
#include "RTFNoteShapes.h"

#include <vector>

namespace {

// Looks switched with every character or two, the text one long word.
std::string SwitchedRuns(const std::string& fonts, int count, const std::vector<std::string>& switches) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl" + fonts + "}{\\colortbl;\\red255\\green255\\blue0;}\n";
  // The list must not be empty, as its size is the divisor. The space ending each switch only
  // delimits the control word, so no gap splits the letters: two bold switches give "xy".
  for (int i = 0; i < count; ++i) rtf += switches[std::size_t(i) % switches.size()] + (i % 2 == 0 ? "x" : "y");
  return rtf + "}";
}

std::string Paragraphs(int count, const std::string& look) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Serif;}}\n";
  // \pard resets the paragraph format, so each item states its look afresh.
  for (int i = 0; i < count; ++i) rtf += "\\pard" + look + " \\bullet\\tab item " + std::to_string(i) + " of a list\\par\n";
  return rtf + "}";
}

}  // namespace

std::string NoteOfShape(RTFNoteShape shape, int count) {
  switch (shape) {
    case kFontRuns:
      return SwitchedRuns("{\\f0 " + std::string(10'000, 'N') + ";}{\\f1 Serif;}", count, {"\\f0 ", "\\f1 "});
    case kBoldSwitches: return SwitchedRuns("", count, {"\\b ", "\\b0 "});
    case kMixedRuns:
      return SwitchedRuns("{\\f0 Serif;}", count,
                          {"\\b ", "\\i ", "\\ul ", "\\highlight1 ", "\\strike ", "\\fs30 ", "\\plain "});
    case kRaisedLowered: return SwitchedRuns("", count, {"\\up6 ", "\\dn6 ", "\\nosupersub "});
    case kHangingIndents: return Paragraphs(count, "\\fi-360\\li720");
    case kHugeSpaces: return Paragraphs(count, "\\sb2147483647\\sa2147483647\\li2147483647");
    case kPlain: break;
  }
  return {};
}
