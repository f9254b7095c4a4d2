#include "views/text/TextPaneRTF.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "framework/text/WText.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "platform/FontRegistry.h"

namespace {

constexpr double kFixedOne = 65536.0;
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 32767;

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

RTFText::Alignment AlignmentOf(FourCharCode tag) {
  if (tag == TextTag::kAlignCenter) return RTFText::Alignment::kCentre;
  if (tag == TextTag::kAlignRight) return RTFText::Alignment::kRight;
  if (tag == TextTag::kAlignFull) return RTFText::Alignment::kJustified;
  return RTFText::Alignment::kLeft;
}

template <typename Spans>
std::int32_t EndOf(const Spans& spans, std::size_t i, std::int32_t length) {
  return i + 1 < spans.size() ? std::clamp(spans[i + 1].start, 0, length) : length;
}

void LayRun(WText& pane, const RTFText::Run& run, std::int32_t start, std::int32_t end,
            std::int16_t fallbackFont, double scale, const PColor& textColor) {
  const int known = run.font.empty() ? FontRegistry::kUnknownFont
                                     : FontRegistry::Installed().Number(QString::fromStdString(run.font));
  const auto font = std::int16_t(known == FontRegistry::kUnknownFont ? fallbackFont : known);
  const std::uint8_t bold = run.bold, italic = run.italic, underline = run.underline;
  const TextFixed size = Fixed(std::round(std::clamp(run.size * scale, kSmallestSize, kLargestSize)));
  const RGBColor color = (run.color == PColor::Black() ? textColor : run.color).Channels();
  const FourCharCode tags[] = {TextTag::kFont, TextTag::kBold,  TextTag::kItalic,
                               TextTag::kUnderline, TextTag::kSize, TextTag::kColor};
  const void* values[] = {&font, &bold, &italic, &underline, &size, &color};
  const std::int32_t sizes[] = {2, 1, 1, 1, 4, 6};
  pane.SetAttributes(start, end, 6, tags, values, sizes);
}

void LayParagraph(WText& pane, const RTFText::Paragraph& paragraph, std::int32_t start, std::int32_t end) {
  const FourCharCode alignment = AlignmentTag(paragraph.alignment);
  const TextFixed left = Fixed(paragraph.leftIndent), right = Fixed(paragraph.rightIndent),
                  first = Fixed(paragraph.firstIndent), before = Fixed(paragraph.spaceBefore),
                  after = Fixed(paragraph.spaceAfter);
  const FourCharCode tags[] = {TextTag::kAlignment,   TextTag::kLeftIndent,  TextTag::kRightIndent,
                               TextTag::kFirstIndent, TextTag::kSpaceBefore, TextTag::kSpaceAfter};
  const void* values[] = {&alignment, &left, &right, &first, &before, &after};
  const std::int32_t sizes[] = {4, 4, 4, 4, 4, 4};
  pane.SetAttributes(start, std::max(start, end), 6, tags, values, sizes);
}

double Points(WText& pane, std::int32_t offset, FourCharCode tag) {
  TextFixed value = 0;
  pane.GetOneAttribute(offset, tag, &value, 4);
  return value / kFixedOne;
}

}  // namespace

void TextPaneRTF::Lay(WText& pane, const RTFText& rtf, std::int16_t fallbackFont, double scale,
                      const PColor& textColor) {
  pane.Put(0, pane.GetTextLength(), rtf.text, TextFlavor::kUTF8, 0, {});
  const std::int32_t length = pane.GetTextLength();
  for (std::size_t i = 0; i < rtf.paragraphs.size(); ++i) {
    const std::int32_t start = std::clamp(rtf.paragraphs[i].start, 0, length);
    LayParagraph(pane, rtf.paragraphs[i], start, EndOf(rtf.paragraphs, i, length));
  }
  for (std::size_t i = 0; i < rtf.runs.size(); ++i) {
    const std::int32_t start = std::clamp(rtf.runs[i].start, 0, length);
    LayRun(pane, rtf.runs[i], start, std::max(start, EndOf(rtf.runs, i, length)), fallbackFont, scale,
           textColor);
  }
}

RTFText TextPaneRTF::Of(WText& pane, const Content& content, const std::vector<std::int32_t>& objects) {
  RTFText rtf;
  rtf.text = content.GetText();
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& style = content.GetStyle(i);
    RTFText::Run run;
    run.start = style.Start();
    run.font = FontRegistry::Installed().Family(style.Font()).toStdString();
    run.size = style.FontSize();
    run.bold = style.Bold();
    run.italic = style.Italic();
    run.underline = style.Underline();
    run.color = style.Color();
    rtf.runs.push_back(run);
  }
  const auto objectsBefore = [&objects](std::int32_t offset) {
    return std::int32_t(std::lower_bound(objects.begin(), objects.end(), offset) - objects.begin());
  };
  const std::int32_t length = pane.GetTextLength();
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
    if (end <= at || end >= length) break;
    at = end;
  }
  return rtf;
}
