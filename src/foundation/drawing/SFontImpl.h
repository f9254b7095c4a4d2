// The platform services of fonts: the family-name and font-number registry, the
// current port's text settings and metrics, and text measurement.
#pragma once

#include <string>

class SFont;
class SRect;
class UnicodeString;

class SFontImpl {
 public:
  virtual ~SFontImpl() = default;
  // The number of a family; 1024 when there is no such family.
  virtual int FontNumber(const std::string& name) = 0;
  // The family of a number; empty for an unknown number.
  virtual std::string FontName(int number) = 0;
  virtual void SetFont(int number) = 0;
  virtual void SetStyle(int face) = 0;
  virtual void TextSize(int size) = 0;
  virtual int NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) = 0;
  virtual int NeededWidth(const UnicodeString& text) = 0;
  virtual int Ascent() { return 0; }
  virtual int Descent() { return 0; }
  virtual int Leading() { return 0; }
  virtual int ATSU(const std::string& name) { return 0; }
  // The name by which a context selects the family; empty when there is none.
  virtual std::string PostScriptName(const std::string& name) = 0;
  // The family name of a theme font; empty when the platform has none.
  virtual std::string ThemeFontName(int themeFontId) = 0;
};
