/*
 * Turns an embedded object's bytes into an image, with a grey outline standing in when they cannot
 * be decoded.
 */
#include "framework/text/TextObjectHandler.h"

#include <QPainter>
#include <algorithm>

QImage TextObjectHandler::Frame(SPoint size) {
  QImage image(std::max(1, size.h), std::max(1, size.v), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QColor(128, 128, 128));
  // The outline is drawn one pixel beyond the given width and height, hence the subtraction.
  painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
  return image;
}

QImage TextPictureHandler::Render(const std::string& data, SPoint size) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(data.data()), int(data.size()));
  // A decoded image keeps its own dimensions; `size` shapes only the frame.
  return image.isNull() ? Frame(size) : image;
}
