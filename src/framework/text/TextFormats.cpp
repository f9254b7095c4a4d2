/*
 * Translates attributes between tagged raw bytes and Qt formats, in both directions. ApplyChar and
 * ApplyBlock check the byte count, keep the fixed-point values and font number unrounded in user
 * properties, and set the Qt property that shows them; colours, weight, slant, lines and alignment
 * live in the Qt property alone. Read goes back the same way, preferring the unrounded value and
 * answering a default when nothing is set. ToRun and ApplyRun are built on Read and ApplyChar, so
 * a style run follows the same rules.
 */
#include "framework/text/TextFormats.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextOption>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "foundation/drawing/SFont.h"

namespace {

// The size must equal T's exactly, and `out` is untouched on failure. memcpy lets the bytes lie at
// any alignment.
template <typename T>
bool Take(const void* value, std::int32_t size, T& out) {
  if (value == nullptr || size != std::int32_t(sizeof(T))) return false;
  std::memcpy(&out, value, sizeof(T));
  return true;
}

// T decides how many bytes the caller must offer, which is why Read casts each answer to the width
// of its tag before passing it here.
template <typename T>
bool Give(void* value, std::int32_t size, const T& in) {
  if (value == nullptr || size != std::int32_t(sizeof(T))) return false;
  std::memcpy(value, &in, sizeof(T));
  return true;
}

// Each number is looked up through SFont once and its name kept for the life of the process, so
// later name changes would not be seen.
QString FontFamily(int number) {
  static std::map<int, QString> names;
  auto found = names.find(number);
  if (found == names.end()) {
    found = names.emplace(number, QString::fromStdString(SFont(number).Name())).first;
  }
  return found->second;
}

QColor ToQColor(const RGBColor& c) { return QColor::fromRgba64(c.red, c.green, c.blue, 0xFFFF); }

// All 16 bits of each component survive the round trip with ToQColor; alpha is dropped.
RGBColor FromQColor(const QColor& color) {
  const QRgba64 c = color.rgba64();
  return {c.red(), c.green(), c.blue()};
}

int PixelSize(TextFixed size) { return std::max(1, int(std::lround(size / 65536.0))); }

// Qt takes the baseline offset as a percentage, so the shift is divided by the current pixel size:
// 3 points (196608) at 12 pixels gives 25. Without a pixel size, 12 is assumed, the same as
// DefaultChar's size.
void SetShift(QTextCharFormat& format, TextFixed shift) {
  format.setProperty(TextProperty::kShift, shift);
  const double pixels = format.hasProperty(QTextFormat::FontPixelSize) ? format.intProperty(QTextFormat::FontPixelSize) : 12;
  format.setBaselineOffset(shift == 0 ? 0 : shift / 65536.0 / pixels * 100.0);
}

void SetFixed(QTextBlockFormat& format, int property, TextFixed value) {
  format.setProperty(property, value);
  const double points = value / 65536.0;
  switch (property) {
    case TextProperty::kLeftIndent: format.setLeftMargin(points); break;
    case TextProperty::kRightIndent: format.setRightMargin(points); break;
    case TextProperty::kFirstIndent: format.setTextIndent(points); break;
    case TextProperty::kSpaceBefore: format.setTopMargin(points); break;
    case TextProperty::kSpaceAfter: format.setBottomMargin(points); break;
    // The value counts extra lines, so one line is added before making a percentage: half an extra
    // line (32768) gives 150.
    case TextProperty::kLineSpacing:
      if (value == 0) {
        format.setLineHeight(100, QTextBlockFormat::SingleHeight);
      } else {
        format.setLineHeight(100.0 * (1.0 + points), QTextBlockFormat::ProportionalHeight);
      }
      break;
    default: break;
  }
}

// 0 can mean "no such property" because the real ones all lie above UserProperty. Alignment and
// tabs are left out, as their values are not a single fixed-point number, and are handled
// separately by the callers.
int BlockProperty(FourCharCode tag) {
  using namespace TextTag;
  if (tag == kLeftIndent) return TextProperty::kLeftIndent;
  if (tag == kRightIndent) return TextProperty::kRightIndent;
  if (tag == kFirstIndent) return TextProperty::kFirstIndent;
  if (tag == kLineSpacing) return TextProperty::kLineSpacing;
  if (tag == kSpaceBefore) return TextProperty::kSpaceBefore;
  if (tag == kSpaceAfter) return TextProperty::kSpaceAfter;
  return 0;
}

// Bit 1 is bold, 2 italic, 4 underline, the same bits ApplyRun unpacks; bold with underline gives
// 5. Strikeout has no bit here and is lost in a run.
std::uint8_t Face(const QTextCharFormat& f) {
  std::uint8_t face = 0;
  if (f.fontWeight() >= QFont::Bold) face |= 1;
  if (f.fontItalic()) face |= 2;
  if (f.fontUnderline()) face |= 4;
  return face;
}

}  // namespace

// Goes through ApplyChar so that the user properties and the Qt ones are both set. The literal
// sizes must match the value types, because a mismatch would return false unnoticed and leave the
// attribute unset.
QTextCharFormat TextFormats::DefaultChar() {
  QTextCharFormat format;
  const std::int16_t font = 1;
  ApplyChar(format, TextTag::kFont, &font, 2);
  const TextFixed size = TextFixedFromInt(12);
  ApplyChar(format, TextTag::kSize, &size, 4);
  const RGBColor black;
  ApplyChar(format, TextTag::kColor, &black, 6);
  return format;
}

bool TextFormats::IsParagraphTag(FourCharCode tag) {
  return BlockProperty(tag) != 0 || tag == TextTag::kAlignment || tag == TextTag::kTabs;
}

// Each branch tests the tag and takes the value in one condition, so a known tag with a wrong size
// falls through to the last else just like an unknown tag, and the format is left as it was.
bool TextFormats::ApplyChar(QTextCharFormat& format, FourCharCode tag, const void* value,
                            std::int32_t size) {
  using namespace TextTag;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  std::uint8_t flag = 0;
  RGBColor color;
  if (tag == kFont && Take(value, size, i16)) {
    format.setProperty(TextProperty::kFontNumber, int(i16));
    format.setFontFamilies({FontFamily(i16)});
  } else if (tag == kSize && Take(value, size, i32)) {
    format.setProperty(TextProperty::kSize, i32);
    format.setProperty(QTextFormat::FontPixelSize, PixelSize(i32));
    // The stored percentage depends on the pixel size, so a new size must recompute it: a 3-point
    // shift is 25 at 12 pixels but 12.5 at 24.
    if (format.hasProperty(TextProperty::kShift)) SetShift(format, format.intProperty(TextProperty::kShift));
  } else if (tag == kColor && Take(value, size, color)) {
    format.setForeground(ToQColor(color));
  } else if (tag == kBackColor && Take(value, size, color)) {
    format.setBackground(ToQColor(color));
  } else if (tag == kTransferMode && Take(value, size, i16)) {
    // Only mode 1 has an effect; other modes are accepted and change nothing. Order matters when a
    // run sets both: a background colour applied after mode 1 brings the background back.
    if (i16 == 1) format.clearBackground();
  } else if (tag == kBold && Take(value, size, flag)) {
    format.setFontWeight(flag != 0 ? QFont::Bold : QFont::Normal);
  } else if (tag == kItalic && Take(value, size, flag)) {
    format.setFontItalic(flag != 0);
  } else if (tag == kUnderline && Take(value, size, flag)) {
    format.setFontUnderline(flag != 0);
  } else if (tag == kStrike && Take(value, size, flag)) {
    format.setFontStrikeOut(flag != 0);
  } else if (tag == kShift && Take(value, size, i32)) {
    SetShift(format, i32);
  } else {
    return false;
  }
  return true;
}

bool TextFormats::ApplyBlock(QTextBlockFormat& format, FourCharCode tag, const void* value,
                             std::int32_t size) {
  using namespace TextTag;
  if (tag == kAlignment) {
    FourCharCode a = 0;
    if (!Take(value, size, a)) return false;
    // An alignment code not listed here becomes left rather than an error.
    format.setAlignment(a == kAlignCenter ? Qt::AlignHCenter
                        : a == kAlignRight ? Qt::AlignRight
                        : a == kAlignFull  ? Qt::AlignJustify
                                           : Qt::AlignLeft);
    return true;
  }
  if (tag == kTabs) {
    // A null value with size 0 is accepted and removes all the tab stops.
    if (value == nullptr && size != 0) return false;
    // Only whole four-byte stops are accepted: 8 bytes give two stops, 10 bytes are refused.
    if (size % 4 != 0 || size < 0) return false;
    QList<QTextOption::Tab> tabs;
    // Two lists are kept in step: `tabs` in points for Qt's layout, and `exact` in 16.16 for Read
    // to return.
    QList<QVariant> exact;
    for (std::int32_t i = 0; i < size / 4; ++i) {
      TextFixed stop = 0;
      std::memcpy(&stop, static_cast<const char*>(value) + 4 * i, 4);
      tabs.append(QTextOption::Tab(stop / 65536.0, QTextOption::LeftTab));
      exact.append(stop);
    }
    format.setTabPositions(tabs);
    format.setProperty(TextProperty::kTabs, exact);
    return true;
  }
  TextFixed fixed = 0;
  const int property = BlockProperty(tag);
  if (property == 0 || !Take(value, size, fixed)) return false;
  SetFixed(format, property, fixed);
  return true;
}

// Character tags are answered from `f` and paragraph tags from `b`, so a caller may pass an empty
// format for the side it does not ask about. False means an unknown tag, a null buffer or an
// unsuitable size.
bool TextFormats::Read(const QTextCharFormat& f, const QTextBlockFormat& b, FourCharCode tag,
                       void* value, std::int32_t size) {
  using namespace TextTag;
  if (tag == kFont) {
    return Give(value, size, std::int16_t(f.hasProperty(TextProperty::kFontNumber)
                                               ? f.intProperty(TextProperty::kFontNumber)
                                               : 1));
  }
  if (tag == kSize) {
    // Taken from the stored size, not the pixel size, so 12.5 points reads back as 12.5 although
    // it is drawn at 13 pixels.
    return Give(value, size, TextFixed(f.hasProperty(TextProperty::kSize) ? f.intProperty(TextProperty::kSize)
                                                                          : TextFixedFromInt(12)));
  }
  if (tag == kColor) return Give(value, size, f.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(f.foreground().color()) : RGBColor{});
  if (tag == kBackColor) {
    if (f.hasProperty(QTextFormat::BackgroundBrush)) return Give(value, size, FromQColor(f.background().color()));
    return Give(value, size, RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
  }
  if (tag == kTransferMode) {
    // The mode itself is not stored; it is worked out from whether a background is set, so a mode
    // other than 1 applied without a background still reads as 1.
    return Give(value, size, std::int16_t(f.hasProperty(QTextFormat::BackgroundBrush) ? 0 : 1));
  }
  if (tag == kBold) return Give(value, size, std::uint8_t(f.fontWeight() >= QFont::Bold));
  if (tag == kItalic) return Give(value, size, std::uint8_t(f.fontItalic()));
  if (tag == kUnderline) return Give(value, size, std::uint8_t(f.fontUnderline()));
  if (tag == kStrike) return Give(value, size, std::uint8_t(f.fontStrikeOut()));
  // intProperty gives 0 for a missing property, which here means no shift.
  if (tag == kShift) return Give(value, size, TextFixed(f.intProperty(TextProperty::kShift)));
  if (tag == kAlignment) {
    const Qt::Alignment a = b.alignment();
    return Give(value, size, (a & Qt::AlignHCenter)   ? kAlignCenter
                             : (a & Qt::AlignRight)   ? kAlignRight
                             : (a & Qt::AlignJustify) ? kAlignFull
                                                      : kAlignLeft);
  }
  if (tag == kTabs) {
    const QList<QVariant> tabs = b.property(TextProperty::kTabs).toList();
    // Unlike the other tags, a larger buffer is accepted: three stops need 12 bytes, and bytes
    // beyond them stay untouched. The number of stops is not reported.
    if (value == nullptr || size < std::int32_t(4 * tabs.size())) return false;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
      const TextFixed stop = tabs[i].toInt();
      std::memcpy(static_cast<char*>(value) + 4 * i, &stop, 4);
    }
    return true;
  }
  const int property = BlockProperty(tag);
  if (property == 0) return false;
  return Give(value, size, TextFixed(b.intProperty(property)));
}

// The run holds whole points, so a fractional size is rounded here: 12.5 becomes 13. Line height
// and ascent are 0 when the format has none, which ApplyRun takes as "leave alone".
StyleScrapRun TextFormats::ToRun(const QTextCharFormat& f, std::int32_t start) {
  StyleScrapRun run;
  run.start = start;
  Read(f, {}, TextTag::kFont, &run.font, 2);
  TextFixed size = 0;
  Read(f, {}, TextTag::kSize, &size, 4);
  run.size = std::int16_t(std::lround(size / 65536.0));
  run.face = Face(f);
  Read(f, {}, TextTag::kColor, &run.color, 6);
  run.lineHeight = std::int16_t(f.intProperty(TextProperty::kLineHeight));
  run.ascent = std::int16_t(f.intProperty(TextProperty::kAscent));
  return run;
}

void TextFormats::ApplyRun(QTextCharFormat& format, const StyleScrapRun& run) {
  ApplyChar(format, TextTag::kFont, &run.font, 2);
  const TextFixed size = TextFixedFromInt(run.size);
  ApplyChar(format, TextTag::kSize, &size, 4);
  // Clear bits are applied as well as set ones, so a plain run removes bold, italic and underline
  // from the format it is laid over.
  const std::uint8_t bold = run.face & 1, italic = (run.face >> 1) & 1, underline = (run.face >> 2) & 1;
  ApplyChar(format, TextTag::kBold, &bold, 1);
  ApplyChar(format, TextTag::kItalic, &italic, 1);
  ApplyChar(format, TextTag::kUnderline, &underline, 1);
  ApplyChar(format, TextTag::kColor, &run.color, 6);
  if (run.lineHeight != 0) format.setProperty(TextProperty::kLineHeight, int(run.lineHeight));
  if (run.ascent != 0) format.setProperty(TextProperty::kAscent, int(run.ascent));
}

// Works on its own copy and keeps font, size and colours. Qt's object type and image properties
// must go along with ours, or the text would still be treated as an object.
QTextCharFormat TextFormats::WithoutObject(QTextCharFormat format) {
  if (!IsObject(format)) return format;
  format.setObjectType(QTextFormat::NoObject);
  for (int p : {int(TextProperty::kObjectType), int(TextProperty::kObjectData), int(TextProperty::kObjectWidth),
                int(TextProperty::kObjectHeight), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                int(QTextFormat::ImageHeight)}) {
    format.clearProperty(p);
  }
  return format;
}

// Judged by our own property, not by Qt's object type.
bool TextFormats::IsObject(const QTextCharFormat& format) {
  return format.hasProperty(TextProperty::kObjectType);
}
