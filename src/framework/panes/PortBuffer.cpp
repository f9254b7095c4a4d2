/*
 * Holds an image the size of the window's content and shows the covered part of it through an
 * overlay widget. Copy and Context make sure of the image, then add their area to covered_, which
 * raises the overlay; Forget takes an area out again and hides the overlay when none is left.
 * painters_ counts the contexts still alive, and while there are any the image is neither replaced
 * nor painted by anyone else.
 */
#include "framework/panes/PortBuffer.h"

#include <QPainter>
#include <QWidget>

#include "platform/QuartzDC.h"

class PortBuffer::Overlay : public QWidget {
 public:
  Overlay(QWidget* content, const PortBuffer& buffer) : QWidget(content), buffer_(buffer) {
    // Clicks pass through to the panes beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(content->rect());
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (buffer_.image_.isNull()) return;
    QPainter painter(this);
    // The clip is needed besides the cleared pixels: Forget leaves the pixels alone while a
    // context is drawing, and only the region then hides them.
    painter.setClipRegion(buffer_.covered_);
    painter.drawImage(0, 0, buffer_.image_);
  }

 private:
  const PortBuffer& buffer_;
};

// Draws into the buffer and shows what it drew once it ends.
class PortBuffer::BufferDC : public QuartzDC {
 public:
  BufferDC(PortBuffer& buffer, const QRect& clip)
      : QuartzDC(&buffer.image_), buffer_(buffer), clip_(clip) {
    // From here until the destructor, Copy does nothing and Context answers an inert context, as a
    // QImage takes one painter at a time.
    ++buffer_.painters_;
  }
  ~BufferDC() override {
    --buffer_.painters_;
    // update only queues a repaint, so the overlay paints later, from the event loop.
    buffer_.overlay_->update(clip_);
  }

 private:
  PortBuffer& buffer_;
  QRect clip_;
};

PortBuffer::PortBuffer(QWidget* content)
    : content_(content), overlay_(new Overlay(content, *this)) {}

PortBuffer::~PortBuffer() {
  // Deleting a child widget takes it off its parent's list, so the content does not delete it a
  // second time.
  delete overlay_;
}

bool PortBuffer::EnsureImage() {
  if (!image_.isNull() && image_.size() == content_->size()) return true;
  if (content_->width() <= 0 || content_->height() <= 0) return false;
  Resize(content_->size());
  return !image_.isNull();
}

void PortBuffer::Copy(const QImage& image, const QRect& target) {
  if (image.isNull() || target.isEmpty() || painters_ > 0 || !EnsureImage()) return;
  {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), image);
  }
  Cover(target);
}

std::unique_ptr<QuartzDC> PortBuffer::Context(const QRect& clip, const QPoint& localOrigin,
                                              double yOffset) {
  if (clip.isEmpty() || painters_ > 0 || !EnsureImage()) {
    return std::make_unique<QuartzDC>(static_cast<QPainter*>(nullptr));
  }
  Cover(clip);
  auto dc = std::make_unique<BufferDC>(*this, clip);
  dc->SetYOffset(yOffset);
  dc->TranslateCTM(localOrigin.x(), localOrigin.y());
  // The context is already moved to local coordinates, so the clip must be too: a clip at port
  // (30, 40) with the origin at (10, -80) starts at local (20, 120).
  const QRect local = clip.translated(-localOrigin);
  dc->ClipToRect(
      FRect{double(local.x()), double(local.y()), double(local.width()), double(local.height())});
  return dc;
}

void PortBuffer::Forget(const QRect& area) {
  if (!covered_.intersects(area)) return;
  if (painters_ == 0 && !image_.isNull()) {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Clears the area so that a later context there starts on transparent pixels and the panes
    // show through.
    painter.fillRect(area, Qt::transparent);
  }
  covered_ -= area;
  overlay_->update(area);
  if (covered_.isEmpty()) overlay_->hide();
}

void PortBuffer::Resize(const QSize& size) {
  overlay_->setGeometry(QRect(QPoint(0, 0), size));
  // A live context is drawing into image_, so it is kept; EnsureImage sees the differing size at
  // the next use and comes back here.
  if (painters_ > 0 || size == image_.size()) return;
  QImage resized(size, QImage::Format_ARGB32_Premultiplied);
  if (resized.isNull()) return;
  resized.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The old pixels keep their place at the top left, unscaled; what no longer fits is cut off,
    // and the region with it.
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
  covered_ &= QRegion(QRect(QPoint(0, 0), size));
}

void PortBuffer::Cover(const QRect& area) {
  covered_ += area;
  overlay_->show();
  // Pane widgets made since the last call would otherwise lie above the overlay.
  overlay_->raise();
  overlay_->update(area);
}
