// The picture services over Qt: JPEG, PNG and GIF images read by QImageReader
// (only those three formats, whatever else Qt could read), drawn through the
// context's painter, and written anew by QImage in the formats Qt writes.
#pragma once

#include "foundation/drawing/PictureImpl.h"

class PictureMac : public PictureImpl {
 public:
  bool ImageSize(const std::uint8_t* bytes, std::size_t size, std::int32_t& width,
                 std::int32_t& height) override;
  bool DrawImage(DC* dc, const SRect& frame, const std::uint8_t* bytes, std::size_t size) override;
  std::string Encoded(const std::uint8_t* bytes, std::size_t size, const char* format) override;
};
