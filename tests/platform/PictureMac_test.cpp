/*
 * Feeds encoded images, made in memory by Qt, to the picture reader: first for their size, then to
 * be drawn into a frame on a canvas. Both calls take raw bytes with a length and answer false for
 * what they refuse, be it another format, garbage, no bytes or, when drawing, no painter.
 */
#include "platform/PictureMac.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "foundation/geometry/SRect.h"
#include "platform/QuartzDC.h"

namespace {

// The buffer writes straight into the array it is given, and has to be open for writing before the
// image is saved to it.
QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QImage Solid(int width, int height, Qt::GlobalColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// The pointer is into the array's own storage, so the array must outlive its use and stay
// unchanged.
const std::uint8_t* Data(const QByteArray& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}

// A 1 x 1 GIF: Qt reads GIF but does not write it.
const QByteArray kGIF = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

}  // namespace

TEST(PictureMacTest, SizesOfJPEGPNGAndGIFImages) {
  PictureMac pictures;
  const struct {
    QByteArray bytes;
    std::int32_t width, height;
  } cases[] = {
      {Encoded(Solid(3, 2, Qt::red), "PNG"), 3, 2},
      {Encoded(Solid(17, 5, Qt::blue), "JPEG"), 17, 5},
      {kGIF, 1, 1},
  };
  for (const auto& c : cases) {
    std::int32_t width = 0, height = 0;
    ASSERT_TRUE(pictures.ImageSize(Data(c.bytes), std::size_t(c.bytes.size()), width, height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

TEST(PictureMacTest, OtherFormatsAndGarbageAreNotImages) {
  PictureMac pictures;
  const QByteArray bitmap = Encoded(Solid(3, 2, Qt::red), "BMP");
  // Empty bytes are refused as well, so without this check a failed BMP encoding would pass for a
  // refused format.
  ASSERT_FALSE(bitmap.isEmpty());
  const QByteArray garbage("not a picture at all");
  std::int32_t width = 7, height = 7;
  for (const QByteArray& bytes : {bitmap, garbage, QByteArray()})
    EXPECT_FALSE(pictures.ImageSize(Data(bytes), std::size_t(bytes.size()), width, height));
  // A refusal leaves the caller's width alone: it still holds the 7 from before the loop.
  EXPECT_EQ(width, 7);
  EXPECT_FALSE(pictures.ImageSize(nullptr, 0, width, height));
}

TEST(PictureMacTest, DrawsTheImageScaledIntoTheFrame) {
  PictureMac pictures;
  const QByteArray png = Encoded(Solid(2, 2, Qt::red), "PNG");
  QImage canvas = Solid(40, 40, Qt::white);
  {
    // The context ends with this scope, before the pixels are read.
    QuartzDC dc(&canvas);
    EXPECT_TRUE(pictures.DrawImage(&dc, SRect(10, 10, 30, 20), Data(png), std::size_t(png.size())));
  }
  EXPECT_EQ(canvas.pixelColor(20, 15), QColor(Qt::red));
  // Unscaled, the 2 x 2 image would cover only columns and rows 10 and 11; red at column 12 shows
  // it was stretched to the 20 x 10 frame.
  EXPECT_EQ(canvas.pixelColor(12, 11), QColor(Qt::red));
  EXPECT_EQ(canvas.pixelColor(5, 15), QColor(Qt::white));
  EXPECT_EQ(canvas.pixelColor(20, 25), QColor(Qt::white));
}

TEST(PictureMacTest, DrawsNothingForOtherBytesOrWithoutAPainter) {
  PictureMac pictures;
  const QByteArray png = Encoded(Solid(2, 2, Qt::red), "PNG");
  const QByteArray bitmap = Encoded(Solid(2, 2, Qt::red), "BMP");
  QImage canvas = Solid(20, 20, Qt::white);
  {
    QuartzDC dc(&canvas);
    EXPECT_FALSE(
        pictures.DrawImage(&dc, SRect(0, 0, 20, 20), Data(bitmap), std::size_t(bitmap.size())));
  }
  EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
  // The cast picks the constructor that takes a painter, since a bare nullptr would fit the one
  // for a canvas pointer too.
  QuartzDC inert(static_cast<QPainter*>(nullptr));
  EXPECT_FALSE(pictures.DrawImage(&inert, SRect(0, 0, 20, 20), Data(png), std::size_t(png.size())));
  EXPECT_FALSE(
      pictures.DrawImage(nullptr, SRect(0, 0, 20, 20), Data(png), std::size_t(png.size())));
}
