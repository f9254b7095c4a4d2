/*
 * Carries styled text both ways between RTF and the text engine. Lay turns each RTF run and
 * paragraph into an engine run, a range with parallel arrays of tags, value pointers and byte
 * sizes, and hands them over with the text in one call. Of goes back: it walks the pane's runs and
 * paragraphs, takes most of a run's look from the note's content and the rest from the pane, and
 * takes the pictures out of the pane's offsets. What Lay multiplies by the scale, Of must not
 * write back scaled.
 */
#include "views/text/TextPaneRTF.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "framework/text/WText.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "platform/FontRegistry.h"

namespace {

constexpr double kFixedOne = 65536.0;
constexpr double kSmallestSize = 1;
// The largest whole size that still fits a signed four-byte value once multiplied by 65536.
constexpr double kLargestSize = 32767;

// Points become 16.16 fixed point: 1.5 is 98304. Points() turns them back.
TextFixed Fixed(double points) {
  return TextFixed(std::lround(points * kFixedOne));
}

FourCharCode AlignmentTag(RTFText::Alignment alignment) {
  switch (alignment) {
    case RTFText::Alignment::kCentre: return TextTag::kAlignCenter;
    case RTFText::Alignment::kRight: return TextTag::kAlignRight;
    case RTFText::Alignment::kJustified: return TextTag::kAlignFull;
    case RTFText::Alignment::kLeft: break;
  }
  return TextTag::kAlignLeft;
}

// The reverse of AlignmentTag; a tag it does not know reads as left.
RTFText::Alignment AlignmentOf(FourCharCode tag) {
  if (tag == TextTag::kAlignCenter) return RTFText::Alignment::kCentre;
  if (tag == TextTag::kAlignRight) return RTFText::Alignment::kRight;
  if (tag == TextTag::kAlignFull) return RTFText::Alignment::kJustified;
  return RTFText::Alignment::kLeft;
}

template <typename Spans>
std::int32_t EndOf(const Spans& spans, std::size_t i, std::int32_t length) {
  // A run stores only its start, so it ends where the next one starts and the last ends with the
  // text: starts 0 and 5 in a text of 12 give 0-5 and 5-12.
  return i + 1 < spans.size() ? std::clamp(spans[i + 1].start, 0, length) : length;
}

// One run's attribute values, with the engine's tags and pointers to them.
struct RunLook {
  // Tags, values and sizes are matched by position, and this count must equal the length of all
  // three. A run without highlight fills the eighth place with the transfer mode instead of the
  // back colour, so the count stays the same.
  static constexpr int kCount = 9;

  // The size is scaled, kept in range, then rounded to whole points: 11 at 1.25 is 13.75 and
  // becomes 14. The shift is scaled but not rounded.
  RunLook(const RTFText::Run& run, std::int16_t fontNumber, double scale, const PColor& textColor)
      : font(fontNumber),
        bold(run.bold),
        italic(run.italic),
        underline(run.underline),
        strike(run.strike),
        size(Fixed(std::round(std::clamp(run.size * scale, kSmallestSize, kLargestSize)))),
        color((run.color == PColor::Black() ? textColor : run.color).Channels()),
        back(run.highlight.value_or(PColor::White()).Channels()),
        shift(Fixed(run.shift * scale)),
        tags{TextTag::kFont,  TextTag::kBold, TextTag::kItalic,
             TextTag::kUnderline, TextTag::kStrike, TextTag::kSize,
             TextTag::kColor, run.highlight ? TextTag::kBackColor : TextTag::kTransferMode,
             TextTag::kShift},
        values{&font, &bold, &italic, &underline, &strike, &size, &color,
               run.highlight ? static_cast<const void*>(&back) : &plain, &shift},
        sizes{2, 1, 1, 1, 1, 4, 6, run.highlight ? 6 : 2, 4} {}
  // A copy's value pointers would still lead into the object it was copied from.
  RunLook(const RunLook&) = delete;
  RunLook& operator=(const RunLook&) = delete;

  // The result points into this object, which must outlive it.
  TextAttributeRun Over(std::int32_t start, std::int32_t end) const {
    return {start, end, kCount, tags, values, sizes};
  }

  std::int16_t font;
  std::uint8_t bold, italic, underline, strike;
  TextFixed size;
  RGBColor color, back;
  std::int16_t plain = 1;  // no highlight
  TextFixed shift;         // after the size it is drawn in
  FourCharCode tags[kCount];
  const void* values[kCount];
  std::int32_t sizes[kCount];
};

// Paragraph measures take no scale, and Of reads them back without dividing.
struct ParagraphLook {
  static constexpr int kCount = 6;

  explicit ParagraphLook(const RTFText::Paragraph& paragraph)
      : alignment(AlignmentTag(paragraph.alignment)),
        left(Fixed(paragraph.leftIndent)),
        right(Fixed(paragraph.rightIndent)),
        first(Fixed(paragraph.firstIndent)),
        before(Fixed(paragraph.spaceBefore)),
        after(Fixed(paragraph.spaceAfter)) {}
  ParagraphLook(const ParagraphLook&) = delete;
  ParagraphLook& operator=(const ParagraphLook&) = delete;

  TextAttributeRun Over(std::int32_t start, std::int32_t end) const {
    return {start, end, kCount, kTags, values, kSizes};
  }

  static constexpr FourCharCode kTags[kCount] = {TextTag::kAlignment,   TextTag::kLeftIndent,
                                                 TextTag::kRightIndent, TextTag::kFirstIndent,
                                                 TextTag::kSpaceBefore, TextTag::kSpaceAfter};
  static constexpr std::int32_t kSizes[kCount] = {4, 4, 4, 4, 4, 4};
  FourCharCode alignment;
  TextFixed left, right, first, before, after;
  const void* values[kCount] = {&alignment, &left, &right, &first, &before, &after};
};

// The engine's number of each of the text's fonts, looked up once each.
std::vector<std::int16_t> FontNumbers(const RTFText& rtf, std::int16_t fallbackFont) {
  // Every name adds one number, in order, so a run's font index works on this list too.
  std::vector<std::int16_t> numbers;
  const FontRegistry& registry = FontRegistry::Installed();
  for (const std::string& name : rtf.fonts) {
    const QString family = QString::fromStdString(name);
    // The note's text font and the application font keep their own numbers.
    const auto is = [&](int number) { return registry.Family(number).compare(family, Qt::CaseInsensitive) == 0; };
    // The two special fonts are compared by family before the registry is asked for a number; a
    // family it does not know gets the fallback.
    const int known = is(fallbackFont)                         ? fallbackFont
                      : is(FontRegistry::kApplicationFont) ? FontRegistry::kApplicationFont
                                                               : registry.Number(family);
    numbers.push_back(std::int16_t(known == FontRegistry::kUnknownFont ? fallbackFont : known));
  }
  return numbers;
}

double Points(WText& pane, std::int32_t offset, FourCharCode tag) {
  TextFixed value = 0;
  pane.GetOneAttribute(offset, tag, &value, 4);
  return value / kFixedOne;
}

}  // namespace

void TextPaneRTF::Lay(WText& pane, const RTFText& rtf, std::int16_t fallbackFont, double scale,
                      const PColor& textColor) {
  // The text's length as the pane will count it: UTF-16 units.
  const auto length = std::int32_t(QString::fromStdString(rtf.text).size());
  const std::vector<std::int16_t> fonts = FontNumbers(rtf, fallbackFont);
  // Built in place: the engine's runs point into the looks.
  std::deque<ParagraphLook> paragraphs;
  // A deque leaves its elements in place as it grows, so the pointers taken from earlier looks
  // stay good.
  std::deque<RunLook> looks;
  std::vector<TextAttributeRun> runs;
  for (std::size_t i = 0; i < rtf.paragraphs.size(); ++i) {
    const std::int32_t start = std::clamp(rtf.paragraphs[i].start, 0, length);
    // The end is never let fall before the start: if the next paragraph starts at 4 and this one
    // at 10, this one covers 10-10.
    runs.push_back(paragraphs.emplace_back(rtf.paragraphs[i])
                       .Over(start, std::max(start, EndOf(rtf.paragraphs, i, length))));
  }
  for (std::size_t i = 0; i < rtf.runs.size(); ++i) {
    const RTFText::Run& run = rtf.runs[i];
    // A run with no font, or an index outside the font list, takes the fallback.
    const std::int16_t font =
        run.font >= 0 && std::size_t(run.font) < fonts.size() ? fonts[std::size_t(run.font)] : fallbackFont;
    const std::int32_t start = std::clamp(run.start, 0, length);
    runs.push_back(looks.emplace_back(run, font, scale, textColor)
                       .Over(start, std::max(start, EndOf(rtf.runs, i, length))));
  }
  // The looks must still be alive here, since the runs only point at their values.
  pane.PutStyled(rtf.text, runs);
}

RTFText TextPaneRTF::Of(WText& pane, const Content& content, const std::vector<std::int32_t>& objects,
                        double scale) {
  RTFText rtf;
  rtf.text = content.GetText();
  // Both lookups search by halves, so the object offsets must be in rising order.
  const auto isObject = [&objects](std::int32_t offset) {
    return std::binary_search(objects.begin(), objects.end(), offset);
  };
  // Subtracting this turns a pane offset into a content offset: with objects at 3 and 8, pane
  // offset 10 is content offset 8.
  const auto objectsBefore = [&objects](std::int32_t offset) {
    return std::int32_t(std::lower_bound(objects.begin(), objects.end(), offset) - objects.begin());
  };
  // The content's runs give the looks it keeps (fonts, sizes, faces, colours
  // as the note holds them); the pane's, what only the RTF keeps.
  int style = 0;
  for (std::int32_t i = 0, count = pane.CountRuns(); i < count; ++i) {
    std::int32_t start = 0, end = 0;
    pane.GetRunRange(i, start, end);
    while (start < end && isObject(start)) ++start;
    // A run of nothing but pictures has no text to style. The first run is kept even so, so that
    // the RTF has a look from its start.
    if (start >= end && !rtf.runs.empty()) continue;
    RTFText::Run run;
    run.start = start - objectsBefore(start);
    while (style + 1 < content.GetStyleCount() && content.GetStyle(style + 1).Start() <= run.start) ++style;
    // The style reached is the last one starting at or before the run, compared in content
    // offsets. A note without styles leaves the run's defaults.
    if (style < content.GetStyleCount()) {
      const StyleElement& look = content.GetStyle(style);
      run.font = rtf.FontNumber(FontRegistry::Installed().Family(look.Font()).toStdString());
      run.size = look.FontSize();
      run.bold = look.Bold();
      run.italic = look.Italic();
      run.underline = look.Underline();
      run.color = look.Color();
    }
    std::uint8_t strike = 0;
    pane.GetOneAttribute(start, TextTag::kStrike, &strike, 1);
    run.strike = strike != 0;
    std::int16_t mode = 1;
    pane.GetOneAttribute(start, TextTag::kTransferMode, &mode, 2);
    // Mode 1 is what Lay gives a run without highlight, so the back colour is read only for other
    // modes.
    if (mode != 1) {
      RGBColor back;
      pane.GetOneAttribute(start, TextTag::kBackColor, &back, 6);
      run.highlight = PColor(back);
    }
    // Undoes the scaling in Lay: a shift of 3 at 1.5 stands as 4.5 in the pane and returns to 3.
    // The scale must not be 0.
    run.shift = Points(pane, start, TextTag::kShift) / scale;
    // With the starts made equal, the comparison is of looks alone, and a run that looks like the
    // last one just extends it. A different look at the same start replaces the last run, which
    // had no text of its own.
    if (!rtf.runs.empty()) {
      RTFText::Run last = rtf.runs.back();
      last.start = run.start;
      if (last == run) continue;
      if (rtf.runs.back().start == run.start) rtf.runs.pop_back();
    }
    rtf.runs.push_back(run);
  }
  const std::int32_t length = pane.GetTextLength();
  // The walk uses pane offsets, pictures included, and records a paragraph before testing for the
  // end, so an empty text still gets one.
  for (std::int32_t at = 0;;) {
    std::int32_t start = 0, end = 0;
    pane.FindParagraph(at, 0, start, end);
    RTFText::Paragraph paragraph;
    paragraph.start = start - objectsBefore(start);
    FourCharCode alignment = TextTag::kAlignLeft;
    pane.GetOneAttribute(start, TextTag::kAlignment, &alignment, 4);
    paragraph.alignment = AlignmentOf(alignment);
    paragraph.leftIndent = Points(pane, start, TextTag::kLeftIndent);
    paragraph.rightIndent = Points(pane, start, TextTag::kRightIndent);
    paragraph.firstIndent = Points(pane, start, TextTag::kFirstIndent);
    paragraph.spaceBefore = Points(pane, start, TextTag::kSpaceBefore);
    paragraph.spaceAfter = Points(pane, start, TextTag::kSpaceAfter);
    rtf.paragraphs.push_back(paragraph);
    // The first test stops the loop if the engine's paragraph does not move it forward.
    if (end <= at || end >= length) break;
    at = end;
  }
  return rtf;
}
