// Switches text anti-aliasing on or off for one drawing: the text flags of
// the program, and the text anti-aliasing of the current port's painter,
// while the guard lives. Guards nest; each puts back what it found.
#pragma once

class QPainter;

class StQDAntiAliasing {
 public:
  // The text flags: glyphs from the font scaler, text rendered and measured
  // by the anti-aliasing renderer. `on` sets all three.
  static constexpr int kScalerGlyphs = 1;
  static constexpr int kRenderedText = 2;
  static constexpr int kRenderedMetrics = 4;
  static constexpr int kAllFlags = kScalerGlyphs | kRenderedText | kRenderedMetrics;

  explicit StQDAntiAliasing(bool on);
  ~StQDAntiAliasing();
  StQDAntiAliasing(const StQDAntiAliasing&) = delete;
  StQDAntiAliasing& operator=(const StQDAntiAliasing&) = delete;

  // The text flags in force (0 outside every guard).
  static int Flags();

 private:
  int savedFlags_;
  // The port's painter when the guard began, and whether it anti-aliased text.
  QPainter* painter_;
  bool savedHint_ = false;
};
