// The drawing context of this program, over a QPainter. It keeps the drawing state
// that Qt's painter does not (stroke and fill colours, line width, dash, shadow,
// text mode, the selected font) beside the painter's own (transformation, clip,
// opacity, antialiasing, composition) and saves both together. Coordinates are the
// painter's: origin at the top left, y downwards, one unit per pixel. Text layout
// works in the same orientation, so ForTextBox has nothing to turn and keeps the
// default. A context without a painter is inert: it exists, and all drawing
// through it does nothing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/drawing/DC.h"

class QuartzDC : public DC {
 public:
  // Draws through a painter that the caller owns (null gives an inert context).
  explicit QuartzDC(QPainter* painter);
  // Draws into an image with a painter of its own; the y offset is the image's
  // height. A null image, or one that cannot be painted, gives an inert context.
  explicit QuartzDC(QImage* image);
  QuartzDC(const QuartzDC&) = delete;
  QuartzDC& operator=(const QuartzDC&) = delete;
  // Restores the painter's state as it was at construction.
  ~QuartzDC() override;

  bool IsQuartz() const override { return true; }
  void Save() override;
  void Restore() override;
  void PenSize(double width) override;
  void Shadow(double dx, double dy, double blur, const PColor& color) override;
  void NoShadow() override;
  void SetFont(const std::string& name, double size) override;
  std::string Font() const override { return fontName_; }
  double TextSize() const override { return textSize_; }
  void SetStroke(const PColor& color) override { stroke_ = color; }
  PColor GetStroke() const override { return stroke_; }
  void Opacity(double alpha) override;
  void Antialias(bool on) override;
  void Dash(double length) override;
  void LineDash(double phase, const std::vector<double>& lengths) override;
  void MiterLimit(double limit) override;
  void BlendMode(Blending mode) override;
  void TextDrawingMode(TextMode mode) override;
  std::unique_ptr<DCLayer> CreateLayer(int width, int height) const override;
  std::shared_ptr<QImage> CreateImage() const override;
  QPainter* GetCG() const override { return painter_; }
  double YOffset() const override { return yOffset_; }
  void SetYOffset(double offset) override { yOffset_ = offset; }

  void SetRGBStrokeColor(double red, double green, double blue, double alpha) override;
  void SetRGBFillColor(double red, double green, double blue, double alpha) override;
  void TranslateCTM(double dx, double dy) override;
  void ScaleCTM(double sx, double sy) override;

  void BeginPath() override;
  void MoveToPoint(double x, double y) override;
  void AddLineToPoint(double x, double y) override;
  void AddCurveToPoint(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
  void ClosePath() override;
  void FillPath() override;
  void StrokePath() override;
  void ClipToPath() override;
  void FillRect(const FRect& rect) override;
  void StrokeRect(const FRect& rect) override;
  void ClipToRect(const FRect& rect) override;
  FRect ClipBoundingBox() const override;

  void DrawLinearGradient(const PColor& from, const PColor& to, FPoint start, FPoint end) override;
  void DrawRadialGradient(const PColor& from, const PColor& to, FPoint centre,
                          double radius) override;

  void SelectFont(const std::string& name, double size) override;
  // Selects the platform's font as it is, faces and all.
  void SelectFont(const QFont& font);
  void SetTextPosition(double x, double y) override;
  FPoint GetTextPosition() const override;
  void ShowText(const std::string& utf8) override;
  void DrawTextBox(const std::string& utf8, FRect& box, int justification, bool wrap,
                   const TextBoxStyle* style) override;
  void DrawImage(const QImage& image, const FRect& rect) override;

 private:
  struct ShadowState {
    bool on = false;
    double dx = 0;
    double dy = 0;
    double blur = 0;
    QColor color;
  };
  // What the painter's own state does not hold.
  struct State {
    QColor stroke = Qt::black;
    QColor fill = Qt::black;
    double lineWidth = 1;
    double dash = 0;
    std::vector<double> dashPattern;
    double dashPhase = 0;
    double miterLimit = 10;  // Quartz's default
    ShadowState shadow;
    TextMode textMode = TextMode::kFill;
    QFont font;
  };
  using Drawing = std::function<void(QPainter&)>;

  void Begin();
  // Draws with the painter, casting the shadow first when one is set; `bounds` (in
  // the painter's coordinates) holds everything the drawing touches. `shape`
  // describes the drawing relative to the bounds' top-left corner, so that its
  // shadow can be found again; empty when it cannot be told apart.
  void Paint(const Drawing& drawing, const QRectF& bounds, const std::string& shape = {});
  void PaintShadow(const Drawing& drawing, const QRectF& bounds, const std::string& shape);
  void DrawShadowImage(const QImage& shadow, const QPointF& where);
  // The shadow of a filled rectangle under a transformation that only moves and
  // scales, from the blurred masks this context has made before: a map's notes of
  // one size share one. False, with nothing drawn, where the mask would be large.
  bool PaintRectangleShadow(const QRectF& area, const QColor& fill);
  // The current path in the present coordinates, consumed; false when there is no
  // painter or the coordinates cannot be inverted.
  bool TakePath(QPainterPath& path);
  QPen StrokePen() const;
  QRectF ClipBounds() const;
  // The font and colour of text as the style says, the rest from the state.
  QFont TextFont(const TextBoxStyle* style) const;
  QColor TextColor(const TextBoxStyle* style) const;

  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> ownedPainter_;
  std::string fontName_;
  double textSize_ = 0;
  PColor stroke_;
  double yOffset_ = 0;
  State state_;
  std::vector<State> saved_;
  QPainterPath path_;  // in device coordinates, as in Quartz
  QPointF textPosition_;
};
