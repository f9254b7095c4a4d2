#include "platform/ShadowBlur.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The radii of three box blurs whose succession approximates a Gaussian of sigma.
std::vector<int> BoxRadii(double sigma) {
  constexpr int kPasses = 3;
  double ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  int upper = lower + 2;
  double m = (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) /
             (-4.0 * lower - 4);
  int lowerCount = static_cast<int>(std::lround(m));
  std::vector<int> radii;
  for (int i = 0; i < kPasses; ++i) radii.push_back(((i < lowerCount ? lower : upper) - 1) / 2);
  return radii;
}

// One box blur along a line of `count` values `stride` apart; outside is empty.
void BoxLine(std::vector<float>& values, std::size_t first, int count, std::size_t stride,
             int radius, std::vector<float>& scratch) {
  scratch.assign(count, 0);
  for (int i = 0; i < count; ++i) scratch[i] = values[first + i * stride];
  double sum = 0;
  for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += scratch[i];
  const double width = 2 * radius + 1;
  for (int i = 0; i < count; ++i) {
    values[first + i * stride] = float(sum / width);
    if (i + radius + 1 < count) sum += scratch[i + radius + 1];
    if (i - radius >= 0) sum -= scratch[i - radius];
  }
}

}  // namespace

void ShadowBlur::BlurAlpha(QImage& image, double sigma) {
  const int width = image.width(), height = image.height();
  std::vector<float> alpha(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) alpha[std::size_t(y) * width + x] = qAlpha(row[x]);
  }
  if (sigma >= 0.5) {
    std::vector<float> scratch;
    for (int radius : BoxRadii(sigma)) {
      for (int y = 0; y < height; ++y)
        BoxLine(alpha, std::size_t(y) * width, width, 1, radius, scratch);
      for (int x = 0; x < width; ++x) BoxLine(alpha, x, height, width, radius, scratch);
    }
  }
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      int a = std::clamp(int(std::lround(alpha[std::size_t(y) * width + x])), 0, 255);
      row[x] = qRgba(a, a, a, a);
    }
  }
}
