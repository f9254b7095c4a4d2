/*
 * Draws shapes, text, gradients and images through a QPainter, adding the shadows that the painter
 * itself has no notion of. Most drawing calls wrap their Qt call in a lambda and hand it to Paint,
 * which runs it into an offscreen mask for the shadow and then on the painter itself. Path points
 * are stored in device coordinates, and TakePath maps them back when the path is filled, stroked
 * or clipped to. Save and Restore move the painter's stack and saved_ in step, and the destructor
 * unwinds whatever is left.
 */
#include "platform/QuartzDC.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "foundation/drawing/TextBoxStyle.h"
#include "platform/QtColors.h"
#include "platform/QuartzLayer.h"
#include "platform/ShadowCache.h"
#include "platform/ShadowBlur.h"

namespace {

// Quartz's shadows are a third as strong as their colour.
constexpr double kShadowAlpha = 0.333;
// Larger text sizes are drawn at this one, which also keeps the rounded size within an int.
constexpr int kLargestFontPixels = 4096;
// Wider blurs look no different and would need ever larger offscreen images.
constexpr double kLargestBlur = 100;
// Shadows are cached while they are this small (in pixels); this many
// rectangles' shadows are kept.
constexpr double kLargestCachedShadow = 512.0 * 512.0;
constexpr std::size_t kMostCachedShadows = 64;

// Tinted, blurred shadow masks of rectangles by their place within a pixel,
// size, fill opacity, blur, shadow colour and antialiasing. Shared by every
// context: a map's layers get fresh contexts each time they are drawn again.
using ShadowKey = std::tuple<double, double, double, double, int, double, QRgb, bool>;

// An entry can hold a null image: looking up a new key creates it before its mask is drawn, so a
// null image means "not drawn yet".
std::map<ShadowKey, QImage>& RectangleShadows() {
  static std::map<ShadowKey, QImage> shadows;
  return shadows;
}

// Whether the painter paints pixels (an image, a pixmap, a widget) rather
// than recording shapes and text (a printer, a PDF, a picture).
bool DrawsPixels(const QPainter& painter) {
  // A painter that is not active has no engine and counts as not drawing pixels.
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Raster;
}

// The switch has no default, so a value outside the enumeration falls through to source-over at
// the end.
QPainter::CompositionMode CompositionFor(DC::Blending mode) {
  using B = DC::Blending;
  switch (mode) {
    case B::kNormal:
      return QPainter::CompositionMode_SourceOver;
    case B::kMultiply:
      return QPainter::CompositionMode_Multiply;
    case B::kScreen:
      return QPainter::CompositionMode_Screen;
    case B::kOverlay:
      return QPainter::CompositionMode_Overlay;
    case B::kDarken:
      return QPainter::CompositionMode_Darken;
    case B::kLighten:
      return QPainter::CompositionMode_Lighten;
    case B::kColorDodge:
      return QPainter::CompositionMode_ColorDodge;
    case B::kColorBurn:
      return QPainter::CompositionMode_ColorBurn;
    case B::kSoftLight:
      return QPainter::CompositionMode_SoftLight;
    case B::kHardLight:
      return QPainter::CompositionMode_HardLight;
    case B::kDifference:
      return QPainter::CompositionMode_Difference;
    case B::kExclusion:
      return QPainter::CompositionMode_Exclusion;
    case B::kClear:
      return QPainter::CompositionMode_Clear;
    case B::kCopy:
      return QPainter::CompositionMode_Source;
    case B::kSourceIn:
      return QPainter::CompositionMode_SourceIn;
    case B::kSourceOut:
      return QPainter::CompositionMode_SourceOut;
    case B::kSourceAtop:
      return QPainter::CompositionMode_SourceAtop;
    case B::kDestinationOver:
      return QPainter::CompositionMode_DestinationOver;
    case B::kDestinationIn:
      return QPainter::CompositionMode_DestinationIn;
    case B::kDestinationOut:
      return QPainter::CompositionMode_DestinationOut;
    case B::kDestinationAtop:
      return QPainter::CompositionMode_DestinationAtop;
    case B::kXOR:
      return QPainter::CompositionMode_Xor;
    case B::kPlusLighter:
      return QPainter::CompositionMode_Plus;
  }
  return QPainter::CompositionMode_SourceOver;
}

// Normalizing turns a negative size into the same area with positive sides: x 10 with width -4
// becomes x 6 with width 4.
QRectF ToQRectF(const FRect& rect) {
  return QRectF(rect.x, rect.y, rect.width, rect.height).normalized();
}

// Gradients honour the colour's own opacity, whereas Shadow uses a fixed alpha.
QColor GradientColor(const PColor& color) {
  return QtColors::ToQColor(color, color.GetOpacity());
}

// Line breaks of any convention, as the breaks a text layout knows.
QString LayoutText(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  // The pair must go first. Replacing single characters first would turn one "\r\n" into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QChar('\r'), QChar::LineSeparator);
  text.replace(QChar('\n'), QChar::LineSeparator);
  return text;
}

// Only 1 and -1 are told apart; 0 and any other value align left.
Qt::Alignment AlignmentFor(int justification) {
  if (justification == 1) return Qt::AlignHCenter;
  if (justification == -1) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Numbers appended to a shadow's key as their bytes: equal keys, equal numbers.
void AppendNumbers(std::string& key, std::initializer_list<double> numbers) {
  // Each number takes the same count of bytes, so no separators are needed. Zero and minus zero
  // differ in their bytes, which at worst draws a shadow again that could have been found.
  for (double number : numbers) key.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// A path relative to the corner of its bounds, with the alpha it is drawn at.
std::string PathShape(char kind, const QPainterPath& path, const QRectF& bounds,
                      const QColor& color) {
  // The kind letter keeps a fill and a stroke of the same path from sharing a shadow. Of the
  // colour only the alpha goes in, because tinting replaces the hue of the mask.
  std::string shape(1, kind);
  // One letter, two leading numbers, then three numbers for each element; a pen's numbers may
  // still make the string grow.
  shape.reserve(1 + (path.elementCount() * 3 + 2) * sizeof(double));
  AppendNumbers(shape, {double(path.fillRule()), color.alphaF()});
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    AppendNumbers(shape, {double(element.type), element.x - bounds.left(), element.y - bounds.top()});
  }
  return shape;
}

// A stroke's shape also depends on its pen.
std::string PenShape(std::string shape, const QPen& pen) {
  AppendNumbers(shape, {pen.widthF(), double(pen.capStyle()), double(pen.joinStyle()),
                        pen.miterLimit(), pen.dashOffset()});
  for (double length : pen.dashPattern()) AppendNumbers(shape, {length});
  return shape;
}

}  // namespace

// The painter must outlive this context, because the destructor still restores it.
QuartzDC::QuartzDC(QPainter* painter) : painter_(painter) {
  Begin();
}

// The hints are set before Begin saves the painter, so they form the base state of this context.
// If the image cannot be painted, painter_ stays null and every drawing call returns early. The
// image must outlive the context, whose painter ends only in the destructor.
QuartzDC::QuartzDC(QImage* image) : ownedPainter_(std::make_unique<QPainter>()) {
  if (image != nullptr && !image->isNull() && ownedPainter_->begin(image)) {
    painter_ = ownedPainter_.get();
    painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    yOffset_ = image->height();
  }
  Begin();
}

// Runs once for each context. The save here is matched by the last restore in the destructor,
// outside the saves that saved_ counts.
void QuartzDC::Begin() {
  if (painter_ == nullptr) return;
  painter_->save();
  // Quartz interpolates scaled images unless told not to; the same in every
  // context, so what a pane draws straight looks as its layers do.
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  state_.font = painter_->font();
  path_.setFillRule(Qt::WindingFill);
}

QuartzDC::~QuartzDC() {
  if (painter_ == nullptr) return;
  // One restore for each Save still open, then one for the save in Begin. An owned painter is
  // ended only after that, so that no saved state is left on it.
  for (; !saved_.empty(); saved_.pop_back()) painter_->restore();
  painter_->restore();
  if (ownedPainter_ != nullptr) ownedPainter_->end();
}

// The path, the text position, the y offset and the values set by SetFont and SetStroke lie
// outside state_, so Restore does not bring them back.
void QuartzDC::Save() {
  if (painter_ == nullptr) return;
  painter_->save();
  saved_.push_back(state_);
}

// Code that saves the painter directly through GetCG must restore it itself, or the painter's
// stack and saved_ fall out of step.
void QuartzDC::Restore() {
  // More restores than saves leave the state alone, as in Quartz.
  if (painter_ == nullptr || saved_.empty()) return;
  painter_->restore();
  state_ = saved_.back();
  saved_.pop_back();
}

// Negative and NaN widths become 0, which Qt strokes as a line one pixel wide whatever the scale.
void QuartzDC::PenSize(double width) {
  state_.lineWidth = width > 0 ? width : 0;
}

// Offsets that are not finite become 0, and a negative or NaN blur becomes 0, so the mask sizes
// computed from them stay bounded. The colour's own opacity is not read.
void QuartzDC::Shadow(double dx, double dy, double blur, const PColor& color) {
  state_.shadow.on = true;
  state_.shadow.dx = std::isfinite(dx) ? dx : 0;
  state_.shadow.dy = std::isfinite(dy) ? dy : 0;
  state_.shadow.blur = blur > 0 ? std::min(blur, kLargestBlur) : 0;
  state_.shadow.color = QtColors::FromComponents(color.Red() / 65536.0, color.Green() / 65536.0,
                                                 color.Blue() / 65536.0, kShadowAlpha);
}

void QuartzDC::NoShadow() {
  state_.shadow = ShadowState();
}

// Only records what Font and TextSize report. Text is drawn with state_.font, which SelectFont
// sets.
void QuartzDC::SetFont(const std::string& name, double size) {
  fontName_ = name;
  textSize_ = size;
}

void QuartzDC::Opacity(double alpha) {
  // NaN is replaced first because std::clamp would pass it on. The value replaces the earlier
  // opacity rather than multiplying it.
  if (painter_ != nullptr)
    painter_->setOpacity(std::clamp(std::isnan(alpha) ? 0 : alpha, 0.0, 1.0));
}

void QuartzDC::Antialias(bool on) {
  if (painter_ == nullptr) return;
  painter_->setRenderHint(QPainter::Antialiasing, on);
  painter_->setRenderHint(QPainter::TextAntialiasing, on);
}

// Dash and LineDash each clear the other's setting, so the one called last decides the pattern. A
// length of 0 or less gives a solid line.
void QuartzDC::Dash(double length) {
  state_.dash = length > 0 ? length : 0;
  state_.dashPattern.clear();
}

void QuartzDC::LineDash(double phase, const std::vector<double>& lengths) {
  state_.dash = 0;
  state_.dashPattern = lengths;
  state_.dashPhase = phase;
}

void QuartzDC::MiterLimit(double limit) {
  state_.miterLimit = limit;
}

void QuartzDC::BlendMode(Blending mode) {
  if (painter_ != nullptr) painter_->setCompositionMode(CompositionFor(mode));
}

void QuartzDC::TextDrawingMode(TextMode mode) {
  state_.textMode = mode;
}

// Layers are pictures: on a printer, a PDF or a recorded picture the drawing
// goes straight onto the page instead, so that its text stays text.
std::unique_ptr<DCLayer> QuartzDC::CreateLayer(int width, int height) const {
  // Callers must be ready for null and then draw directly. A layer takes over the antialiasing
  // setting in force now.
  if (painter_ == nullptr || !DrawsPixels(*painter_)) return nullptr;
  auto layer = std::make_unique<QuartzLayer>(width, height,
                                             painter_->testRenderHint(QPainter::Antialiasing));
  if (!layer->IsValid()) return nullptr;
  return layer;
}

// The result is a copy, so later drawing does not change it. Devices other than images and pixmaps
// give null.
std::shared_ptr<QImage> QuartzDC::CreateImage() const {
  if (painter_ == nullptr) return nullptr;
  QPaintDevice* device = painter_->device();
  if (device->devType() == QInternal::Image) {
    return std::make_shared<QImage>(static_cast<QImage*>(device)->copy());
  }
  if (device->devType() == QInternal::Pixmap) {
    return std::make_shared<QImage>(static_cast<QPixmap*>(device)->toImage());
  }
  return nullptr;
}

void QuartzDC::SetRGBStrokeColor(double red, double green, double blue, double alpha) {
  state_.stroke = QtColors::FromComponents(red, green, blue, alpha);
}

void QuartzDC::SetRGBFillColor(double red, double green, double blue, double alpha) {
  state_.fill = QtColors::FromComponents(red, green, blue, alpha);
}

// Changes only the points added afterwards; those already in the path keep their place on the
// device.
void QuartzDC::TranslateCTM(double dx, double dy) {
  if (painter_ != nullptr) painter_->translate(dx, dy);
}

void QuartzDC::ScaleCTM(double sx, double sy) {
  if (painter_ != nullptr) painter_->scale(sx, sy);
}

void QuartzDC::BeginPath() {
  path_ = QPainterPath();
  path_.setFillRule(Qt::WindingFill);
}

// Mapping at once fixes the point where the present transformation puts it. After a translation by
// 10, the point (5, 5) is stored as (15, 5) and stays there even if the transformation changes
// before the fill.
void QuartzDC::MoveToPoint(double x, double y) {
  if (painter_ != nullptr) path_.moveTo(painter_->worldTransform().map(QPointF(x, y)));
}

void QuartzDC::AddLineToPoint(double x, double y) {
  // Without a current point there is nothing to draw a line from.
  if (painter_ == nullptr || path_.elementCount() == 0) return;
  path_.lineTo(painter_->worldTransform().map(QPointF(x, y)));
}

void QuartzDC::AddCurveToPoint(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (painter_ == nullptr || path_.elementCount() == 0) return;
  const QTransform& transform = painter_->worldTransform();
  // Mapping the control points is enough, as an affine transformation of a Bézier curve is the
  // curve of its transformed points.
  path_.cubicTo(transform.map(QPointF(c1x, c1y)), transform.map(QPointF(c2x, c2y)),
                transform.map(QPointF(x, y)));
}

void QuartzDC::ClosePath() {
  if (path_.elementCount() > 0) path_.closeSubpath();
}

// The path is cleared before any check, so it is used up even when this returns false. Figures go
// back to the present coordinates because the painter applies its transformation again when it
// draws them. A path with no more than a starting point counts as empty.
bool QuartzDC::TakePath(QPainterPath& path) {
  QPainterPath device = path_;
  BeginPath();
  if (painter_ == nullptr || device.isEmpty()) return false;
  bool invertible = false;
  QTransform inverse = painter_->worldTransform().inverted(&invertible);
  if (!invertible) return false;
  path = inverse.map(device);
  path.setFillRule(Qt::WindingFill);
  return true;
}

void QuartzDC::FillPath() {
  QPainterPath path;
  if (!TakePath(path)) return;
  QColor fill = state_.fill;
  const QRectF bounds = path.boundingRect();
  // The shape key is built only when there is a shadow to look up, which spares plain fills the
  // work.
  Paint([&](QPainter& painter) { painter.fillPath(path, fill); }, bounds,
        state_.shadow.on ? PathShape('F', path, bounds, fill) : std::string());
}

void QuartzDC::StrokePath() {
  QPainterPath path;
  if (!TakePath(path)) return;
  QPen pen = StrokePen();
  // The miter limit bounds how far a stroke reaches past its path.
  double reach = std::max(state_.lineWidth, 1.0) * std::max(state_.miterLimit, 1.0) / 2;
  // The bounds must hold the whole stroke, or its shadow would be cut off. A width of 2 with a
  // miter limit of 10 adds 10 units on each side; widths below 1 count as 1.
  const QRectF bounds = path.boundingRect().adjusted(-reach, -reach, reach, reach);
  Paint([&](QPainter& painter) { painter.strokePath(path, pen); }, bounds,
        state_.shadow.on ? PenShape(PathShape('S', path, bounds, pen.color()), pen)
                         : std::string());
}

void QuartzDC::ClipToPath() {
  QPainterPath path;
  // Clips only ever shrink here; widening one again takes a Restore. An empty path leaves the clip
  // as it is.
  if (TakePath(path)) painter_->setClipPath(path, Qt::IntersectClip);
}

void QuartzDC::FillRect(const FRect& rect) {
  if (painter_ == nullptr) return;
  QRectF area = ToQRectF(rect);
  QColor fill = state_.fill;
  // Tries the shared rectangle masks first. When that returns false nothing has been drawn, and
  // Paint casts the shadow the general way, without a key.
  if (state_.shadow.on && PaintRectangleShadow(area, fill)) {
    painter_->fillRect(area, fill);
    return;
  }
  Paint([&](QPainter& painter) { painter.fillRect(area, fill); }, area);
}

void QuartzDC::StrokeRect(const FRect& rect) {
  if (painter_ == nullptr) return;
  QRectF area = ToQRectF(rect);
  // Discards any path being built, and StrokePath uses up the new one. Going through the path
  // gives the rectangle the same pen, dashes and shadow as other strokes.
  BeginPath();
  MoveToPoint(area.left(), area.top());
  AddLineToPoint(area.right(), area.top());
  AddLineToPoint(area.right(), area.bottom());
  AddLineToPoint(area.left(), area.bottom());
  ClosePath();
  StrokePath();
}

void QuartzDC::ClipToRect(const FRect& rect) {
  if (painter_ != nullptr) painter_->setClipRect(ToQRectF(rect), Qt::IntersectClip);
}

FRect QuartzDC::ClipBoundingBox() const {
  if (painter_ == nullptr) return FRect();
  QRectF bounds = ClipBounds();
  return FRect{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

// Needs a painter, which the callers check. The device's area is mapped back through the
// transformation, so a device of 200 by 100 at scale 2 gives 100 by 50, cut down to the clip if
// there is one. A transformation without an inverse gives an empty rectangle.
QRectF QuartzDC::ClipBounds() const {
  QPaintDevice* device = painter_->device();
  bool invertible = false;
  QTransform inverse = painter_->worldTransform().inverted(&invertible);
  if (!invertible) return QRectF();
  QRectF all = inverse.mapRect(QRectF(0, 0, device->width(), device->height()));
  return painter_->hasClipping() ? all & painter_->clipBoundingRect() : all;
}

void QuartzDC::DrawLinearGradient(const PColor& from, const PColor& to, FPoint start, FPoint end) {
  if (painter_ == nullptr) return;
  QLinearGradient gradient(QPointF(start.x, start.y), QPointF(end.x, end.y));
  gradient.setColorAt(0, GradientColor(from));
  gradient.setColorAt(1, GradientColor(to));
  // Colour channels and alpha run between the stops independently, so the colours are not weighted
  // by their alpha.
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  QRectF area = ClipBounds();
  // Fills everything the clip lets through, so callers limit a gradient by clipping first. Before
  // the start and past the end, the end colours carry on.
  Paint([&](QPainter& painter) { painter.fillRect(area, gradient); }, area);
}

void QuartzDC::DrawRadialGradient(const PColor& from, const PColor& to, FPoint centre,
                                  double radius) {
  if (painter_ == nullptr) return;
  QRadialGradient gradient(QPointF(centre.x, centre.y), radius);
  gradient.setColorAt(0, GradientColor(from));
  gradient.setColorAt(1, GradientColor(to));
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  QRectF area = ClipBounds();
  Paint([&](QPainter& painter) { painter.fillRect(area, gradient); }, area);
}

void QuartzDC::SelectFont(const std::string& name, double size) {
  QFont font(QString::fromUtf8(name.data(), qsizetype(name.size())));
  // A NaN size becomes 1 pixel, and the others are held between 1 and 4096 and rounded to whole
  // pixels, so 12.5 gives 13.
  double pixels = std::isnan(size) ? 1 : std::clamp(size, 1.0, double(kLargestFontPixels));
  font.setPixelSize(int(std::lround(pixels)));
  state_.font = font;
}

void QuartzDC::SelectFont(const QFont& font) {
  state_.font = font;
}

void QuartzDC::SetTextPosition(double x, double y) {
  textPosition_ = QPointF(x, y);
}

FPoint QuartzDC::GetTextPosition() const {
  return FPoint{textPosition_.x(), textPosition_.y()};
}

void QuartzDC::ShowText(const std::string& utf8) {
  if (painter_ == nullptr || utf8.empty()) return;
  QTextLayout layout(LayoutText(utf8), TextFont(nullptr), painter_->device());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  // The text position lies on the baseline, but a layout is drawn from its top. With y at 100 and
  // an ascent of 12, the layout starts at 88.
  QPointF origin(textPosition_.x(), textPosition_.y() - line.ascent());
  if (state_.textMode == TextMode::kFill) {
    QColor fill = state_.fill;
    Paint(
        [&](QPainter& painter) {
          // Saving and restoring keeps the text colour from staying behind as the painter's pen.
          painter.save();
          painter.setPen(fill);
          layout.draw(&painter, origin);
          painter.restore();
        },
        layout.boundingRect().translated(origin));
  }
  // Advances in every text mode, even when nothing was painted, so the width of a text can be read
  // from the change in GetTextPosition.
  textPosition_.rx() += line.horizontalAdvance();
}

// Only the position and width of the box are read; its height is an output. The text is not
// clipped to the height passed in.
void QuartzDC::DrawTextBox(const std::string& utf8, FRect& box, int justification, bool wrap,
                           const TextBoxStyle* style) {
  if (painter_ == nullptr) return;
  QTextLayout layout(LayoutText(utf8), TextFont(style), painter_->device());
  QTextOption option(AlignmentFor(justification));
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  const bool ownLeading = style != nullptr && style->leading.has_value();
  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Must come before the height is read, since it decides whether the font's own leading is part
    // of it. A style's leading replaces the font's instead of adding to it.
    line.setLeadingIncluded(!ownLeading);
    // Setting the width is what breaks the line, so it precedes reading the height. Without
    // wrapping, the width still serves alignment.
    line.setLineWidth(std::max(box.width, 0.0));
    line.setPosition(QPointF(0, height));
    // The style's leading follows the last line too: two lines of 14 with a leading of 3 give 34.
    // A negative leading counts as 0.
    height += line.height() + (ownLeading ? std::max(*style->leading, 0.0) : 0);
  }
  layout.endLayout();
  QPointF origin(box.x, box.y);
  if (state_.textMode == TextMode::kFill && height > 0) {
    QColor color = TextColor(style);
    Paint(
        [&](QPainter& painter) {
          painter.save();
          painter.setPen(color);
          layout.draw(&painter, origin);
          painter.restore();
        },
        layout.boundingRect().translated(origin));
  }
  // Set even when the text mode paints nothing, so a box can be measured without drawing. Rounding
  // up keeps the last line inside: 30.2 becomes 31.
  box.height = std::ceil(height);
}

void QuartzDC::DrawImage(const QImage& image, const FRect& rect) {
  if (painter_ == nullptr || image.isNull()) return;
  QRectF area = ToQRectF(rect);
  Paint([&](QPainter& painter) { painter.drawImage(area, image); }, area);
}

QFont QuartzDC::TextFont(const TextBoxStyle* style) const {
  QFont font = state_.font;
  // The painter's hint alone leaves glyphs smoothed on the raster engine.
  if (!painter_->testRenderHint(QPainter::TextAntialiasing)) {
    font.setStyleStrategy(QFont::NoAntialias);
  }
  if (style == nullptr) return font;
  // An empty family or a size of 0 or less keeps the selected font's value. The four face settings
  // below are taken as they are, so a style that is not bold also clears the boldness of the
  // selected font.
  if (!style->font.empty())
    font.setFamily(QString::fromUtf8(style->font.data(), qsizetype(style->font.size())));
  if (style->size > 0)
    font.setPixelSize(int(std::lround(std::min(style->size, double(kLargestFontPixels)))));
  font.setBold(style->bold);
  font.setItalic(style->italic);
  font.setUnderline(style->underline);
  font.setStrikeOut(style->strikeThrough);
  return font;
}

QColor QuartzDC::TextColor(const TextBoxStyle* style) const {
  if (style == nullptr || !style->color.has_value()) return state_.fill;
  return QtColors::ToQColor(*style->color, style->color->GetOpacity());
}

QPen QuartzDC::StrokePen() const {
  QPen pen(state_.stroke);
  pen.setWidthF(state_.lineWidth);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setMiterLimit(state_.miterLimit);
  // Qt measures dashes in line widths; Quartz in units.
  const double unit = state_.lineWidth > 0 ? state_.lineWidth : 1;
  if (state_.dash > 0) {
    pen.setDashPattern({state_.dash / unit, state_.dash / unit});
  } else if (state_.dashPattern.size() >= 2) {
    QList<qreal> pattern;
    for (double length : state_.dashPattern) pattern.append(std::max(length, 0.0) / unit);
    // Qt needs an even count of lengths; Quartz repeats an odd pattern.
    if (pattern.size() % 2 != 0) pattern.append(pattern);
    pen.setDashPattern(pattern);
    pen.setDashOffset(state_.dashPhase / unit);
  }
  return pen;
}

// With a shadow set the drawing may run twice, first into the mask and then here, so it must use
// the painter it is given and leave no effects behind. The shadow goes first to lie underneath.
void QuartzDC::Paint(const Drawing& drawing, const QRectF& bounds, const std::string& shape) {
  if (state_.shadow.on) PaintShadow(drawing, bounds, shape);
  drawing(*painter_);
}

bool QuartzDC::PaintRectangleShadow(const QRectF& area, const QColor& fill) {
  const QTransform& transform = painter_->worldTransform();
  // A rotated or sheared rectangle is no longer described by its place and size, so it is left to
  // the general way.
  if (transform.type() > QTransform::TxScale) return false;
  const QRectF device = transform.mapRect(area).normalized();
  // Written as a negated comparison so that a NaN area is refused too.
  if (!(device.width() * device.height() <= kLargestCachedShadow)) return false;
  const double sigma = state_.shadow.blur / 2;
  // A blur of 10 gives a sigma of 5 and a margin of 17 pixels on each side, room for three sigmas
  // and two pixels to spare.
  const int margin = int(std::ceil(3 * sigma)) + 2;
  const QPointF whole(std::floor(device.x()), std::floor(device.y()));
  // Keeping only the fraction of the position lets equal rectangles share a mask: left edges at
  // 10.25 and 30.25 both become 0.25.
  const QRectF local = device.translated(-whole);
  const bool antialias = painter_->testRenderHint(QPainter::Antialiasing);
  const ShadowKey key{local.x(),   local.y(), local.width(), local.height(), fill.alpha(),
                      sigma,       state_.shadow.color.rgba(), antialias};
  std::map<ShadowKey, QImage>& shadows = RectangleShadows();
  QImage& mask = shadows[key];
  if (mask.isNull()) {
    // The size already counts the entry just made, so the 65th clears the map. That destroys the
    // image `mask` refers to, so the work starts over; the second run finds one entry and cannot
    // clear again.
    if (shadows.size() > kMostCachedShadows) {
      shadows.clear();
      return PaintRectangleShadow(area, fill);
    }
    mask = QImage(int(std::ceil(local.right())) + 2 * margin,
                  int(std::ceil(local.bottom())) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    // The null entry stays in the map, and a later call tries again to create its mask.
    if (mask.isNull()) return false;
    mask.fill(Qt::transparent);
    {
      // This painter must end before the blur and the tint, as an image takes one painter at a
      // time.
      QPainter shape(&mask);
      shape.setRenderHint(QPainter::Antialiasing, antialias);
      shape.fillRect(local.translated(margin, margin), fill);
    }
    ShadowBlur::BlurAlpha(mask, sigma);
    QPainter tint(&mask);
    // Source-in keeps the blurred coverage and replaces the colour, which is why the key needs
    // only the fill's alpha.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(mask.rect(), state_.shadow.color);
  }
  // Quartz offsets shadows in device space with y upwards.
  const QPointF offset(state_.shadow.dx, -state_.shadow.dy);
  // The rectangle starts `margin` pixels inside the mask, so the margin is taken off again. With
  // the whole position at (10, 20), a margin of 17 and an offset of (3, 4), the mask lands at (-4,
  // 7).
  DrawShadowImage(mask, whole - QPointF(margin, margin) + offset);
  return true;
}

void QuartzDC::PaintShadow(const Drawing& drawing, const QRectF& bounds, const std::string& shape) {
  const double sigma = state_.shadow.blur / 2;
  const int margin = int(std::ceil(3 * sigma)) + 2;
  // Quartz offsets shadows in device space with y upwards.
  const QPointF offset(state_.shadow.dx, -state_.shadow.dy);
  QPaintDevice* device = painter_->device();
  QRect visible = QRect(0, 0, device->width(), device->height())
                      .translated(-offset.toPoint())
                      .adjusted(-margin, -margin, margin, margin);
  // Only the part of the mask that can reach the device is drawn. The device's area is shifted
  // back by the offset, because a shape outside the device can still cast its shadow onto it, and
  // widened by the margin for the blur.
  QRect area = painter_->worldTransform().mapRect(bounds).toAlignedRect().adjusted(-margin, -margin,
                                                                                   margin, margin) &
               visible;
  if (area.isEmpty()) return;
  // Under a plain translation the same shape at the same place within its area
  // casts the same shadow.
  std::string key;
  if (!shape.empty() && painter_->worldTransform().type() <= QTransform::TxTranslate &&
      double(area.width()) * area.height() <= kLargestCachedShadow) {
    // Holds both the fraction of a pixel and any cut made by the device's edge, so a shape cut off
    // differently gets a key of its own.
    const QPointF corner = painter_->worldTransform().map(bounds.topLeft()) - QPointF(area.topLeft());
    key = shape;
    AppendNumbers(key, {corner.x(), corner.y(), double(area.width()), double(area.height()), sigma,
                        double(painter_->renderHints()), state_.shadow.color.redF(),
                        state_.shadow.color.greenF(), state_.shadow.color.blueF(),
                        state_.shadow.color.alphaF()});
    if (const QImage* cached = ShadowCache::Find(key)) {
      DrawShadowImage(*cached, QPointF(area.topLeft()) + offset);
      return;
    }
  }
  QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
  if (mask.isNull()) return;
  mask.fill(Qt::transparent);
  {
    QPainter shape(&mask);
    shape.setRenderHints(painter_->renderHints());
    // Moves the area's top-left corner to the mask's origin after the usual transformation, so the
    // shape falls on the same pixel fractions as on the device. The painter's opacity and blend
    // mode are not copied; they apply when the finished mask is drawn.
    shape.setTransform(painter_->worldTransform() *
                       QTransform::fromTranslate(-area.x(), -area.y()));
    drawing(shape);
  }
  ShadowBlur::BlurAlpha(mask, sigma);
  {
    QPainter tint(&mask);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(mask.rect(), state_.shadow.color);
  }
  // Stored after the tint, so a mask found later can be drawn as it is; the shadow colour is part
  // of the key for this reason.
  if (!key.empty()) ShadowCache::Store(key, mask);
  DrawShadowImage(mask, QPointF(area.topLeft()) + offset);
}

void QuartzDC::DrawShadowImage(const QImage& shadow, const QPointF& where) {
  painter_->save();
  // The mask is already in device pixels, so the transformation must not act on it a second time.
  // Clip, opacity and blend mode stay in force.
  painter_->resetTransform();
  painter_->drawImage(where, shadow);
  painter_->restore();
}
