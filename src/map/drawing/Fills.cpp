#include "map/drawing/Fills.h"

#include <QImage>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/files/SFile.h"

namespace {

// Notes up to this size show their fill at half size.
constexpr int kWidestHalved = 511;
constexpr int kHighestHalved = 349;

}  // namespace

Fill::Fill(const std::string& name) : name_(name) {
  if (name.empty()) return;
  const SFile file = SFile::Fill(name);
  if (!file.Exists()) return;
  auto image = std::make_unique<QImage>();
  if (image->load(QString::fromStdString(file.UnixPath()), "JPG") && !image->isNull()) {
    image_ = std::move(image);
  }
}

Fill::~Fill() = default;

void Fill::Draw(DC* dc, const SRect& r) const {
  if (image_ == nullptr || dc == nullptr || r.IsEmpty()) return;
  StDrawingState state(dc);
  QRect crop(0, 0, r.Width(), r.Height());
  if (r.Width() <= kWidestHalved && r.Height() <= kHighestHalved) {
    crop.setSize(crop.size() * 2);
  }
  const QRect cut = crop.intersected(image_->rect());
  if (cut.isEmpty()) return;
  dc->DrawImage(image_->copy(cut), r.AsCGRect());
}

Fills::Fills() = default;

Fills::~Fills() = default;

Fill* Fills::Get(const std::string& name) {
  std::unique_ptr<Fill>& fill = fills_[name];
  if (fill == nullptr) fill = std::make_unique<Fill>(name);
  return fill.get();
}

void Fills::Draw(DC* dc, const std::string& name, const SRect& r) {
  Get(name)->Draw(dc, r);
}
