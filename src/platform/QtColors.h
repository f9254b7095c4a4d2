// Conversions between the program's colours and Qt's.
#pragma once

#include <QColor>

#include "foundation/drawing/PColor.h"

namespace QtColors {

// Each channel divided by 65535, at the given alpha (clamped to 0-1).
QColor ToQColor(const PColor& color, double alpha);
// Components from 0 to 1, clamped; NaN counts as 0.
QColor FromComponents(double red, double green, double blue, double alpha);
// The colour's 16-bit channels, opaque.
PColor ToPColor(const QColor& color);

}  // namespace QtColors
