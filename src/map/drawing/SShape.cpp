/*
 * Builds each note shape's outline from its rectangle and paints it. Clip, Frame and Fill begin a
 * fresh path, let Path add what Outline returns, and then clip, stroke or fill, so the shapes here
 * differ only in Outline. Several outlines first move the origin and scale, so that their numbers
 * are proportions of the rectangle or multiples of a radius instead of pixels.
 */
#include "map/drawing/SShape.h"

#include <algorithm>
#include <cmath>

#include "foundation/drawing/DC.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Drawable(DC* dc) {
  return dc != nullptr && !dc->IsQuickdraw();
}

// The unit-radius rounded figures are scaled by their radius; nothing to scale
// by for an empty rectangle.
bool Degenerate(double w, double h) {
  // Written as negations so that NaN also counts as degenerate.
  return !(w > 0) || !(h > 0);
}

void Polygon(OutlinePath& path, std::initializer_list<FPoint> points) {
  bool first = true;
  for (const FPoint& p : points) {
    if (first) {
      path.MoveTo(p.x, p.y);
      first = false;
    } else {
      path.LineTo(p.x, p.y);
    }
  }
  // Closing draws the last edge, so callers do not repeat the first point.
  path.Close();
}

}  // namespace

void SShape::Path(DC* dc) const {
  Outline().AddTo(dc);
}

void SShape::Clip(DC* dc) const {
  if (!Drawable(dc)) return;
  dc->BeginPath();
  Path(dc);
  dc->ClipToPath();
}

void SShape::Frame(DC* dc) const {
  if (!Drawable(dc)) return;
  dc->BeginPath();
  Path(dc);
  dc->StrokePath();
}

void SShape::Fill(DC* dc) const {
  if (!Drawable(dc)) return;
  dc->BeginPath();
  Path(dc);
  dc->FillPath();
}

OutlinePath SShape::Rectangle() const {
  OutlinePath path;
  const double l = r_.Left(), t = r_.Top(), rt = r_.Right(), b = r_.Bottom();
  Polygon(path, {{l, t}, {rt, t}, {rt, b}, {l, b}});
  return path;
}

OutlinePath SLozengeShape::Outline() const {
  OutlinePath path;
  if (Degenerate(W(), H())) return path;
  // Half the shorter side becomes the unit. An 80 by 40 rectangle gives k = 20, w = 4 and h = 2,
  // so corners of radius 1 join into half circles at the short ends.
  const double k = std::min(W() / 2, H() / 2);
  path.Translate(r_.Left(), r_.Top());
  path.Scale(k, k);
  const double w = W() / k, h = H() / k;
  // Starts halfway down the right side because ArcTo needs a line leading into the corner;
  // starting on the corner would leave it sharp.
  path.MoveTo(w, h / 2);
  path.ArcTo(w, h, w / 2, h, 1);
  path.ArcTo(0, h, 0, h / 2, 1);
  path.ArcTo(0, 0, w / 2, 0, 1);
  path.ArcTo(w, 0, w, h / 2, 1);
  path.Close();
  return path;
}

OutlinePath SBiTagShape::Outline() const {
  OutlinePath path;
  if (Degenerate(W(), H())) return path;
  const double k = std::min(W() / 2, H() / 2);
  path.Translate(r_.Left(), r_.Top());
  path.Scale(k, k);
  const double w = W() / k, h = H() / k;
  // The points go on the short sides, one unit deep: at 80 by 40, 20 pixels in from left and
  // right. A square takes the other branch and becomes a diamond.
  if (w > h) {
    Polygon(path, {{0, h / 2}, {1, 0}, {w - 1, 0}, {w, h / 2}, {w - 1, h}, {1, h}});
  } else {
    Polygon(path, {{0, 1}, {w / 2, 0}, {w, 1}, {w, h - 1}, {w / 2, h}, {0, h - 1}});
  }
  return path;
}

OutlinePath SDiamondShape::Outline() const {
  OutlinePath path;
  const SPoint c = r_.Center();
  const double l = r_.Left(), t = r_.Top(), rt = r_.Right(), b = r_.Bottom();
  Polygon(path, {{double(c.h), t}, {rt, double(c.v)}, {double(c.h), b}, {l, double(c.v)}});
  return path;
}

namespace {

// How deep a tag's point is.
double TagDepth(double w, double h) {
  // Half the height, but leaving at least 5 pixels of straight edge: 100 by 40 gives 20, while 22
  // by 40 gives 17.
  return std::min(w - 5, double(std::lround(h * 0.5)));
}

}  // namespace

OutlinePath SRightTagShape::Outline() const {
  OutlinePath path;
  const double l = r_.Left(), t = r_.Top(), rt = r_.Right(), b = r_.Bottom();
  const double d = TagDepth(W(), H()), middle = t + std::round(H() * 0.5);
  Polygon(path, {{l, t}, {rt - d, t}, {rt, middle}, {rt - d, b}, {l, b}});
  return path;
}

OutlinePath SLeftTagShape::Outline() const {
  OutlinePath path;
  const double l = r_.Left(), t = r_.Top(), rt = r_.Right(), b = r_.Bottom();
  const double d = TagDepth(W(), H()), middle = t + std::round(H() * 0.5);
  Polygon(path, {{rt, t}, {l + d, t}, {l, middle}, {l + d, b}, {rt, b}});
  return path;
}

OutlinePath SBubbleShape::Outline() const {
  OutlinePath path;
  SRect box = r_;
  // The ellipse takes the top four fifths and the tail hangs into the rest: 40 of 50 pixels.
  box.SetBottom(r_.Top() + std::int32_t(H() * 0.8));
  const SPoint centre = box.Center();
  path.Translate(centre.h, centre.v);
  path.Scale(box.Width() / 2, box.Height() / 2);
  // The vertical axis grows downward, so pi / 2 is the bottom. The arc starts just past it and
  // goes nearly all the way round, leaving a gap of 0.34 radians for the tail.
  const double from = kPi / 2 + 0.17, to = kPi / 2 - 0.17;
  path.Arc(from, to);
  path.LineTo(-0.3, std::sin(to) + 0.4);
  path.Close();
  return path;
}

OutlinePath SCloudShape::Outline() const {
  OutlinePath path;
  // Both boxes start at the top-left corner; the offsets given to puff move them to their own
  // corners.
  SRect large = r_, small = r_;
  large.SetRight(r_.Left() + std::int32_t(W() * 0.666));
  large.SetBottom(r_.Top() + std::int32_t(H() * 0.666));
  small.SetRight(r_.Left() + std::int32_t(W() * 0.5));
  small.SetBottom(r_.Top() + std::int32_t(H() * 0.5));
  const int w = r_.Width(), h = r_.Height();
  auto puff = [&](const SRect& box, int dx, int dy, double from, double to) {
    // Without the save and restore, each puff would be placed in the scaled coordinates of the one
    // before. The points already added keep their places.
    path.Save();
    const SPoint centre = box.Center();
    path.Translate(centre.h + dx, centre.v + dy);
    path.Scale(box.Width() / 2, box.Height() / 2);
    path.Arc(from, to);
    path.Restore();
  };
  // Each pair of angles is a half turn on the outward side; Arc joins it by a line to the puff
  // before.
  puff(large, 0, 0, 0.75 * kPi, -0.25 * kPi);
  puff(small, w / 2, 0, 1.25 * kPi, 0.25 * kPi);
  puff(large, w / 3, h / 3, -0.25 * kPi, 0.75 * kPi);
  puff(small, 0, h / 2, 0.25 * kPi, 1.25 * kPi);
  path.Close();
  return path;
}

OutlinePath SLeafShape::Outline() const {
  OutlinePath path;
  path.Translate(r_.Left() + W() / 2, r_.Top() + H() / 2);
  // The figure is drawn in a square from -1 to 1; a negative horizontal scale mirrors it.
  path.Scale(direction_ ? -W() / 2 : W() / 2, H() / 2);
  const double b = base_, t = tip_, n = bend_;
  // The blade touches the top and bottom edges at k: base_ of 0.5 gives -0.5, a quarter of the
  // width from the stem end.
  const double k = b - 1, m = b / 2 - 1;
  path.MoveTo(-1, 0);
  path.CurveTo(m, -0.5, m, -1, k, -1);
  path.CurveTo(k + t, -1, t, 0, 1, n);
  path.CurveTo(t, 0, k + t, 1, k, 1);
  path.CurveTo(m, 1, m, 0.5, -1, 0);
  path.Close();
  return path;
}

OutlinePath SLotusShape::Outline() const {
  OutlinePath path;
  path.Translate(r_.Left() + W() / 2, r_.Top() + H() / 2);
  // This only mirrors, so the coordinates below are pixels from the centre.
  path.Scale(direction_ ? -1 : 1, 1);
  const double b = base_, t = tip_, n = bend_;
  const double hw = W() / 2, hh = H() / 2, q = hh / 5;
  // The stem starts q above its middle line and comes back q below it, making it a fifth of the
  // height thick: 20 pixels of 100.
  const FPoint s{q - hw, 0.8 * hh * n - q};
  path.MoveTo(s.x, s.y);
  path.CurveTo(0.2 * hw, -0.05 * hh, 0, -(1 - t) * hh, hw, -hh);
  // This curve and the next meet at the notch between the petals, at the centre for base_ 0 and at
  // the far edge for 1.
  path.CurveTo(t * hw, -t * hh, (b + 1) / 2 * hw, 0, b * hw, 0);
  path.CurveTo((b + 1) / 2 * hw, 0, t * hw, t * hh, hw, hh);
  path.CurveTo(0, (1 - t) * hh, 0.2 * hw, 0.05 * hh, q - hw, 0.8 * hh * n + q);
  path.CurveTo(-hw, hh * n, -hw, hh * n, s.x, s.y);
  path.Close();
  return path;
}

OutlinePath SBannerShape::Outline() const {
  OutlinePath path;
  path.Translate(r_.Left() + W() / 2, r_.Top() + H() / 2);
  path.Scale(1, direction_ ? -1 : 1);
  const double hw = W() / 2, hh = H() / 2;
  // f sets how far the edges curve: base_ 0.5 gives 0.6, so in a height of 100 the lower edge ends
  // 30 below the centre with its control points at 50. A tip_ of 0.5 centres the bend.
  const double f = 1 - (0.4 * base_ + 0.2), m = (tip_ - 0.5) * hw;
  path.MoveTo(-hw, f * hh);
  path.CurveTo(m, hh, m, hh, hw, f * hh);
  path.LineTo(hw, -hh);
  path.CurveTo(m, -f * hh, m, -f * hh, -hw, -hh);
  path.LineTo(-hw, f * hh);
  path.Close();
  return path;
}

OutlinePath SContainerShape::Outline() const {
  // A radius of zero would also divide by zero below.
  if (!(radius_ > 0) || Degenerate(W(), H())) return Rectangle();
  OutlinePath path;
  path.Translate(r_.Left(), r_.Top());
  path.Scale(radius_, radius_);
  const double w = W() / radius_, h = H() / radius_;
  path.MoveTo(w, h / 2);
  // Only the two bottom corners are rounded; the top stays square.
  path.ArcTo(w, h, w / 2, h, 1);
  path.ArcTo(0, h, 0, h / 2, 1);
  path.LineTo(0, 0);
  path.LineTo(w, 0);
  path.Close();
  return path;
}

OutlinePath SAgentShape::Outline() const {
  if (!(radius_ > 0) || Degenerate(W(), H())) return Rectangle();
  OutlinePath path;
  path.Translate(r_.Left(), r_.Top());
  path.Scale(radius_, radius_);
  const double w = W() / radius_, h = H() / radius_;
  path.MoveTo(w, h / 2);
  path.LineTo(w, h);
  path.LineTo(0, h);
  // The reverse of the container: the top corners are rounded, and the line just drawn to the
  // bottom-left leads into the first.
  path.ArcTo(0, 0, w / 2, 0, 1);
  path.ArcTo(w, 0, w, h / 2, 1);
  path.Close();
  return path;
}

OutlinePath STriangleShape::Outline() const {
  OutlinePath path;
  path.Translate(r_.Left() + W() / 2, r_.Top() + H() / 2);
  path.Scale(right_ ? W() / 2 : -W() / 2, H() / 2);
  Polygon(path, {{-1, -1}, {1, 0}, {-1, 1}});
  return path;
}

OutlinePath SChartShape::Outline() const {
  if (tab_ == 0) return Rectangle();
  OutlinePath path;
  path.Translate(r_.Left(), r_.Top());
  const double w = W(), h = H(), t = tab_;
  const double middle = r_.Height() / 2;
  // The body stops t short of the right edge and the tab fills that strip: at 100 by 60 with t =
  // 8, it runs from 22 to 38 down the side at 92, with its tip at (100, 30).
  Polygon(path, {{0, 0}, {w - t, 0}, {w - t, middle - t}, {w, middle}, {w - t, middle + t},
                 {w - t, h}, {0, h}});
  return path;
}
