// The drawing context that every view draws through. It carries the drawing state
// that shapes and text need (line width, dash, shadow, opacity, antialiasing, blend
// mode, the selected font and size, the last stroke colour) and the primitives that
// the geometry, colour and font classes build their figures from: a current path in
// the manner of Quartz 2D, rectangles, gradients and text. Every operation but the
// destructor does nothing by default; QuartzDC in the platform layer draws with Qt.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/DCLayer.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/drawing/PColor.h"

// The platform's context and image; only the platform layer looks inside them.
class QImage;
class QPainter;
struct TextBoxStyle;

class DC {
 public:
  // How drawn pixels combine with those already there.
  enum class Blending {
    kNormal,
    kMultiply,
    kScreen,
    kOverlay,
    kDarken,
    kLighten,
    kColorDodge,
    kColorBurn,
    kSoftLight,
    kHardLight,
    kDifference,
    kExclusion,
    kClear,
    kCopy,
    kSourceIn,
    kSourceOut,
    kSourceAtop,
    kDestinationOver,
    kDestinationIn,
    kDestinationOut,
    kDestinationAtop,
    kXOR,
    kPlusLighter,
  };
  // What showing text does: paint the glyphs in the fill colour, or only advance.
  enum class TextMode { kFill, kInvisible };

  virtual ~DC() = 0;

  virtual bool IsQuartz() const { return false; }
  virtual bool IsQuickdraw() const { return false; }

  // Save and Restore keep a stack of the graphics state: line width, dash, shadow,
  // opacity, antialiasing, blend mode, text mode, colours, selected font,
  // transformation and clip. The recorded font, stroke colour and y offset, the
  // current path and the text position are not part of it.
  virtual void Save() {}
  virtual void Restore() {}
  virtual void Flush() {}
  virtual void PenSize(double width) {}
  // A shadow under later drawing: offset in device space with y upwards, so that a
  // negative dy falls below; the colour's channels at alpha 0.333.
  virtual void Shadow(double dx, double dy, double blur, const PColor& color) {}
  virtual void NoShadow() {}
  // Records the font last selected (by SFont::Use); kept outside the graphics state.
  virtual void SetFont(const std::string& name, double size) {}
  virtual std::string Font() const { return {}; }
  virtual double TextSize() const { return 0; }
  // Records the stroke colour last set (by PColor::Stroke).
  virtual void SetStroke(const PColor& color) {}
  // The recorded stroke colour; by default the current port's foreground.
  virtual PColor GetStroke() const;
  virtual void Opacity(double alpha) {}
  virtual void Antialias(bool on) {}
  // Dashes and gaps of the length; 0 draws solid lines.
  virtual void Dash(double length) {}
  // Dashes and gaps of the given lengths in turn, starting `phase` into the
  // pattern; an empty pattern draws solid lines. Part of the state.
  virtual void LineDash(double phase, const std::vector<double>& lengths) {}
  // How far a sharp mitred join may reach, in line widths; part of the state.
  virtual void MiterLimit(double limit) {}
  virtual void BlendMode(Blending mode) {}
  // Turns the coordinates to the orientation in which text boxes are laid out.
  virtual void ForTextBox() {}
  virtual void TextDrawingMode(TextMode mode) {}
  // A transparent layer of the size whose pixels match this context's; null
  // where the context cannot make one.
  virtual std::unique_ptr<DCLayer> CreateLayer(int width, int height) const { return nullptr; }
  // A copy of what was drawn, for contexts over an image; null otherwise.
  virtual std::shared_ptr<QImage> CreateImage() const { return nullptr; }
  // The platform context, null when there is none (all drawing then does nothing).
  virtual QPainter* GetCG() const { return nullptr; }
  virtual double YOffset() const { return 0; }
  virtual void SetYOffset(double offset) {}

  // Colours of later filling and stroking, each component from 0 to 1.
  virtual void SetRGBStrokeColor(double red, double green, double blue, double alpha) {}
  virtual void SetRGBFillColor(double red, double green, double blue, double alpha) {}
  virtual void TranslateCTM(double dx, double dy) {}
  virtual void ScaleCTM(double sx, double sy) {}

  // The current path. Points go through the transformation in force when they are
  // added, and the path is not part of the graphics state: it survives a Restore.
  // Filling (nonzero winding), stroking or clipping to it consumes it.
  virtual void BeginPath() {}
  virtual void MoveToPoint(double x, double y) {}
  virtual void AddLineToPoint(double x, double y) {}
  virtual void AddCurveToPoint(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  }
  virtual void ClosePath() {}
  virtual void FillPath() {}
  virtual void StrokePath() {}
  virtual void ClipToPath() {}
  virtual void FillRect(const FRect& rect) {}
  virtual void StrokeRect(const FRect& rect) {}
  virtual void ClipToRect(const FRect& rect) {}
  // The smallest rectangle holding the clip, in the present coordinates; by
  // default the whole 32-bit coordinate range.
  virtual FRect ClipBoundingBox() const;

  // Fills the clip with a blend from one colour to the other, channel by channel
  // and opacity too: along the line from start to end, extended with the end
  // colours beyond it; or outwards from the centre to the radius and beyond.
  virtual void DrawLinearGradient(const PColor& from, const PColor& to, FPoint start, FPoint end) {}
  virtual void DrawRadialGradient(const PColor& from, const PColor& to, FPoint centre,
                                  double radius) {}

  // The font of later text, by family name and size in pixels; part of the state.
  virtual void SelectFont(const std::string& name, double size) {}
  // Where the next shown text begins (the left end of its baseline); not part of
  // the graphics state.
  virtual void SetTextPosition(double x, double y) {}
  virtual FPoint GetTextPosition() const { return {}; }
  // Shows UTF-8 text on one line at the text position and advances the position.
  virtual void ShowText(const std::string& utf8) {}
  // Lays UTF-8 text out in the box from its top: wrapped to its width or on one
  // line, flush left (0), centred (1) or flush right (-1), in the selected font and
  // fill colour or as the style (may be null) says, with fallback fonts for
  // characters the font lacks; then sets the box's height to that of the laid-out
  // text. Draws unless the text mode is invisible.
  virtual void DrawTextBox(const std::string& utf8, FRect& box, int justification, bool wrap,
                           const TextBoxStyle* style) {}
  // Draws the image scaled into the rectangle.
  virtual void DrawImage(const QImage& image, const FRect& rect) {}
};
