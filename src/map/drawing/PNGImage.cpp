#include "map/drawing/PNGImage.h"

#include <QImage>
#include <map>

#include "foundation/drawing/DC.h"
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
  auto image = std::make_shared<QImage>();
  if (!image->load(QString::fromStdString(file.UnixPath()), "PNG") || image->isNull()) {
    return nullptr;
  }
  image_ = std::move(image);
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
  return std::make_shared<const QImage>(image->scaled(kThumbnailSize, kThumbnailSize,
                                                      Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
}

PNGBadge* PNGBadge::Get(const std::string& name) {
  static auto* cache = new std::map<std::string, std::unique_ptr<PNGBadge>>;
  std::unique_ptr<PNGBadge>& badge = (*cache)[name];
  if (badge == nullptr) badge = std::make_unique<PNGBadge>(name);
  return badge.get();
}

SFile PNGBadge::GetFile() const {
  return SFile::PNGBadge(Name());
}
