/*
 * Keeps the view's text in an image, repaints its stale part through the caller's Paint and copies
 * the wanted area to the painter. LayoutChanged gathers stale areas in the text's coordinates;
 * Draw moves them by the origin into the pane's.
 */
#include "framework/text/TextDrawCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace {

// Printers and pictures keep text as text: only pixels are kept here.
bool TakesImage(QPainter& painter) {
  // A shift by part of a pixel would resample the image and blur the glyphs.
  const QTransform& transform = painter.worldTransform();
  return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster &&
         transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
         transform.dy() == std::floor(transform.dy());
}

}  // namespace

void TextDrawCache::LayoutChanged(const QRectF& area) {
  if (all_) return;
  // The layout reports "all below here" with sizes near INT_MAX.
  constexpr qreal kFar = 1 << 24;
  const QRectF bounded = area.intersected(QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar));
  if (!bounded.isEmpty()) stale_ = stale_.united(bounded.toAlignedRect());
}

void TextDrawCache::Forget() {
  all_ = true;
  stale_ = QRect();
}

bool TextDrawCache::Draw(QPainter& painter, const QRect& view, const QPoint& origin, const QRect& area,
                         const Paint& paint) {
  if (!TakesImage(painter)) return false;
  const qreal ratio = painter.device()->devicePixelRatio();
  const QSize pixels(int(std::ceil(view.width() * ratio)), int(std::ceil(view.height() * ratio)));
  if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    all_ = true;
  }
  // The image holds the text at its place in the view, so scrolled text makes all of it stale.
  if (view != view_ || origin != origin_) all_ = true;
  view_ = view;
  origin_ = origin;
  const QRect stale = all_ ? view : stale_.translated(origin).intersected(view);
  // Cleared before painting, so that a change reported while painting waits for the next draw.
  all_ = false;
  stale_ = QRect();
  if (!stale.isEmpty()) {
    QPainter into(&image_);
    into.translate(-view.topLeft());
    paint(into, stale);
  }
  // The source is in image pixels: at ratio 2, an area 10 right of the view's edge starts at pixel
  // 20.
  const QRectF source(QPointF(area.topLeft() - view.topLeft()) * ratio, QSizeF(area.size()) * ratio);
  painter.drawImage(QRectF(area), image_, source);
  return true;
}
