// How one kind of object embedded in styled text looks: pictures, movies. The
// engine keeps each object's type, data and size; its handler gives the image
// that stands for it in the text.
#pragma once

#include <QImage>
#include <string>

#include "foundation/geometry/SPoint.h"

class TextObjectHandler {
 public:
  virtual ~TextObjectHandler() = default;
  // The image for the object's data at its size (h: width, v: height).
  virtual QImage Render(const std::string& data, SPoint size) = 0;
  // A grey frame of the size: what an object looks like without a handler or
  // with data its handler cannot show.
  static QImage Frame(SPoint size);
};

// Pictures: the data is an image file's bytes (PNG, JPEG, GIF ...).
class TextPictureHandler : public TextObjectHandler {
 public:
  QImage Render(const std::string& data, SPoint size) override;
};
