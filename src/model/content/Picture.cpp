/*
 * Tells a picture's kind from its bytes and lets the kind decide how it is measured, converted and
 * drawn. The kind is not stored, so each call of Kind reads the marks again. JPEG, PNG and GIF go
 * to the platform's helper through Impl, while an old-format picture has its frame read here. Draw
 * falls back to the placeholder for whatever the helper does not draw.
 */
#include "model/content/Picture.h"

#include <algorithm>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/PictureImpl.h"
#include "foundation/core/Platform.h"
#include "foundation/drawing/StDC.h"
#include "model/records/ByteOrder.h"

namespace {

// The old picture format: a 2-byte size, the 8-byte frame, then the version opcode.
constexpr std::size_t kPICTFrameOffset = 2;
constexpr std::size_t kPICTVersionOffset = 10;

bool StartsWith(const std::uint8_t* bytes, std::size_t size,
                std::initializer_list<std::uint8_t> mark, std::size_t offset = 0) {
  // Bytes too short for the mark are no match and are not read: a 4-byte mark at offset 10 needs
  // 14 bytes.
  return offset <= size && mark.size() <= size - offset &&
         std::equal(mark.begin(), mark.end(), bytes + offset);
}

bool IsPICT(const std::uint8_t* bytes, std::size_t size) {
  // Version 1 of the format is marked 11 01, version 2 by 00 11 02 FF.
  return StartsWith(bytes, size, {0x11, 0x01}, kPICTVersionOffset) ||
         StartsWith(bytes, size, {0x00, 0x11, 0x02, 0xFF}, kPICTVersionOffset);
}

// The platform's name of an image format.
const char* FormatName(PictureKind kind) {
  switch (kind) {
    case PictureKind::kJPEG:
      return "JPEG";
    case PictureKind::kPNG:
      return "PNG";
    case PictureKind::kGIF:
      return "GIF";
    default:
      return nullptr;
  }
}

}  // namespace

PictureKind Picture::KindOf(const std::uint8_t* bytes, std::size_t size) {
  if (bytes == nullptr) return PictureKind::kUnknown;
  if (StartsWith(bytes, size, {'M', 'O', 'o', 'v'})) return PictureKind::kMovie;
  if (StartsWith(bytes, size, {0xFF, 0xD8, 0xFF})) return PictureKind::kJPEG;
  if (StartsWith(bytes, size, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
    return PictureKind::kPNG;
  if (StartsWith(bytes, size, {'G', 'I', 'F', '8', '7', 'a'}) ||
      StartsWith(bytes, size, {'G', 'I', 'F', '8', '9', 'a'}))
    return PictureKind::kGIF;
  // Tested before the bitmap, because an old-format picture begins with its size: 16973 is stored
  // as the bytes 'B', 'M'.
  if (IsPICT(bytes, size)) return PictureKind::kPICT;
  if (StartsWith(bytes, size, {'B', 'M'})) return PictureKind::kBMP;
  return PictureKind::kUnknown;
}

bool Picture::IsImage() const {
  const PictureKind kind = Kind();
  return kind == PictureKind::kJPEG || kind == PictureKind::kPNG || kind == PictureKind::kGIF;
}

std::string Picture::As(PictureKind kind) const {
  // Comes before the format test, so a bitmap asked for as a bitmap gets its bytes back too.
  if (Kind() == kind) return std::string(bytes_.begin(), bytes_.end());
  const char* format = FormatName(kind);
  if (format == nullptr || !IsImage()) return {};
  return Impl().Encoded(bytes_.data(), bytes_.size(), format);
}

SRect Picture::Bounds() const {
  if (Kind() == PictureKind::kPICT) {
    BigEndianReader header(bytes_, "The picture header");
    // The header stores top, left, bottom, right but SRect takes left, top, right, bottom, hence
    // the reads at 4, 2, 8 and 6. They fit, since the opcode at byte 10 was already found.
    return SRect(header.I16(kPICTFrameOffset + 2), header.I16(kPICTFrameOffset),
                 header.I16(kPICTFrameOffset + 6), header.I16(kPICTFrameOffset + 4));
  }
  std::int32_t width = 0, height = 0;
  if (IsImage() && Impl().ImageSize(bytes_.data(), bytes_.size(), width, height))
    return SRect(0, 0, width, height);
  return SRect();
}

void Picture::Draw(DC* dc, const SRect& frame) const {
  if (dc == nullptr) return;
  if (IsImage() && Impl().DrawImage(dc, frame, bytes_.data(), bytes_.size())) return;
  DrawPlaceholder(dc, frame);
}

void Picture::DrawPlaceholder(DC* dc, const SRect& frame) {
  if (dc == nullptr) return;
  StDrawingState state(dc);
  frame.Fill(dc, PColor::Gray(3), 1.0);
  PColor::Gray(10).Stroke(dc, 1.0);
  dc->PenSize(1);
  frame.Frame(dc);
  dc->BeginPath();
  dc->MoveToPoint(frame.Left(), frame.Top());
  dc->AddLineToPoint(frame.Right(), frame.Bottom());
  dc->MoveToPoint(frame.Right(), frame.Top());
  dc->AddLineToPoint(frame.Left(), frame.Bottom());
  dc->StrokePath();
}

PictureImpl& Picture::Impl() {
  return Platform::PictureHelper();
}
