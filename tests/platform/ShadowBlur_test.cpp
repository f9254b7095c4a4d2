#include "platform/ShadowBlur.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>
#include <cstdint>
#include <random>

namespace {

// A white mask of the coverage, as the blur takes and gives it.
QImage Mask(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Cover(QImage& image, int x, int y, int alpha) { image.setPixel(x, y, qRgba(alpha, alpha, alpha, alpha)); }

QImage Scattered(std::mt19937& random, int width, int height) {
  QImage image = Mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (random() % 3 == 0) Cover(image, x, y, int(random() % 256));
    }
  }
  return image;
}

std::int64_t Coverage(const QImage& image) {
  std::int64_t sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
  }
  return sum;
}

}  // namespace

// Columns blur as rows do: the blur of a transposed image is the transposed
// blur, to a level of rounding, whatever the shape and size.
TEST(ShadowBlurTest, ColumnsBlurAsRowsDo) {
  std::mt19937 random(7);
  for (double sigma : {0.6, 1.0, 2.5, 4.0, 9.0}) {
    for (int seed = 0; seed < 12; ++seed) {
      const int width = 1 + int(random() % 50), height = 1 + int(random() % 50);
      QImage image = Scattered(random, width, height);
      QImage transposed = image.transformed(QTransform(0, 1, 1, 0, 0, 0));
      ShadowBlur::BlurAlpha(image, sigma);
      ShadowBlur::BlurAlpha(transposed, sigma);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_NEAR(qAlpha(image.pixel(x, y)), qAlpha(transposed.pixel(y, x)), 1)
              << "sigma " << sigma << ", " << width << "x" << height << " at " << x << "," << y;
        }
      }
    }
  }
}

// Away from the edges nothing is lost but what each pixel rounds away: the
// blur only spreads the coverage, into a soft, symmetric spot.
TEST(ShadowBlurTest, ASpotSpreadsWithoutLosingCoverage) {
  for (double sigma : {2.0, 3.0, 5.0}) {
    QImage image = Mask(81, 61);
    for (int y = 29; y < 32; ++y) {
      for (int x = 39; x < 42; ++x) Cover(image, x, y, 255);
    }
    const std::int64_t before = Coverage(image);
    ShadowBlur::BlurAlpha(image, sigma);
    EXPECT_NEAR(double(Coverage(image)), double(before), 0.03 * double(before)) << sigma;
    EXPECT_LT(qAlpha(image.pixel(40, 30)), 255) << sigma;
    EXPECT_GT(qAlpha(image.pixel(40, 30)), qAlpha(image.pixel(40 + int(sigma) + 2, 30))) << sigma;
    for (int d = 1; d < 12; ++d) {
      EXPECT_EQ(image.pixel(40 - d, 30), image.pixel(40 + d, 30)) << sigma << " across " << d;
      EXPECT_EQ(image.pixel(40, 30 - d), image.pixel(40, 30 + d)) << sigma << " down " << d;
    }
  }
}

TEST(ShadowBlurTest, BelowHalfAPixelTheCoverageStays) {
  std::mt19937 random(3);
  const QImage image = Scattered(random, 20, 10);
  QImage blurred = image;
  ShadowBlur::BlurAlpha(blurred, 0.4);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) EXPECT_EQ(qAlpha(blurred.pixel(x, y)), qAlpha(image.pixel(x, y)));
  }
}
