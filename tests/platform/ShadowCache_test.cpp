// Shadows found again in the cache look exactly as freshly blurred ones, and
// shapes that differ in size, place within a pixel, pen or shadow never share
// one.
#include "platform/ShadowCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SRect.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {

using Figure = std::function<void(DC*)>;

// Draws one figure on a new canvas with the same shadow, fill and pen each time, so two pictures
// of the same figure can differ only by what the cache supplied.
QImage Drawn(const Figure& figure) {
  Canvas canvas(160, 120);
  QuartzDC dc(&canvas.image);
  dc.Shadow(5, -5, 10, PColor::Black());
  PColor(0x8000, 0x8000, 0xFFFF).Fill(&dc);
  PColor::Black().Stroke(&dc);
  figure(&dc);
  return canvas.image;
}

TEST(ShadowCacheTest, CachedShadowsMatchFreshOnesShapeByShape) {
  const std::vector<std::pair<std::string, Figure>> figures = {
      {"rectangle", [](DC* dc) { SRect(20, 20, 60, 50).Fill(dc); }},
      {"wider rectangle", [](DC* dc) { SRect(20, 20, 70, 50).Fill(dc); }},
      {"half a pixel over", [](DC* dc) { dc->FillRect(FRect{20.5, 20, 40, 30}); }},
      {"oval", [](DC* dc) { SRect(20, 20, 60, 50).PaintOval(dc); }},
      {"line", [](DC* dc) { SLine::Draw(dc, 20, 20, 80, 20); }},
      {"thick line", [](DC* dc) {
         dc->PenSize(4);
         SLine::Draw(dc, 20, 20, 80, 20);
       }},
  };
  // Reference pictures, in the same order as the figures. The cache is emptied before each, so no
  // shadow of an earlier figure can be found while these are drawn.
  std::vector<QImage> fresh;
  for (const auto& [name, figure] : figures) {
    ShadowCache::Clear();
    fresh.push_back(Drawn(figure));
  }
  // All in one cache, each drawn twice: first found or blurred, then found.
  ShadowCache::Clear();
  // The figures now share the cache. If it took the 40 wide rectangle for the 50 wide one, or
  // overlooked the half pixel or the pen size, one figure would get another's shadow and differ
  // from its reference.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
      EXPECT_EQ(Drawn(figures[i].second), fresh[i]) << figures[i].first << ", round " << round;
    }
  }
}

TEST(ShadowCacheTest, AnotherShadowColourOrBlurIsAnotherShadow) {
  ShadowCache::Clear();
  const auto shadowed = [](double blur, const PColor& color) {
    Canvas canvas(120, 100);
    QuartzDC dc(&canvas.image);
    dc.Shadow(5, -5, blur, color);
    PColor::White().Fill(&dc);
    SRect(20, 20, 60, 50).Fill(&dc);
    return canvas.image;
  };
  // These three are drawn without clearing in between, so the same rectangle meets shadows already
  // kept for another colour or blur.
  const QImage black = shadowed(10, PColor::Black());
  const QImage red = shadowed(10, PColor(0xFFFF, 0, 0));
  const QImage sharp = shadowed(2, PColor::Black());
  EXPECT_NE(black, red);
  EXPECT_NE(black, sharp);
  // Red and sharp are blurred afresh here. Equal pictures show that the earlier ones had not
  // borrowed anything from the black shadow.
  ShadowCache::Clear();
  EXPECT_EQ(shadowed(10, PColor(0xFFFF, 0, 0)), red);
  EXPECT_EQ(shadowed(2, PColor::Black()), sharp);
}

}  // namespace
