#include "platform/SIconQt.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

std::unique_ptr<SIconImpl> SIconQt::Load(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  std::vector<QImage> images;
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
