/*
 * Copies the image's alpha into floats, runs three box blurs over it, each along the rows and then
 * down the columns, and writes the result back to all four channels. Keeping floats between passes
 * means that rounding to whole values happens once, at the end.
 */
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
  // Box widths are odd so that each box centres on a pixel.
  if (lower % 2 == 0) --lower;
  int upper = lower + 2;
  double m = (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) /
             (-4.0 * lower - 4);
  // How many passes use the narrower box. For sigma 2 the ideal width is about 4.12, so the widths
  // are 3 and 5; m is 1.5, which rounds to 2, and the radii are 1, 1 and 2.
  int lowerCount = static_cast<int>(std::lround(m));
  std::vector<int> radii;
  for (int i = 0; i < kPasses; ++i) radii.push_back(((i < lowerCount ? lower : upper) - 1) / 2);
  return radii;
}

// One box blur along a row of `count` values; outside is empty.
void BoxRow(float* values, int count, int radius, std::vector<float>& scratch) {
  // The sums need the original values, which the loop overwrites.
  scratch.assign(values, values + count);
  double sum = 0;
  for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += scratch[i];
  // The divisor stays the full width at the edges, so coverage fades there: a lone 255 with radius
  // 1 becomes 85.
  const double width = 2 * radius + 1;
  for (int i = 0; i < count; ++i) {
    values[i] = float(sum / width);
    // Slides the window one step: the value entering on the right is added, the one leaving on the
    // left dropped, so the cost does not grow with the radius.
    if (i + radius + 1 < count) sum += scratch[i + radius + 1];
    if (i - radius >= 0) sum -= scratch[i - radius];
  }
}

// The same box blur down every column at once, a row at a time: each column
// sums as BoxRow would, but the memory is read in order.
void BoxColumns(std::vector<float>& values, int width, int height, int radius,
                std::vector<float>& scratch, std::vector<double>& sums) {
  scratch = values;
  sums.assign(width, 0);
  const auto add = [&](int y, double sign) {
    const float* row = scratch.data() + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) sums[x] += sign * row[x];
  };
  for (int y = 0; y <= std::min(radius, height - 1); ++y) add(y, 1);
  const double size = 2 * radius + 1;
  for (int y = 0; y < height; ++y) {
    float* row = values.data() + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) row[x] = float(sums[x] / size);
    if (y + radius + 1 < height) add(y + radius + 1, 1);
    if (y - radius >= 0) add(y - radius, -1);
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
    std::vector<double> sums;
    for (int radius : BoxRadii(sigma)) {
      for (int y = 0; y < height; ++y) BoxRow(alpha.data() + std::size_t(y) * width, width, radius, scratch);
      BoxColumns(alpha, width, height, radius, scratch, sums);
    }
  }
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // The clamp keeps any rounding drift of the running sums within a byte.
      int a = std::clamp(int(std::lround(alpha[std::size_t(y) * width + x])), 0, 255);
      row[x] = qRgba(a, a, a, a);
    }
  }
}
