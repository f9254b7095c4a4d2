/*
 * Checks that RTF is read into plain text plus runs of character style and paragraphs of layout,
 * which refer to the text by start position. The first tests read handwritten RTF: styles, then
 * character encodings, then hostile or oversized input. The last one writes a text with RTFWriter
 * and reads it back, so the reader and the writer must agree on positions, units and the order of
 * the font table.
 */
#include "foundation/text/RTFReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/RTFWriter.h"

namespace {

using Alignment = RTFText::Alignment;

// A run as a line: start, font, size in tenths of points, faces, colour.
std::string Describe(const RTFText& text, const RTFText::Run& run) {
  // Tenths keep half-point sizes whole: 13.5 points are shown as 135.
  std::string out = std::to_string(run.start) + " " + text.FontOf(run) + " " + std::to_string(int(run.size * 10));
  if (run.bold) out += " b";
  if (run.italic) out += " i";
  if (run.underline) out += " u";
  if (run.color != PColor::Black()) out += " " + run.color.AsString();
  return out;
}

std::vector<std::string> Runs(const RTFText& text) {
  std::vector<std::string> runs;
  for (const RTFText::Run& run : text.runs) runs.push_back(Describe(text, run));
  return runs;
}

// The colour table opens with an empty entry, so red is \cf1 and blue is \cf2. One space after a
// control word only ends the word; where two follow, the second is text.
const char* const kStyled =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fmodern Courier New;}}\n"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "{\\info{\\title Not text}}{\\*\\generator Someone;}\n"
    "\\pard\\qc\\li720\\ri360\\fi-360\\sb240\\sa120 \\f0\\fs36 Title\\par\n"
    "\\pard\\plain\\f1\\fs20 \\b bold\\b0  \\i it\\i0  \\ul un\\ulnone  \\cf1 red\\cf0  {\\cf2 blue} plain\\par\n"
    "}";

TEST(RTFReaderTest, ReadsFontsSizesFacesColoursAndParagraphs) {
  const RTFText text = RTFReader::Read(kStyled);
  // The last \par ends its paragraph without adding a carriage return, and the info and generator
  // groups leave nothing behind.
  EXPECT_EQ(text.text, "Title\rbold it un red blue plain");
  // A run lasts until the next one starts, so the spaces between styled words get runs of their
  // own. \fs counts half points: 36 is 18 points, shown as 180.
  EXPECT_EQ(Runs(text), (std::vector<std::string>{"0 Helvetica 180", "6 Courier New 100 b",
                                                  "10 Courier New 100", "11 Courier New 100 i",
                                                  "13 Courier New 100", "14 Courier New 100 u",
                                                  "16 Courier New 100", "17 Courier New 100 #ff0000",
                                                  "20 Courier New 100", "21 Courier New 100 #0000ff",
                                                  "25 Courier New 100"}));
  ASSERT_EQ(text.paragraphs.size(), 2u);
  EXPECT_EQ(text.paragraphs[0].alignment, Alignment::kCentre);
  // Indents and spacing are in twips, twenty to a point, so \li720 is 36.
  EXPECT_EQ(text.paragraphs[0].leftIndent, 36);
  EXPECT_EQ(text.paragraphs[0].rightIndent, 18);
  EXPECT_EQ(text.paragraphs[0].firstIndent, -18);
  EXPECT_EQ(text.paragraphs[0].spaceBefore, 12);
  EXPECT_EQ(text.paragraphs[0].spaceAfter, 6);
  EXPECT_EQ(text.paragraphs[1].start, 6);
  EXPECT_EQ(text.paragraphs[1].alignment, Alignment::kLeft);
  EXPECT_EQ(text.paragraphs[1].leftIndent, 0);
}

// Characters come as bytes of the document's code page or a font's, as
// Unicode escapes with their stand-ins skipped, and as the symbols of words.
TEST(RTFReaderTest, ReadsCharactersInEveryForm) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  for (const Case& c : {
           Case{"{\\rtf1\\ansi caf\\'e9 \\'93q\\'94}", "caf\u00E9 \u201Cq\u201D"},
           Case{"{\\rtf1\\mac caf\\'8e}", "caf\u00E9"},
           Case{"{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset77 Geneva;}}\\f1 caf\\'8e}", "caf\u00E9"},
           Case{"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0}", "\u041F\u0440"},
           Case{"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}", "\u3042"},
           Case{"{\\rtf1 a\\u8212?b\\uc2\\u26085 xyc\\uc0\\u-3913 d}", "a\u2014b\u65E5c\uF0B7d"},
           Case{"{\\rtf1 \\{\\}\\\\ a\\tab b\\~c\\emdash\\bullet\\-d}", "{}\\ a\tb\u00A0c\u2014\u2022d"},
           Case{"{\\rtf1 one\\line two\\par\\par}", "one\rtwo\r"},
           Case{"{\\rtf1 a{\\*\\unknown{x}y}{\\pict\\bin3 }{}z}b{\\field{\\*\\fldinst URL}{\\fldrslt shown}}}",
                "abshown"},
           Case{"{\\rtf1 line\r\nbreaks\n are not text}", "linebreaks are not text"},
           Case{"no rtf", ""},
       }) {
    EXPECT_EQ(RTFReader::Read(c.rtf).text, c.text) << c.rtf;
  }
}

// Crafted input costs little and never reads outside itself.
TEST(RTFReaderTest, CraftedInputIsReadWithinItsLimits) {
  // Nesting this deep must not exhaust the call stack, and the groups must still balance so that
  // the text after them is read.
  const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + " after}";
  EXPECT_EQ(RTFReader::Read(deep).text, "deep after");
  // The count runs far past the end of the input, so skipping has to stop there.
  EXPECT_EQ(RTFReader::Read("{\\rtf1 a\\bin99999999999").text, "a");
  // The numbers overflow or name missing table entries, and the final \' has no hex digits; the
  // text still comes through.
  EXPECT_EQ(RTFReader::Read("{\\rtf1 \\fs99999999999999999 \\cf99 \\f-7 x\\'").text, "x");
  std::string colours = "{\\rtf1{\\colortbl";
  // With all 10000 entries kept, \cf9999 would find the last one, with a red of 1. Black is
  // expected, as for a colour that is not in the table.
  for (int i = 0; i < 10000; ++i) colours += "\\red1;";
  EXPECT_EQ(RTFReader::Read(colours + "}\\cf9999 c}").runs.at(0).color, PColor::Black());
}

// Numbers that reach the layout stay within what a page shows: a paragraph
// asking for millions of points of space or indent would keep it busy for
// minutes.
TEST(RTFReaderTest, SizesShiftsIndentsAndSpacesAreBoundedByAPage) {
  constexpr double kPage = RTFReader::kLongestPage;
  struct Case {
    const char* controls;
    // A pointer to member lets one loop check a different field in each row.
    double RTFText::Paragraph::*field;
    double expected;
  };
  using P = RTFText::Paragraph;
  // Space before a paragraph cannot go below zero, while indents may be negative down to minus a
  // page. 31680 twips are 1584 points and must come out as kPage, so the bound cannot be higher
  // than that.
  const Case paragraphs[] = {
      {"\\sb2147483647", &P::spaceBefore, kPage},   {"\\sa99999999999", &P::spaceAfter, kPage},
      {"\\sb-240", &P::spaceBefore, 0},             {"\\sa240", &P::spaceAfter, 12},
      {"\\li2147483647", &P::leftIndent, kPage},    {"\\li-2147483647", &P::leftIndent, -kPage},
      {"\\ri2147483647", &P::rightIndent, kPage},   {"\\fi-2147483647", &P::firstIndent, -kPage},
      {"\\fi-360\\li360", &P::firstIndent, -18},  {"\\li31680", &P::leftIndent, kPage},
  };
  for (const Case& c : paragraphs) {
    SCOPED_TRACE(c.controls);
    const RTFText read = RTFReader::Read(std::string("{\\rtf1\\pard") + c.controls + " x\\par y}");
    // Stops the test here, since the next line indexes the first paragraph.
    ASSERT_FALSE(read.paragraphs.empty());
    EXPECT_EQ(read.paragraphs[0].*c.field, c.expected);
  }
  struct RunCase {
    const char* controls;
    double size;
    double shift;
  };
  constexpr double kLargest = RTFReader::kLargestSize;
  const RunCase runs[] = {
      {"\\fs2147483647", kLargest, 0},  {"\\fs-40", 1, 0},
      {"\\fs0", 1, 0},                  {"\\up2147483647", 12, kLargest},
      {"\\dn2147483647", 12, -kLargest}, {"\\fs40\\up6", 20, 3},
  };
  for (const RunCase& c : runs) {
    SCOPED_TRACE(c.controls);
    const RTFText read = RTFReader::Read(std::string("{\\rtf1") + c.controls + " x}");
    ASSERT_EQ(read.runs.size(), 1u);
    EXPECT_EQ(read.runs[0].size, c.size);
    EXPECT_EQ(read.runs[0].shift, c.shift);
  }
}

TEST(RTFWriterTest, WrittenTextReadsBackToTheSameTextRunsAndParagraphs) {
  RTFText text;
  // Positions count UTF-16 units, so the emoji takes two, 11 and 12, and the tab after it is at
  // 13. The braces and the backslash are RTF syntax and must be escaped to survive.
  text.text = "Caf\u00E9 {x}\\ \u65E5\U0001F600\tend\rsecond\r";
  RTFText::Run plain;
  // A semicolon ends an entry in the RTF font table, so this name checks that the writer protects
  // it.
  plain.font = text.FontNumber("Times; New");
  RTFText::Run bold = plain;
  bold.start = 5;
  bold.font = text.FontNumber("DejaVu Sans");
  // Half a point is the finest step \fs can express: this is written as 27.
  bold.size = 13.5;
  bold.bold = bold.italic = bold.underline = true;
  // RTF colours have 8 bits a channel. Each value here repeats one byte, so nothing is lost on the
  // way.
  bold.color = PColor(0x1111, 0x2222, 0x3333);
  RTFText::Run back = plain;
  back.start = 13;
  text.runs = {plain, bold, back};
  RTFText::Paragraph first;
  first.alignment = Alignment::kJustified;
  first.leftIndent = 10;
  first.firstIndent = -5.5;
  RTFText::Paragraph second;
  // Position 18 is the s of second, just after the carriage return at 17.
  second.start = 18;
  second.alignment = Alignment::kRight;
  second.spaceBefore = 3;
  second.spaceAfter = 4;
  second.rightIndent = 2;
  RTFText::Paragraph last;
  // 25 is the length of the text, so this is the empty paragraph after the final carriage return,
  // and it must not be lost.
  last.start = 25;
  text.paragraphs = {first, second, last};
  const RTFText read = RTFReader::Read(RTFWriter::Write(text));
  EXPECT_EQ(read.text, text.text);
  EXPECT_EQ(read.fonts, text.fonts);
  EXPECT_EQ(read.runs, text.runs);
  EXPECT_EQ(read.paragraphs, text.paragraphs);
}

}  // namespace
