// The platform services of pictures kept in note text: reading the pixel size of
// a JPEG, PNG or GIF image, drawing one, and writing one anew in another of those
// formats (for an export that names its pictures by one format). Pictures of any other kind are kept as
// bytes and drawn as a placeholder by portable code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class DC;
class SRect;

class PictureImpl {
 public:
  virtual ~PictureImpl() = default;
  // The image's width and height in pixels; false when the bytes are not a JPEG,
  // PNG or GIF image that the platform reads.
  virtual bool ImageSize(const std::uint8_t* bytes, std::size_t size, std::int32_t& width,
                         std::int32_t& height) = 0;
  // Draws the image scaled into the frame; false, with nothing drawn, when the
  // bytes are not such an image or the context cannot draw.
  virtual bool DrawImage(DC* dc, const SRect& frame, const std::uint8_t* bytes,
                         std::size_t size) = 0;
  // The image written anew in the format ("JPEG", "PNG", "GIF"); empty when the
  // bytes are not such an image or the platform cannot write that format.
  virtual std::string Encoded(const std::uint8_t* bytes, std::size_t size, const char* format) = 0;
};
