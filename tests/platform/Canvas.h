// An image to draw into through a QuartzDC, and probes of its pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <string>

#include "platform/GuiApplication.h"

class Canvas {
 public:
  Canvas(int width = 200, int height = 120) : image(width, height, QImage::Format_ARGB32) {
    EnsureGuiApplication();
    image.fill(Qt::white);
  }

  QColor At(int x, int y) const { return image.pixelColor(x, y); }
  bool IsWhite(int x, int y) const { return At(x, y) == QColor(Qt::white); }
  // Within `tolerance` of the colour in every channel.
  bool Near(int x, int y, QColor expected, int tolerance = 3) const {
    QColor c = At(x, y);
    return std::abs(c.red() - expected.red()) <= tolerance &&
           std::abs(c.green() - expected.green()) <= tolerance &&
           std::abs(c.blue() - expected.blue()) <= tolerance;
  }
  // The number of pixels in the rectangle darker than mid-grey.
  int DarkPixels(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += qGray(image.pixel(x, y)) < 128;
    }
    return count;
  }
  std::string Describe(int x, int y) const {
    QColor c = At(x, y);
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") = " + std::to_string(c.red()) +
           "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
  }

  QImage image;
};
