// The colour value of the whole program: three 16-bit channels and an opacity,
// with the derived colours (darker, lighter, faded, mixed, hue-saturation-value),
// the text form of colour attributes ("#rrggbb"), and the operations that make a
// colour the stroke or fill colour of a drawing context. Colour names belong to the
// document's colour table, which hands the other texts to FromString.
#pragma once

#include <cstdint>
#include <string>

class DC;
class PColorImpl;

// The three channels of a colour, without opacity.
struct RGBColor {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;

  bool operator==(const RGBColor&) const = default;
};

// A colour as fractions for text layout: each channel divided by 65536.
struct RGBAlphaColor {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
};

class PColor {
 public:
  // Black.
  PColor() = default;
  // The low 16 bits of each argument.
  PColor(unsigned long red, unsigned long green, unsigned long blue);
  explicit PColor(const RGBColor& channels);
  // White, then whatever FromString reads from the text (white when it reads nothing).
  explicit PColor(const std::string& text);
  // The channels of the record; opacity 1.
  PColor& operator=(const RGBColor& channels);

  static PColor White() { return PColor(0xFFFF, 0xFFFF, 0xFFFF); }
  static PColor Black() { return PColor(0, 0, 0); }
  static PColor Yellow() { return PColor(0xFFFF, 0xFFFF, 0); }
  // One of twenty fixed greys and blues; an index outside 0-19 gives white.
  static PColor Gray(int index);

  // Equal channels and equal opacity.
  bool operator==(const PColor&) const = default;

  std::uint16_t Red() const { return channels_.red; }
  std::uint16_t Green() const { return channels_.green; }
  std::uint16_t Blue() const { return channels_.blue; }
  const RGBColor& Channels() const { return channels_; }
  double GetOpacity() const { return opacity_; }
  void SetOpacity(double opacity) { opacity_ = opacity; }

  // Derived colours; the receiver is unchanged.
  PColor Darken() const;
  PColor Fade(double factor) const;
  PColor Mix(const PColor& other, double weight) const;
  PColor Mix(const PColor& other) const { return Mix(other, 0.5); }
  PColor Darker(double amount) const;
  PColor Lighter(double amount) const;

  // Hue in degrees (-1 for black, not a number for other greys), saturation and
  // value in percent.
  void ToHSV(double& hue, double& saturation, double& value) const;
  double Brightness() const;
  // The channels of a hue in degrees and a saturation and value in percent.
  static RGBColor HSV(double hue, double saturation, double value);

  // "#" and the high byte of each channel as two lowercase hexadecimal digits.
  static std::string ToString(const RGBColor& channels);
  std::string AsString() const { return ToString(channels_); }
  // Reads "#rgb", "#rrggbb", "HSV(h,s,v)", "RGB(r,g,b)" and "transparent" (which
  // leaves `out` as it was); false, with `out` untouched, for any other text.
  static bool FromString(const std::string& text, RGBColor& out);

  // Make the colour, at its own opacity or at `alpha`, the stroke or fill colour of
  // the context; nothing for a null context or one without a platform context.
  void Stroke(DC* dc) const { Stroke(dc, opacity_); }
  void Stroke(DC* dc, double alpha) const;
  void Fill(DC* dc) const { Fill(dc, opacity_); }
  void Fill(DC* dc, double alpha) const;
  RGBAlphaColor AsATSURGBAlphaColor() const;

  // The current port's colours, and making this colour one of them.
  static PColor GetForeground();
  static PColor GetBackground();
  void Foreground() const;
  void Background() const;
  // The colour picker of the installed Dialogs with the prompt "Color:",
  // starting from this colour (or black); a cancelled choice, or no dialogs,
  // gives the starting colour back.
  PColor Pick() const;
  static PColor PickColor() { return Black().Pick(); }
  // Translucent port drawing: this colour as the blend level, the blend pen mode,
  // plain copying again, and the "or" pen mode.
  void Opaque() const;
  static void Blend();
  static void NoBlend();
  static void Overlay();

  // The installed platform's object behind the port services.
  static PColorImpl& Impl();

 private:
  RGBColor channels_;
  double opacity_ = 1.0;
};
