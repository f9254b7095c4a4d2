// The platform's icon behind SIcon: the images of an icon file, every size it
// offers, shown as one QIcon.
#pragma once

#include <QIcon>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/SIcon.h"

class SIconQt : public SIconImpl {
 public:
  // The icon of the image file; null when Qt cannot read it.
  static std::unique_ptr<SIconImpl> Load(const std::string& path);

  // The icon made of the file's images; needs a QGuiApplication.
  QIcon Icon() const;
  std::size_t ImageCount() const { return images_.size(); }

  // The largest image that fits the rectangle, centred in it, through the
  // current port's context.
  void Draw(const SRect& rect, int transform) const override;

 private:
  explicit SIconQt(std::vector<QImage> images) : images_(std::move(images)) {}

  std::vector<QImage> images_;
};
