/*
 * Loads, cuts and scales images, each result being a new shared image and null when there is
 * nothing to give.
 */
#include "platform/ImageQt.h"

#include <QImage>
#include <QString>

ImageImpl::Image ImageQt::Read(const std::string& path, const char* format) {
  auto image = std::make_shared<QImage>();
  if (!image->load(QString::fromStdString(path), format) || image->isNull()) return nullptr;
  return image;
}

SPoint ImageQt::Size(const QImage& image) {
  return SPoint(image.width(), image.height());
}

ImageImpl::Image ImageQt::Cut(const QImage& image, const SRect& part) {
  // Clipped to the image: a part 20 wide that starts at 90 in an image 100 wide gives 10 columns.
  const QRect cut =
      QRect(part.Left(), part.Top(), part.Width(), part.Height()).intersected(image.rect());
  if (cut.isEmpty()) return nullptr;
  return std::make_shared<const QImage>(image.copy(cut));
}

ImageImpl::Image ImageQt::Scaled(const QImage& image, std::int32_t width, std::int32_t height) {
  if (image.isNull() || width <= 0 || height <= 0) return nullptr;
  // Stretches to exactly the size asked for, even if the proportions change.
  return std::make_shared<const QImage>(
      image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
