/*
 * Pairs a transparent image with a context painting into it: Restart wipes the image and makes a
 * new context, and DrawOn ends the drawing, so Context answers null until the next Restart.
 */
#include "platform/QuartzLayer.h"

#include <QPainter>

#include "platform/QuartzDC.h"

QuartzLayer::QuartzLayer(int width, int height, bool antialias) : antialias_(antialias) {
  if (width <= 0 || height <= 0) return;
  image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  Restart();
}

bool QuartzLayer::Restart() {
  // The old context goes first, as it still paints on the image about to be cleared.
  dc_.reset();
  if (image_.isNull()) return false;
  image_.fill(Qt::transparent);
  dc_ = std::make_unique<QuartzDC>(&image_);
  dc_->Antialias(antialias_);
  return true;
}

QuartzLayer::~QuartzLayer() = default;

DC* QuartzLayer::Context() { return dc_.get(); }

void QuartzLayer::DrawOn(DC* dc, const FRect& rect) {
  // The painter must let go of the image before it is read.
  dc_.reset();
  if (dc != nullptr && !image_.isNull()) dc->DrawImage(image_, rect);
}
