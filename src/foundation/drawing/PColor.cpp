/*
 * Converts colours between 16-bit channels, hue-saturation-value numbers, text and the fractions a
 * drawing context takes. Darker and Lighter go through ToHSV and back through HSV, which accepts
 * the special hues ToHSV gives for black and grey. FromString picks a reader by the text's prefix,
 * and a reader leaves channels it cannot read as the caller set them. Current port colours and
 * blending are passed to the platform helper, and picking goes to the installed dialogs.
 */
#include "foundation/drawing/PColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/drawing/PColorImpl.h"
#include "foundation/core/Platform.h"
#include "foundation/text/CharClass.h"

namespace {

constexpr double kFullChannel = 65535.0;
// The divisor is 65536, not 65535, so a full channel reaches the context as about 0.99998 rather
// than exactly 1.
constexpr double kQuartzScale = 1.0 / 65536.0;

// A fraction from 0 to 1 as a channel; out-of-range fractions and NaN are clamped.
std::uint16_t ChannelOf(double fraction) {
  // NaN fails every ordered comparison, so the negated test sends it to 0 before it can reach
  // lround.
  if (!(fraction > 0)) return 0;
  if (fraction >= 1) return 0xFFFF;
  return static_cast<std::uint16_t>(std::lround(fraction * kFullChannel));
}

// A channel value computed in real numbers, clamped to 0-65535.
std::uint16_t ClampedChannel(double value) {
  if (!(value > 0)) return 0;
  if (value >= kFullChannel) return 0xFFFF;
  return static_cast<std::uint16_t>(std::lround(value));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // The 0 that the reader returns at the end of the text also lands here, so running out of text
  // looks like a bad digit.
  return -1;
}

// Reads the items of a colour text from left to right. Nothing it reads can run
// past the end or overflow: a number that cannot be read is reported as missing.
class ColourTextReader {
 public:
  ColourTextReader(const std::string& text, std::size_t start) : text_(text), position_(start) {}

  // The next character that is not white space, or 0 at the end.
  char NextNonBlank() {
    SkipBlanks();
    return position_ < text_.size() ? text_[position_++] : 0;
  }

  // Any one character (a separator), or 0 at the end.
  char Next() { return position_ < text_.size() ? text_[position_++] : 0; }

  bool ReadReal(double& value) {
    SkipBlanks();
    // std::from_chars does not accept a leading plus sign, so it has to be skipped first.
    SkipPlus();
    const char* begin = text_.data() + position_;
    const char* end = text_.data() + text_.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop == begin) return false;
    position_ += stop - begin;
    return true;
  }

  // An unsigned decimal number of any length, kept modulo 256: only its low eight
  // bits reach a channel.
  bool ReadLowByte(unsigned& value) {
    SkipBlanks();
    SkipPlus();
    std::size_t digits = 0;
    value = 0;
    while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
      // Masking at each digit keeps the value small and the remainder right: "300" gives 3, 30,
      // then 44.
      value = (value * 10 + unsigned(text_[position_] - '0')) & 0xFF;
      ++position_, ++digits;
    }
    return digits > 0;
  }

 private:
  void SkipBlanks() {
    while (position_ < text_.size() && CharClass::IsAsciiWhiteSpace(text_[position_])) ++position_;
  }
  void SkipPlus() {
    if (position_ < text_.size() && text_[position_] == '+') ++position_;
  }

  // Held by reference, so the text must outlive the reader.
  const std::string& text_;
  std::size_t position_;
};

// "#rgb": each digit d stands for the byte dd, in the high byte of the channel.
void ReadShortHex(ColourTextReader& reader, RGBColor& out) {
  for (std::uint16_t* channel : {&out.red, &out.green, &out.blue}) {
    int digit = HexValue(reader.NextNonBlank());
    // The low byte stays 0: digit 8 gives 136 * 256 = 0x8800, and "f" gives 0xFF00 rather than
    // 0xFFFF.
    if (digit >= 0) *channel = std::uint16_t(digit * 17 * 256);
  }
}

// "#rrggbb": each pair v gives v * 257, so "ff" is full intensity.
void ReadLongHex(ColourTextReader& reader, RGBColor& out) {
  for (std::uint16_t* channel : {&out.red, &out.green, &out.blue}) {
    int high = HexValue(reader.NextNonBlank());
    int low = HexValue(reader.NextNonBlank());
    // Multiplying by 257 repeats the byte in both halves: "80" is 128, giving 0x8080. A pair with
    // one bad digit leaves its channel alone.
    if (high >= 0 && low >= 0) *channel = std::uint16_t((high * 16 + low) * 257);
  }
}

// "HSV(h,s,v)": the colour is set only when all three numbers read.
void ReadHSV(ColourTextReader& reader, RGBColor& out) {
  double h = 0, s = 0, v = 0;
  if (!reader.ReadReal(h)) return;
  reader.Next();
  if (!reader.ReadReal(s)) return;
  reader.Next();
  if (!reader.ReadReal(v)) return;
  out = PColor::HSV(h, s, v);
}

// "RGB(r,g,b)": components 0-255 in the high byte; each component that reads is set.
void ReadRGB(ColourTextReader& reader, RGBColor& out) {
  std::uint16_t* channels[] = {&out.red, &out.green, &out.blue};
  for (int i = 0; i < 3; ++i) {
    // Exactly one character is taken as the separator, whatever it is. "RGB(255,128)" sets red to
    // 0xFF00 and green to 0x8000, then stops with blue untouched.
    if (i > 0) reader.Next();
    unsigned component = 0;
    if (!reader.ReadLowByte(component)) return;
    *channels[i] = std::uint16_t(component << 8);
  }
}

}  // namespace

PColor::PColor(unsigned long red, unsigned long green, unsigned long blue)
    : channels_{std::uint16_t(red), std::uint16_t(green), std::uint16_t(blue)} {}

PColor::PColor(const RGBColor& channels) : channels_(channels) {}

// Starting from white means that unreadable text gives white, and a partly read text keeps full
// intensity in the channels it lacks.
PColor::PColor(const std::string& text) : channels_{0xFFFF, 0xFFFF, 0xFFFF} {
  FromString(text, channels_);
}

PColor& PColor::operator=(const RGBColor& channels) {
  channels_ = channels;
  // RGBColor carries no opacity, so a previous opacity must not linger after the assignment.
  opacity_ = 1.0;
  return *this;
}

PColor PColor::Gray(int index) {
  // Entries 12-15 are out of order of brightness and 16-19 are blues, as stored
  // documents expect.
  static constexpr std::uint16_t kTable[20][3] = {
      {0xFFFF, 0xFFFF, 0xFFFF}, {0xEEEE, 0xEEEE, 0xEEEE}, {0xDDDD, 0xDDDD, 0xDDDD},
      {0xCCCC, 0xCCCC, 0xCCCC}, {0xBBBB, 0xBBBB, 0xBBBB}, {0xAAAA, 0xAAAA, 0xAAAA},
      {0x9999, 0x9999, 0x9999}, {0x8888, 0x8888, 0x8888}, {0x7777, 0x7777, 0x7777},
      {0x6666, 0x6666, 0x6666}, {0x5555, 0x5555, 0x5555}, {0x4444, 0x4444, 0x4444},
      {0x2222, 0x2222, 0x2222}, {0x0000, 0x0000, 0x0000}, {0x3333, 0x3333, 0x3333},
      {0x1111, 0x1111, 0x1111}, {0xCCCC, 0xCCCC, 0xFFFF}, {0x9999, 0x9999, 0xFFFF},
      {0x6666, 0x6666, 0xCCCC}, {0x3333, 0x3333, 0x9999},
  };
  // An index outside the table falls back to entry 0, white.
  if (index < 0 || index >= 20) index = 0;
  return PColor(kTable[index][0], kTable[index][1], kTable[index][2]);
}

PColor PColor::Darken() const {
  return PColor(channels_.red >> 1, channels_.green >> 1, channels_.blue >> 1);
}

PColor PColor::Fade(double factor) const {
  // The product is limited to 32 bits and then keeps its low 16 bits, so factors
  // above 1 wrap as they always have.
  auto fade = [factor](std::uint16_t channel) -> unsigned long {
    double product = channel * factor;
    if (!(product > 0)) return 0;
    // Converting a double too large for the integer type is undefined, so the product is capped
    // first. The cap's low 16 bits are all ones, giving a full channel.
    if (product >= 4294967295.0) return 4294967295UL;
    return static_cast<unsigned long>(product);
  };
  // The constructor keeps the low 16 bits: channel 40000 at factor 2 gives 80000, stored as 14464.
  return PColor(fade(channels_.red), fade(channels_.green), fade(channels_.blue));
}

PColor PColor::Mix(const PColor& other, double weight) const {
  auto mix = [weight](std::uint16_t mine, std::uint16_t theirs) {
    // Weight is this colour's share: 40000 and 20000 at weight 0.25 give 10000 + 15000 = 25000.
    // Weights outside 0 to 1 extrapolate until the clamp stops them.
    return ClampedChannel(mine * weight + theirs * (1 - weight));
  };
  return PColor(mix(channels_.red, other.channels_.red),
                mix(channels_.green, other.channels_.green),
                mix(channels_.blue, other.channels_.blue));
}

PColor PColor::Darker(double amount) const {
  double h, s, v;
  ToHSV(h, s, v);
  // Only the value changes: with amount 1, a value of 80 becomes 40.
  PColor result(HSV(h, s, v / (1 + amount)));
  result.opacity_ = opacity_;
  return result;
}

PColor PColor::Lighter(double amount) const {
  double h, s, v;
  ToHSV(h, s, v);
  double a = 1 + amount;
  // Saturation shrinks towards 0 and value closes in on 100 by the same divisor: with amount 1,
  // saturation 60 and value 40 become 30 and 70.
  return PColor(HSV(h, s / a, 100 - (100 - v) / a));
}

void PColor::ToHSV(double& hue, double& saturation, double& value) const {
  double r = channels_.red / kFullChannel;
  double g = channels_.green / kFullChannel;
  double b = channels_.blue / kFullChannel;
  double max = std::max({r, g, b});
  double min = std::min({r, g, b});
  if (max == 0) {
    // Black has no hue, which -1 marks. Returning here also avoids dividing by a zero max below.
    hue = -1, saturation = 0, value = 0;
    return;
  }
  double d = max - min;
  double h;
  if (d == 0) {
    // A grey has no hue either. NaN passes unchanged through the scaling and the sign test below,
    // and HSV reads it as 0.
    h = std::numeric_limits<double>::quiet_NaN();
  } else if (max == r) {
    h = (g - b) / d;
  } else if (max == g) {
    h = (b - r) / d + 2;
  } else {
    h = (r - g) / d + 4;
  }
  // Each unit is a sixth of the circle. Full red with half blue and no green gives about -0.5, so
  // -30 degrees, which wraps to 330.
  h *= 60;
  if (h < 0) h += 360;
  hue = h;
  saturation = 100 * (d / max);
  value = 100 * max;
}

double PColor::Brightness() const {
  double h, s, v;
  ToHSV(h, s, v);
  return v;
}

RGBColor PColor::HSV(double hue, double saturation, double value) {
  if (!std::isfinite(hue)) hue = 0;
  hue = std::fmod(hue, 360.0);
  if (hue < 0) hue += 360;
  // Adding 360 to a tiny negative hue can round to exactly 360, which would index a seventh row of
  // the sextant table.
  if (hue >= 360) hue = 0;
  double s = std::isnan(saturation) ? 0 : saturation / 100;
  double v = std::isnan(value) ? 0 : value / 100;
  double rgb[3];
  if (s == 0) {
    rgb[0] = rgb[1] = rgb[2] = v;
  } else {
    double h = hue / 60;
    int i = static_cast<int>(std::floor(h));
    float f = float(h - i);
    // Within a sextant, v is the highest channel and p the lowest, while q falls and t rises with
    // f. Hue 90 at full saturation and value has i = 1 and f = 0.5, giving (0.5, 1, 0).
    float p = float((1 - s) * v);
    float q = float((1 - f * s) * v);
    float t = float((1 - s * (1 - f)) * v);
    const double sextants[6][3] = {{v, t, p}, {q, v, p}, {p, v, t},
                                   {p, q, v}, {t, p, v}, {v, p, q}};
    for (int c = 0; c < 3; ++c) rgb[c] = sextants[i][c];
  }
  double max = std::max({rgb[0], rgb[1], rgb[2]});
  // A value above 100 can push channels past 1. Scaling all three by the largest keeps their
  // proportions, where clamping each would shift the hue: (2, 1, 1) becomes (1, 0.5, 0.5).
  if (max > 1) {
    for (double& channel : rgb) channel /= max;
  }
  return RGBColor{ChannelOf(rgb[0]), ChannelOf(rgb[1]), ChannelOf(rgb[2])};
}

std::string PColor::ToString(const RGBColor& channels) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(7, '#');
  int place = 1;
  for (const unsigned channel : {channels.red, channels.green, channels.blue}) {
    // Only the high byte of each channel is written, so 0x12FF becomes "12" and reads back as
    // 0x1212.
    text[place++] = kDigits[(channel >> 12) & 0xF];
    text[place++] = kDigits[(channel >> 8) & 0xF];
  }
  return text;
}

bool PColor::FromString(const std::string& text, RGBColor& out) {
  if (text.empty()) return false;
  if (text[0] == '#') {
    ColourTextReader reader(text, 1);
    // The size includes the "#". Any other length is read as pairs, so "#12345" sets red and green
    // and leaves blue as it was.
    if (text.size() == 4) {
      ReadShortHex(reader, out);
    } else {
      ReadLongHex(reader, out);
    }
    return true;
  }
  if (text.starts_with("HSV(") || text.starts_with("hsv(")) {
    ColourTextReader reader(text, 4);
    ReadHSV(reader, out);
    return true;
  }
  if (text.starts_with("RGB(") || text.starts_with("rgb(")) {
    ColourTextReader reader(text, 4);
    ReadRGB(reader, out);
    return true;
  }
  // The word is accepted, but out is left untouched.
  return text == "transparent";
}

void PColor::Stroke(DC* dc, double alpha) const {
  if (dc == nullptr || dc->GetCG() == nullptr) return;
  dc->SetRGBStrokeColor(channels_.red * kQuartzScale, channels_.green * kQuartzScale,
                        channels_.blue * kQuartzScale, alpha);
  // Recorded so that a context that keeps it can report it through GetStroke; Fill has no such
  // record.
  dc->SetStroke(*this);
}

void PColor::Fill(DC* dc, double alpha) const {
  if (dc == nullptr || dc->GetCG() == nullptr) return;
  dc->SetRGBFillColor(channels_.red * kQuartzScale, channels_.green * kQuartzScale,
                      channels_.blue * kQuartzScale, alpha);
}

RGBAlphaColor PColor::AsATSURGBAlphaColor() const {
  return RGBAlphaColor{float(channels_.red * kQuartzScale), float(channels_.green * kQuartzScale),
                       float(channels_.blue * kQuartzScale), float(opacity_)};
}

PColor PColor::GetForeground() {
  return Impl().GetForeground();
}

PColor PColor::GetBackground() {
  return Impl().GetBackground();
}

void PColor::Foreground() const {
  Impl().SetForeground(*this);
}

void PColor::Background() const {
  Impl().SetBackground(*this);
}

PColor PColor::Pick() const {
  if (!Dialogs::Installed()) return *this;
  const std::optional<Dialogs::RGB> chosen =
      Dialogs::Current().PickColor("Color:", {channels_.red, channels_.green, channels_.blue});
  // Without a choice, as without installed dialogs, the caller gets this colour back.
  return chosen ? PColor(chosen->red, chosen->green, chosen->blue) : *this;
}

void PColor::Opaque() const {
  Impl().Opaque(*this);
}

void PColor::Blend() {
  Impl().Blend();
}

void PColor::NoBlend() {
  Impl().NoBlend();
}

void PColor::Overlay() {
  Impl().Overlay();
}

PColorImpl& PColor::Impl() {
  return Platform::PColorHelper();
}
