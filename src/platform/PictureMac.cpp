#include "platform/PictureMac.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <limits>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"

namespace {

// The bytes are not copied: the array lives only as long as the call.
QByteArray View(const std::uint8_t* bytes, std::size_t size) {
  if (size > std::size_t(std::numeric_limits<int>::max())) return {};
  return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

bool IsShownFormat(const QByteArray& format) {
  return format == "jpeg" || format == "png" || format == "gif";
}

// Reads the image with the reader the bytes call for, when it is one of the shown
// formats; the reader is handed to `use`.
template <typename Use>
bool WithReader(const std::uint8_t* bytes, std::size_t size, Use use) {
  QByteArray data = View(bytes, size);
  if (data.isEmpty()) return false;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!IsShownFormat(reader.format())) return false;
  return use(reader);
}

std::string Written(const QImage& image, const char* format) {
  QByteArray written;
  QBuffer buffer(&written);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) return {};
  return written.toStdString();
}

}  // namespace

bool PictureMac::ImageSize(const std::uint8_t* bytes, std::size_t size, std::int32_t& width,
                           std::int32_t& height) {
  return WithReader(bytes, size, [&](QImageReader& reader) {
    const QSize found = reader.size();
    if (!found.isValid()) return false;
    width = found.width();
    height = found.height();
    return true;
  });
}

bool PictureMac::DrawImage(DC* dc, const SRect& frame, const std::uint8_t* bytes,
                           std::size_t size) {
  QPainter* painter = dc == nullptr ? nullptr : dc->GetCG();
  if (painter == nullptr) return false;
  return WithReader(bytes, size, [&](QImageReader& reader) {
    const QImage image = reader.read();
    if (image.isNull()) return false;
    const FRect box = frame.AsCGRect();
    painter->drawImage(QRectF(box.x, box.y, box.width, box.height).normalized(), image);
    return true;
  });
}

std::string PictureMac::Encoded(const std::uint8_t* bytes, std::size_t size, const char* format) {
  QImage image;
  if (!WithReader(bytes, size, [&](QImageReader& reader) { return reader.read(&image); }))
    return {};
  if (!image.hasAlphaChannel() || QByteArray(format).compare("JPEG", Qt::CaseInsensitive) != 0) {
    return Written(image, format);
  }
  // A format without transparency shows the clear parts as the page's white.
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, image);
  return Written(opaque, format);
}
