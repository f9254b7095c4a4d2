// The portable font: a family named by name or by font number, with a point size.
// It makes itself the current port's text font or selects itself into a drawing
// context, and measures text. Name and number are reconciled lazily, once: the
// first Get, GetStyle or Use fills in whichever was missing. Every font has its own
// platform object.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"

class DC;
class SFontImpl;
class SRect;
class UnicodeString;

// A font, face, size and colour as the font panel takes them.
struct TextStyle {
  int font = 0;
  int face = 0;
  int size = 0;
  RGBColor color;
};

class SFont {
 public:
  // Font numbers with a meaning of their own.
  static constexpr int kApplicationFont = 1;
  static constexpr int kUnknownFont = 1024;
  // The family drawn when a font's own cannot be found.
  static constexpr const char* kSubstituteFont = "Lucida Grande";

  // The application font.
  SFont();
  // A font number; 0 is looked up by (empty) name.
  explicit SFont(int number);
  explicit SFont(const std::string& name);
  // A copy has its own platform object and has not been selected anywhere yet.
  SFont(const SFont& other);
  SFont(SFont&& other) noexcept;
  // Copies name, number, resolution and size; whether the font was found stays.
  SFont& operator=(const SFont& other);
  ~SFont();

  // Makes the font the current port's font, and with a size other than 0 its size.
  void Use();
  void Use(int size);
  // Selects the font into the context at the size, or the substitute when the
  // platform has no such family; a null context gets the port form.
  void Use(DC* dc, int size);

  // The font number, after resolving.
  int Get();
  int GetSize() const { return size_; }
  // Sets the port's text size and this font's.
  void Size(int size);
  // Number, plain face and size.
  TextStyle GetStyle();
  // The platform's name for the font number (not the stored name).
  std::string Name() const;
  // Sets the port's face (1 bold, 2 italic, 4 underline, ...); the font keeps none.
  void SetStyle(int face);
  void Plain() { SetStyle(0); }
  // The platform's number for the stored name; 1024 for an unknown family.
  int FontNumber() const;
  // The identifier of the font for styled text: the platform's for the name, else
  // the font number.
  int ATSU() const;

  // Height of the text wrapped to the rectangle's width, and width on one line;
  // measured in the port's current font (make this font current first).
  int NeededHeight(const UnicodeString& text, const SRect& rect);
  int NeededWidth(const UnicodeString& text);
  int Ascent();
  int Descent();
  int Leading();
  // Whether the last selection into a context found the font.
  bool FontInstalled() const { return fontInstalled_; }

  // The font of a theme font (system, small system, views, ...) at size 12; the
  // application font when the platform has none.
  static SFont ForTheme(int themeFontId);

 private:
  void Init();

  std::unique_ptr<SFontImpl> impl_;
  std::string name_;
  int size_ = 12;
  int number_ = 0;
  bool resolved_ = false;
  bool fontInstalled_ = false;
};
