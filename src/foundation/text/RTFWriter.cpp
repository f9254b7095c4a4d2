/*
 * Turns styled text into one RTF string in a single forward pass. The runs' colours are gathered
 * first, because the font and colour tables stand before the text and runs refer to them by
 * number. The pass then walks the UTF-16 units, in which run and paragraph offsets count, and puts
 * formatting words in front of the unit where a look starts. Runs and paragraphs must come in
 * ascending order of start.
 */
#include "foundation/text/RTFWriter.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kHalfPointsPerPoint = 2;

long Twips(double points) {
  return std::lround(points * kTwipsPerPoint);
}

std::u16string UTF16(std::string_view utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), std::int32_t(utf8.size())));
  return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), std::size_t(text.length()));
}

// One UTF-16 unit as RTF: markup characters escaped, the rest of ASCII as it
// is, everything else a Unicode escape with "?" for readers without Unicode.
void PutUnit(std::string& out, char16_t unit) {
  if (unit == u'\\' || unit == u'{' || unit == u'}') {
    out += '\\';
    out += char(unit);
  } else if (unit == u'\t') {
    out += "\\tab ";
  } else if (unit >= 0x20 && unit < 0x7F) {
    out += char(unit);
  } else {
    out += "\\u" + std::to_string(std::int16_t(unit)) + "?";
  }
}

// The font table is the text's own names after the default font (0); the
// colour table every colour and highlight the runs use.
class Tables {
 public:
  explicit Tables(const RTFText& text) : fonts_(text.fonts) {
    for (const RTFText::Run& run : text.runs) {
      if (run.color != PColor::Black()) Add(run.color);
      // A black highlight needs its own entry: 0 is no highlight.
      if (run.highlight) Add(*run.highlight);
    }
  }

  static int Font(const RTFText::Run& run) { return run.font >= 0 ? run.font + 1 : 0; }
  // 0, the automatic colour, for black.
  int Color(const PColor& color) const {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    return found == colors_.end() ? 0 : int(found - colors_.begin()) + 1;
  }

  void Put(std::string& out) const {
    out += "{\\fonttbl{\\f0\\fnil\\fcharset0 ;}";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + std::to_string(i + 1) + "\\fnil\\fcharset0 ";
      for (const char16_t unit : UTF16(fonts_[i])) {
        // A bare semicolon would end the font's entry early.
        if (unit == u';') out += "\\'3b";
        else PutUnit(out, unit);
      }
      out += ";}";
    }
    // The lone semicolon is the empty entry 0, so colors_[0] is read as colour 1, matching Color.
    out += "}\n{\\colortbl;";
    for (const PColor& color : colors_) {
      out += "\\red" + std::to_string(color.Red() >> 8) + "\\green" + std::to_string(color.Green() >> 8) +
             "\\blue" + std::to_string(color.Blue() >> 8) + ";";
    }
    out += "}\n";
  }

 private:
  void Add(const PColor& color) {
    if (std::find(colors_.begin(), colors_.end(), color) == colors_.end()) colors_.push_back(color);
  }

  // A reference to the text's own names, so the text must outlive the tables.
  const std::vector<std::string>& fonts_;
  std::vector<PColor> colors_;
};

void PutParagraph(std::string& out, const RTFText::Paragraph& paragraph) {
  // In the order of RTFText::Alignment, whose value is the index.
  static constexpr const char* kAlignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
  out += "\\pard";
  out += kAlignments[int(paragraph.alignment)];
  out += "\\li" + std::to_string(Twips(paragraph.leftIndent)) + "\\ri" +
         std::to_string(Twips(paragraph.rightIndent)) + "\\fi" +
         std::to_string(Twips(paragraph.firstIndent)) + "\\sb" +
         std::to_string(Twips(paragraph.spaceBefore)) + "\\sa" +
         std::to_string(Twips(paragraph.spaceAfter)) + " ";
}

// \plain clears the previous run's looks, so only those that are on need writing. Sizes and shifts
// are in half points: size 10.5 gives \fs21, a shift of -2 gives \dn4. The closing space ends the
// last control word and is not text.
void PutRun(std::string& out, const RTFText::Run& run, const Tables& tables) {
  out += "\\plain\\f" + std::to_string(Tables::Font(run)) + "\\fs" +
         std::to_string(std::max(1L, std::lround(run.size * 2)));
  if (run.bold) out += "\\b";
  if (run.italic) out += "\\i";
  if (run.underline) out += "\\ul";
  if (run.strike) out += "\\strike";
  const int color = tables.Color(run.color);
  if (color > 0) out += "\\cf" + std::to_string(color);
  if (run.highlight) out += "\\highlight" + std::to_string(tables.Color(*run.highlight));
  const long shift = std::lround(run.shift * kHalfPointsPerPoint);
  if (shift > 0) out += "\\up" + std::to_string(shift);
  if (shift < 0) out += "\\dn" + std::to_string(-shift);
  out += " ";
}

}  // namespace

std::string RTFWriter::Write(const RTFText& text) {
  const Tables tables(text);
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
  tables.Put(out);
  const std::u16string units = UTF16(text.text);
  std::size_t run = 0;
  std::size_t paragraph = 0;
  RTFText::Paragraph plain;
  PutParagraph(out, text.paragraphs.empty() ? plain : text.paragraphs[0]);
  // Goes one step past the last unit, so that a paragraph starting at the very end still gets its
  // look.
  for (std::size_t at = 0; at <= units.size(); ++at) {
    const auto offset = std::int32_t(at);
    while (paragraph + 1 < text.paragraphs.size() && text.paragraphs[paragraph + 1].start <= offset) {
      ++paragraph;
      // Past the first paragraph, a look is written only right after a carriage return; one
      // starting elsewhere is passed over and the look before it stays.
      if (text.paragraphs[paragraph].start == offset && at > 0 && units[at - 1] == u'\r')
        PutParagraph(out, text.paragraphs[paragraph]);
    }
    bool changed = false;
    while (run < text.runs.size() && text.runs[run].start <= offset) {
      ++run;
      changed = true;
    }
    // Here run counts the runs started so far, so the current one is run - 1; of several starting
    // at one offset only the last is written.
    if (changed && at < units.size()) PutRun(out, text.runs[run - 1], tables);
    if (at == units.size()) break;
    if (units[at] == u'\r' || units[at] == u'\n') out += "\\par\n";
    else PutUnit(out, units[at]);
  }
  // A break that ends the text starts an empty last paragraph, which a reader
  // keeps only when a break closes it too.
  if (!units.empty() && (units.back() == u'\r' || units.back() == u'\n')) out += "\\par\n";
  out += "}\n";
  return out;
}
