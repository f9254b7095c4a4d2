// One picture of a note's text: its bytes, kept exactly as they arrived, and the
// kind read from them. JPEG, PNG and GIF images are measured and drawn by the
// platform; every other kind (the Mac's old picture format, Windows bitmaps,
// movies, anything unknown) keeps its bytes and is drawn as a placeholder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"

class DC;
class PictureImpl;

enum class PictureKind { kUnknown, kPICT, kJPEG, kPNG, kGIF, kBMP, kMovie };

class Picture {
 public:
  Picture() = default;
  explicit Picture(Bytes bytes) : bytes_(std::move(bytes)) {}
  Picture(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes, bytes + size) {}

  const Bytes& Data() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  bool operator==(const Picture&) const = default;

  PictureKind Kind() const { return KindOf(bytes_.data(), bytes_.size()); }
  // By the bytes' own marks: a movie record begins with 'MOov'; JPEG, PNG, GIF and
  // bitmaps by their signatures; an old-format picture by the version opcode that
  // follows its 10-byte header.
  static PictureKind KindOf(const std::uint8_t* bytes, std::size_t size);
  // JPEG, PNG and GIF: the kinds the platform draws.
  bool IsImage() const;

  // The picture as an image of the kind (JPEG, PNG or GIF): its own bytes when it
  // is one already, else written anew by the platform; empty when it cannot be.
  std::string As(PictureKind kind) const;

  // The picture's own bounds: the frame in an old-format picture's header, or
  // (0, 0, width, height) of an image; empty for any other kind or unreadable bytes.
  SRect Bounds() const;

  // Draws the image scaled into the frame, or the placeholder when the platform
  // cannot draw it. Nothing for a null context.
  void Draw(DC* dc, const SRect& frame) const;
  // A grey box with its diagonals: what stands for a picture that is not shown.
  static void DrawPlaceholder(DC* dc, const SRect& frame);

  static PictureImpl& Impl();

 private:
  Bytes bytes_;
};
