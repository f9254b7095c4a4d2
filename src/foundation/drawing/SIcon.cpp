/*
 * Loads an icon through the platform from an existing file, keeps an error code when that fails,
 * and draws only when a platform icon was obtained.
 */
#include "foundation/drawing/SIcon.h"

#include "foundation/core/Platform.h"
#include "foundation/files/SFile.h"

SIcon::SIcon(const SFile& file) : error_(SFile::kNoError) {
  if (!file.Exists()) {
    error_ = file.IsValid() ? file.Error() : SFile::kFileNotFound;
    return;
  }
  impl_ = Platform::SIconHelper(file.UnixPath());
  if (impl_ == nullptr) error_ = SFile::kParameterError;
}

SIcon::~SIcon() = default;

void SIcon::Draw(const SRect& rect, int transform) const {
  if (impl_ != nullptr) impl_->Draw(rect, transform);
}
