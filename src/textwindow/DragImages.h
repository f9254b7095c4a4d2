// The drag images the drag tasks share: a given offscreen placed over the
// item, and the flags of an image shown with the outline, darker for a low item.
#pragma once

#include <cstdint>

#include "foundation/geometry/SRect.h"

class Offscreen;
class QImage;

class DragImages {
 public:
  // Outline and image, darker below 32 pixels of height.
  static std::uint32_t OutlineAndImageFlags(const SRect& item);
  // The offscreen's pixels; a null image when there is no offscreen or no pixels.
  static QImage PixelsOf(const Offscreen* image);
};
