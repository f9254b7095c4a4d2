// The font services over Qt: numbers from the font registry, the current port's
// text settings, and metrics and widths of the port's font.
#pragma once

#include <QFont>

#include "foundation/drawing/SFontImpl.h"

class SFontMac : public SFontImpl {
 public:
  int FontNumber(const std::string& name) override;
  std::string FontName(int number) override;
  void SetFont(int number) override;
  void SetStyle(int face) override;
  void TextSize(int size) override;
  // One line's height when the rectangle is wider than the text's UTF-16 units
  // times the font size; else the height of the text wrapped to the rectangle's
  // width, laid out on a sandbox image (a rectangle under 50 wide answers its own
  // height).
  int NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) override;
  // The advance of the text in the port's font, rounded up.
  int NeededWidth(const UnicodeString& text) override;
  int Ascent() override;
  int Descent() override;
  int Leading() override;
  // The font's number, 0 for an unknown family.
  int ATSU(const std::string& name) override;
  std::string PostScriptName(const std::string& name) override;
  // The desktop's general font for the system, application, views, label, menu,
  // button, toolbar and alert fonts, its title font for window titles, and the
  // port's font for the current-port font.
  std::string ThemeFontName(int themeFontId) override;

 private:
  static QFont PortFont();
};
