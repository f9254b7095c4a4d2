/*
 * Reads the images a file holds and leaves the choice among them to QIcon. Load gathers them, Icon
 * builds a new QIcon from them on each call, and Draw asks that icon for a pixmap to fit the
 * rectangle.
 */
#include "platform/SIconQt.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "foundation/geometry/SRect.h"
#include "platform/Port.h"

namespace {

QIcon::Mode ModeFor(int transform) {
  // Selected is tested first, so it wins when both bits are set.
  if ((transform & SIcon::kTransformSelected) != 0) return QIcon::Selected;
  if ((transform & SIcon::kTransformDisabled) != 0) return QIcon::Disabled;
  return QIcon::Normal;
}

}  // namespace

std::unique_ptr<SIconImpl> SIconQt::Load(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  std::vector<QImage> images;
  // The first image is read before any jump. A failed read ends the loop but keeps the images
  // already gathered.
  do {
    QImage image = reader.read();
    if (image.isNull()) break;
    images.push_back(std::move(image));
  } while (reader.jumpToNextImage());
  if (images.empty()) return nullptr;
  return std::unique_ptr<SIconImpl>(new SIconQt(std::move(images)));
}

QIcon SIconQt::Icon() const {
  QIcon icon;
  for (const QImage& image : images_) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

void SIconQt::Draw(const SRect& rect, int transform) const {
  DC* dc = Port::Current().Context();
  if (dc == nullptr || rect.Width() <= 0 || rect.Height() <= 0) return;
  // QIcon does not enlarge, so the image may be smaller than asked. One 16 wide in a rectangle 21
  // wide starting at 10 is drawn from 10 + (21 - 16) / 2 = 12.
  const QImage image =
      Icon().pixmap(QSize(rect.Width(), rect.Height()), ModeFor(transform)).toImage();
  if (image.isNull()) return;
  // Whole pixels, so that an icon of its own size is drawn unscaled and sharp.
  const FRect where{double(rect.Left() + (rect.Width() - image.width()) / 2),
                    double(rect.Top() + (rect.Height() - image.height()) / 2),
                    double(image.width()), double(image.height())};
  dc->DrawImage(image, where);
}
