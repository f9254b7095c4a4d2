// One style run of a note's text: where it begins and how its text looks (font
// number, size, face bits, colour, line height and ascent), field for field the
// element of the text engine's style scrap. Starts count the text engine's units:
// UTF-16 code units of the note's text.
#pragma once

#include <cstdint>

#include "foundation/drawing/PColor.h"

class StyleElement {
 public:
  static constexpr std::uint8_t kBold = 0x01;
  static constexpr std::uint8_t kItalic = 0x02;
  static constexpr std::uint8_t kUnderline = 0x04;

  // Start, line height, ascent and face 0; font 1 (the application font), 12
  // points, black.
  StyleElement() = default;

  bool operator==(const StyleElement&) const = default;

  std::int32_t Start() const { return start_; }
  void SetStart(long start) { start_ = std::int32_t(start); }
  std::int16_t Font() const { return font_; }
  void SetFont(long font) { font_ = std::int16_t(font); }
  double FontSize() const { return size_; }
  // Rounded half away from zero, pinned to 16 bits.
  void SetFontSize(double size);
  PColor Color() const { return PColor(color_); }
  void SetColor(const PColor& color) { color_ = color.Channels(); }

  bool Bold() const { return (face_ & kBold) != 0; }
  void SetBold(bool on) { SetFaceBit(kBold, on); }
  bool Italic() const { return (face_ & kItalic) != 0; }
  void SetItalic(bool on) { SetFaceBit(kItalic, on); }
  bool Underline() const { return (face_ & kUnderline) != 0; }
  void SetUnderline(bool on) { SetFaceBit(kUnderline, on); }

  // The rest of the scrap element, carried along untouched by the model.
  std::int16_t LineHeight() const { return lineHeight_; }
  void SetLineHeight(std::int16_t height) { lineHeight_ = height; }
  std::int16_t Ascent() const { return ascent_; }
  void SetAscent(std::int16_t ascent) { ascent_ = ascent; }
  std::uint8_t Face() const { return face_; }
  void SetFace(std::uint8_t face) { face_ = face; }
  std::uint8_t Filler() const { return filler_; }
  void SetFiller(std::uint8_t filler) { filler_ = filler; }
  std::int16_t Size() const { return size_; }
  void SetSize(std::int16_t size) { size_ = size; }

  // A 16-bit value times the factor, rounded half away from zero and pinned.
  static std::int16_t Scaled(std::int16_t value, double factor);

 private:
  void SetFaceBit(std::uint8_t bit, bool on) {
    face_ = std::uint8_t(on ? (face_ | bit) : (face_ & ~bit));
  }

  std::int32_t start_ = 0;
  std::int16_t lineHeight_ = 0;
  std::int16_t ascent_ = 0;
  std::int16_t font_ = 1;
  std::uint8_t face_ = 0;
  std::uint8_t filler_ = 0;
  std::int16_t size_ = 12;
  RGBColor color_;
};
