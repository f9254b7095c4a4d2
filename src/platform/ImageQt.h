// Images read from files, cut and scaled with QImage.
#pragma once

#include "foundation/drawing/ImageImpl.h"

class ImageQt : public ImageImpl {
 public:
  Image Read(const std::string& path, const char* format) override;
  SPoint Size(const QImage& image) override;
  Image Cut(const QImage& image, const SRect& part) override;
  Image Scaled(const QImage& image, std::int32_t width, std::int32_t height) override;
};
