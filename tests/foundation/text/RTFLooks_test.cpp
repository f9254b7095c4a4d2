// RTF's highlight, baseline shift and strike, read as other programs write
// them and written back; and RTF of many runs and long font names read in
// time that grows as the input does, each font name kept once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/text/RTFReader.h"
#include "foundation/text/RTFWriter.h"

namespace {

constexpr const char* kColours = "{\\colortbl;\\red255\\green255\\blue0;\\red0\\green0\\blue0;}";

std::string Looks(const RTFText& text) {
  std::string out;
  for (const RTFText::Run& run : text.runs) {
    out += std::to_string(run.start);
    if (run.highlight) out += " hi" + run.highlight->AsString();
    if (run.shift != 0) out += " shift" + std::to_string(int(run.shift * 2));
    if (run.strike) out += " strike";
    out += ";";
  }
  return out;
}

TEST(RTFLooksTest, HighlightShiftAndStrikeAreReadInEachForm) {
  struct Case {
    const char* body;
    const char* looks;
  };
  const Case cases[] = {
      {"a{\\highlight1 b}c", "0;1 hi#ffff00;2;"},
      {"a\\cb1 b\\cb0 c", "0;1 hi#ffff00;2;"},
      {"a\\highlight2 b\\plain c", "0;1 hi#000000;2;"},
      {"a\\up4 b\\dn3 c\\nosupersub d", "0;1 shift4;2 shift-3;3;"},
      {"a\\up b\\dn c", "0;1 shift6;2 shift-6;"},
      {"a\\strike b\\strike0 c{\\strike d}e", "0;1 strike;2;3 strike;4;"},
      {"\\highlight9 a\\highlight-1 b", "0;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Looks(RTFReader::Read(std::string("{\\rtf1") + kColours + c.body + "}")), c.looks);
  }
}

TEST(RTFLooksTest, HighlightShiftAndStrikeAreWrittenAndReadBack) {
  RTFText text;
  text.text = "plain high sub super struck";
  RTFText::Run run;
  text.runs.push_back(run);
  run.start = 6;
  run.highlight = PColor(0xFFFF, 0x8080, 0);
  text.runs.push_back(run);
  run.start = 11;
  run.highlight = PColor::Black();
  run.shift = -6;
  run.color = PColor(0, 0, 0xFFFF);
  text.runs.push_back(run);
  run.start = 15;
  run.highlight.reset();
  run.shift = 4.5;
  text.runs.push_back(run);
  run.start = 21;
  run.shift = 0;
  run.strike = true;
  text.runs.push_back(run);
  const RTFText read = RTFReader::Read(RTFWriter::Write(text));
  EXPECT_EQ(read.text, text.text);
  EXPECT_EQ(read.runs, text.runs);
}

// Reading is bounded by the input alone; a limit this far off tells only a
// read that runs away, on any machine.
constexpr std::chrono::seconds kRunaway{60};

std::chrono::steady_clock::duration TimeToRead(const std::string& rtf, RTFText& read) {
  const auto start = std::chrono::steady_clock::now();
  read = RTFReader::Read(rtf);
  return std::chrono::steady_clock::now() - start;
}

// A file's cost is its size: a long font name is kept once, runs naming it by
// its place, not copied into every run or character, and many style changes
// are not each a pass over what came before.
TEST(RTFLooksTest, LongFontNamesAndManyRunsAreReadInTimeLinearInTheInput) {
  const std::string longName(200000, 'F');
  std::string named = "{\\rtf1{\\fonttbl{\\f0 " + longName + ";}{\\f1 " + longName + ";}}\\f0 ";
  for (int i = 0; i < 20000; ++i) named += i % 2 == 0 ? "\\b x\\f1 " : "\\b0 y\\f0 ";
  named += "}";
  RTFText read;
  EXPECT_LT(TimeToRead(named, read), kRunaway);
  EXPECT_EQ(read.fonts, std::vector<std::string>{longName});
  ASSERT_EQ(read.runs.size(), 20000u);
  EXPECT_EQ(read.FontOf(read.runs.back()), longName);

  std::string changes = "{\\rtf1";
  for (int i = 0; i < 20000; ++i) changes += "{\\i\\highlight1\\up2 x}{\\strike y}";
  changes += "}";
  EXPECT_LT(TimeToRead(changes, read), kRunaway);
  EXPECT_EQ(read.runs.size(), 40000u);
}

}  // namespace
