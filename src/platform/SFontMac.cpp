/*
 * Keeps the text font, size and face in the current port and answers measurements from them. The
 * setters only store values; PortFont asks the registry for a matching font whenever an ascent,
 * descent, leading or width is wanted, so a changed setting or port shows in the next answer.
 * NeededHeight measures with the SFont it is given instead.
 */
#include "platform/SFontMac.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>

#include "foundation/drawing/SFont.h"
#include "foundation/geometry/SRect.h"
#include "foundation/text/UnicodeString.h"
#include "platform/FontRegistry.h"
#include "platform/PortFontMetrics.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

constexpr int kSandboxWidth = 1000;
constexpr int kSandboxHeight = 700;
constexpr int kCurrentPortFont = 200;
constexpr int kWindowTitleFont = 104;
constexpr int kUtilityWindowTitleFont = 106;

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The image wrapped text is measured on; made on first need and kept.
QImage* Sandbox() {
  // Made once and shared by later calls. A failed allocation is kept too, and NeededHeight then
  // answers 0 for text it would have to wrap.
  static QImage sandbox(kSandboxWidth, kSandboxHeight, QImage::Format_ARGB32_Premultiplied);
  return sandbox.isNull() ? nullptr : &sandbox;
}

// The known ids are 0 to 8, 100 to 109 and 200; for others, such as 9 or 110, ThemeFontName
// answers an empty name.
bool IsThemeFont(int id) {
  return (id >= 0 && id <= 8) || (id >= 100 && id <= 109) || id == kCurrentPortFont;
}

}  // namespace

int SFontMac::FontNumber(const std::string& name) {
  return FontRegistry::Installed().Number(ToQString(name));
}

std::string SFontMac::FontName(int number) {
  return FontRegistry::Installed().Family(number).toStdString();
}

void SFontMac::SetFont(int number) {
  Port::Current().textFont = number;
}

void SFontMac::SetStyle(int face) {
  Port::Current().textFace = face;
}

void SFontMac::TextSize(int size) {
  Port::Current().textSize = size;
}

int SFontMac::NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) {
  // Ten units at size 12 count as 120 wide: a rectangle 121 wide takes the one-line answer without
  // any layout, while one of exactly 120 goes on to be measured.
  if (double(rect.Width()) > double(text.size()) * font.GetSize()) {
    return font.Ascent() + font.Descent();
  }
  QImage* sandbox = Sandbox();
  if (sandbox == nullptr) return 0;
  QuartzDC dc(sandbox);
  font.Use(&dc, font.GetSize());
  font.Use(font.GetSize());
  return rect.NeededHeight(&dc, text);
}

int SFontMac::NeededWidth(const UnicodeString& text) {
  // Rounding up turns an advance of 41.2 into 42, so a box of the answered width does not lose the
  // last fraction of a pixel.
  return int(std::ceil(PortFontMetrics::Of(PortFont()).fine.horizontalAdvance(ToQString(text.UTF8()))));
}

int SFontMac::Ascent() {
  return PortFontMetrics::Of(PortFont()).whole.ascent();
}

int SFontMac::Descent() {
  return PortFontMetrics::Of(PortFont()).whole.descent();
}

int SFontMac::Leading() {
  return PortFontMetrics::Of(PortFont()).whole.leading();
}

int SFontMac::ATSU(const std::string& name) {
  int number = FontNumber(name);
  return number == FontRegistry::kUnknownFont ? 0 : number;
}

std::string SFontMac::PostScriptName(const std::string& name) {
  return FontRegistry::Installed().Canonical(ToQString(name)).toStdString();
}

std::string SFontMac::ThemeFontName(int themeFontId) {
  if (!IsThemeFont(themeFontId)) return {};
  if (themeFontId == kCurrentPortFont) return PortFont().family().toStdString();
  bool title = themeFontId == kWindowTitleFont || themeFontId == kUtilityWindowTitleFont;
  return QFontDatabase::systemFont(title ? QFontDatabase::TitleFont : QFontDatabase::GeneralFont)
      .family()
      .toStdString();
}

QFont SFontMac::PortFont() {
  const Port& port = Port::Current();
  return FontRegistry::Installed().FontFor(port.textFont, port.textSize, port.textFace);
}
