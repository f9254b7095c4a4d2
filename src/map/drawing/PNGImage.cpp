/*
 * Finds a PNG by name, decodes it on first demand and gives the same shared image to drawing and
 * thumbnails. CreateImage asks the virtual GetFile where to look, so a badge differs only in that
 * lookup.
 */
#include "map/drawing/PNGImage.h"

#include <map>

#include "foundation/core/Platform.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/ImageImpl.h"
#include "foundation/drawing/StDC.h"
#include "foundation/files/SFile.h"

namespace {

constexpr int kThumbnailSize = 16;

}  // namespace

PNGImage::PNGImage(const std::string& name) : name_(name) {}

PNGImage::~PNGImage() = default;

SFile PNGImage::GetFile() const {
  return SFile::ResourceFile(name_);
}

bool PNGImage::IsValid() const {
  return GetFile().Exists();
}

std::shared_ptr<const QImage> PNGImage::CreateImage() {
  if (image_ != nullptr) return image_;
  const SFile file = GetFile();
  if (!file.Exists()) return nullptr;
  image_ = Platform::ImageHelper().Read(file.UnixPath(), "PNG");
  return image_;
}

void PNGImage::Draw(DC* dc, const SRect& r) {
  if (dc == nullptr || r.IsEmpty()) return;
  const std::shared_ptr<const QImage> image = CreateImage();
  if (image == nullptr) return;
  StDrawingState state(dc);
  dc->DrawImage(*image, r.AsCGRect());
}

std::shared_ptr<const QImage> PNGImage::CreateThumbnail() {
  const std::shared_ptr<const QImage> image = CreateImage();
  if (image == nullptr) return nullptr;
  return Platform::ImageHelper().Scaled(*image, kThumbnailSize, kThumbnailSize);
}

PNGBadge* PNGBadge::Get(const std::string& name) {
  // Allocated and not deleted, so badge pointers still work while static objects are destroyed at
  // exit.
  static auto* cache = new std::map<std::string, std::unique_ptr<PNGBadge>>;
  // A new name gets an empty entry here, filled through the reference. Later insertions do not
  // move the badge, which has its own allocation.
  std::unique_ptr<PNGBadge>& badge = (*cache)[name];
  if (badge == nullptr) badge = std::make_unique<PNGBadge>(name);
  return badge.get();
}

SFile PNGBadge::GetFile() const {
  return SFile::PNGBadge(Name());
}
