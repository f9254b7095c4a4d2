// The platform services of the images the map draws from files (fills, badges,
// its widgets): decoding a PNG or JPEG file once, its size, cutting a part out of
// it and scaling it. Images are the platform's, shared and never changed once
// made; portable code holds them and hands them to a drawing context without
// looking inside.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class QImage;

class ImageImpl {
 public:
  using Image = std::shared_ptr<const QImage>;

  virtual ~ImageImpl() = default;
  // The file decoded as the format ("PNG", "JPG"); null when it cannot be read.
  virtual Image Read(const std::string& path, const char* format) = 0;
  // Width (h) and height (v) in pixels.
  virtual SPoint Size(const QImage& image) = 0;
  // The pixels of the image inside the part (origin at the image's top left); null
  // when they do not meet.
  virtual Image Cut(const QImage& image, const SRect& part) = 0;
  // The image scaled smoothly to the size, whatever its own aspect.
  virtual Image Scaled(const QImage& image, std::int32_t width, std::int32_t height) = 0;
};
