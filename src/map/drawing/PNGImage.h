// PNG images of the map: the program's own (the link arrow, the lock and sticky
// markers), named in full in its resources folder, and badges (a note's "Badge"),
// the PNG named after the badge in the user's "badges" folder or else the
// program's. An image is decoded on first use and kept; one whose file is missing
// is looked for again next time. Badges are cached by name for the life of the
// program.
#pragma once

#include <memory>
#include <string>

#include "foundation/geometry/SRect.h"

class DC;
class QImage;
class SFile;

class PNGImage {
 public:
  explicit PNGImage(const std::string& name);
  virtual ~PNGImage();

  // The image scaled to fill r; nothing when it cannot be read.
  virtual void Draw(DC* dc, const SRect& r);
  // Whether the file exists.
  virtual bool IsValid() const;
  // The decoded image, shared; null when the file is missing or unreadable.
  virtual std::shared_ptr<const QImage> CreateImage();
  // The image scaled to 16 x 16 pixels; null without an image.
  virtual std::shared_ptr<const QImage> CreateThumbnail();
  virtual SFile GetFile() const;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<const QImage> image_;
};

class PNGBadge : public PNGImage {
 public:
  // The cached badge of that name, never null; the cache keeps it.
  static PNGBadge* Get(const std::string& name);

  using PNGImage::PNGImage;
  SFile GetFile() const override;
};
