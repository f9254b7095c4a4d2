/*
 * Gives an offscreen its pixels as a QImage and manages drawing into them. BeginDrawing stacks a
 * painter, a context over it and a port over that; EndDrawing, which the destructor calls too,
 * takes them down. The Draw forms scale the whole image into a window or another offscreen. A null
 * world_ stands for a buffer that could not be made, and drawing and copying test for it first.
 */
#include "framework/panes/Offscreen.h"

#include <QImage>
#include <QPainter>

#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {
// Larger buffers than this many pixels are not attempted.
constexpr std::int64_t kMostPixels = std::int64_t(1) << 28;
}  // namespace

std::unique_ptr<Offscreen> Offscreen::Create(const SRect& bounds) {
  return std::make_unique<MacOffscreen>(bounds);
}

MacOffscreen::MacOffscreen(const SRect& bounds) : Offscreen(bounds) {
  const std::int64_t width = bounds.Width();
  const std::int64_t height = bounds.Height();
  // The product is taken in 64 bits so that it cannot wrap. A buffer of 16384 by 16384 is exactly
  // at the limit and still attempted.
  if (bounds.IsEmpty() || width * height > kMostPixels) return;
  auto world =
      std::make_unique<QImage>(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
  if (world->isNull()) return;
  // A new QImage's pixels are uninitialised until filled.
  world->fill(Qt::transparent);
  world_ = std::move(world);
}

MacOffscreen::~MacOffscreen() {
  EndDrawing();
}

bool MacOffscreen::BeginDrawing() {
  if (world_ == nullptr) return false;
  // Calls do not nest: a second one keeps the painter there is, and a single EndDrawing ends them
  // all.
  if (painter_ != nullptr) return true;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(world_.get())) return false;
  painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
  // Stored only once begin has succeeded, so a failure leaves Painter() null and a later call can
  // try again.
  painter_ = std::move(painter);
  portContext_ = std::make_unique<QuartzDC>(painter_.get());
  portContext_->SetYOffset(Bounds().Height());
  portContext_->BlendMode(DC::Blending::kNormal);
  port_ = std::make_unique<StPort>(portContext_.get());
  return true;
}

void MacOffscreen::EndDrawing() {
  // The port was made over the context and the context over the painter, so each goes before what
  // it uses.
  port_.reset();
  portContext_.reset();
  painter_.reset();
}

void MacOffscreen::Draw(Window* window, const SRect& rect) {
  if (world_ == nullptr || window == nullptr) return;
  LWindow* target = window->AsLWindow();
  target->CopyImage(*world_, rect);
  window->FlushPortBuffer();
}

void MacOffscreen::Draw(Offscreen* destination, const SRect& rect) {
  if (world_ == nullptr || destination == nullptr) return;
  QImage* pixels = destination->Pixels();
  if (pixels == nullptr || rect.IsEmpty()) return;
  const SRect bounds = destination->Bounds();
  // A destination being drawn into is painted with its own painter.
  QPainter own;
  QPainter* painter = destination->Painter();
  if (painter == nullptr) {
    if (!own.begin(pixels)) return;
    painter = &own;
  }
  // The painter may be the destination's own, in the middle of its drawing, so its mode and hints
  // must come back unchanged.
  painter->save();
  // Source replaces the destination's pixels, transparent ones included, instead of blending over
  // them.
  painter->setCompositionMode(QPainter::CompositionMode_Source);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // Moves the rectangle to the pixels' own origin: with bounds starting at 100, a left edge of 120
  // lands on pixel column 20.
  painter->drawImage(
      QRectF(rect.Left() - bounds.Left(), rect.Top() - bounds.Top(), rect.Width(), rect.Height()),
      *world_);
  painter->restore();
}

QImage* MacOffscreen::Pixels() const {
  return world_.get();
}
