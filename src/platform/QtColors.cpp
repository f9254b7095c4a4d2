/*
 * Converts colours between 16-bit channels and QColor, with ToQColor going through FromComponents
 * so that both clamp alike.
 */
#include "platform/QtColors.h"

#include <algorithm>

namespace {
float Component(double value) {
  // The comparison is false for NaN, which std::min alone would let through.
  return value > 0 ? float(std::min(value, 1.0)) : 0.0f;
}
}  // namespace

QColor QtColors::ToQColor(const PColor& color, double alpha) {
  return FromComponents(color.Red() / 65535.0, color.Green() / 65535.0, color.Blue() / 65535.0,
                        alpha);
}

QColor QtColors::FromComponents(double red, double green, double blue, double alpha) {
  return QColor::fromRgbF(Component(red), Component(green), Component(blue), Component(alpha));
}

PColor QtColors::ToPColor(const QColor& color) {
  QRgba64 channels = color.rgba64();
  return PColor(channels.red(), channels.green(), channels.blue());
}
