/*
 * Finds fill images by name and draws a piece cut to the note's size. Fills owns what it has made
 * until it is destroyed, so a pointer from Get lasts as long as the cache.
 */
#include "map/drawing/Fills.h"

#include "foundation/core/Platform.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/ImageImpl.h"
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
  if (file.Exists()) image_ = Platform::ImageHelper().Read(file.UnixPath(), "JPG");
}

Fill::~Fill() = default;

void Fill::Draw(DC* dc, const SRect& r) const {
  if (image_ == nullptr || dc == nullptr || r.IsEmpty()) return;
  StDrawingState state(dc);
  // Both limits must hold: a 200 x 100 note cuts 400 x 200 and halves it, while 600 x 100 is cut
  // at its own size.
  const int factor = r.Width() <= kWidestHalved && r.Height() <= kHighestHalved ? 2 : 1;
  const ImageImpl::Image cut =
      Platform::ImageHelper().Cut(*image_, SRect(0, 0, r.Width() * factor, r.Height() * factor));
  if (cut != nullptr) dc->DrawImage(*cut, r.AsCGRect());
}

Fills::Fills() = default;

Fills::~Fills() = default;

Fill* Fills::Get(const std::string& name) {
  // A new name adds a null slot, filled through this reference.
  std::unique_ptr<Fill>& fill = fills_[name];
  if (fill == nullptr) fill = std::make_unique<Fill>(name);
  return fill.get();
}

void Fills::Draw(DC* dc, const std::string& name, const SRect& r) {
  Get(name)->Draw(dc, r);
}
