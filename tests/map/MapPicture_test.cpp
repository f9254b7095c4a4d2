// A small map laid out, routed and drawn into an image as a pane would: every
// link leaves from a pad on its source's frame, ends on a pad of its
// destination's frame, and carries its arrowhead at the destination. Set
// LORRIMOND_MAP_PICTURE to a file name to keep the picture as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {

using map_test::MapWorld;
using map_test::RecordingPane;

const SRect kWindow(0, 0, 640, 420);

double Length(const SLine& path) {
  double length = 0;
  for (int i = 1; i < path.Count(); ++i) {
    length += std::hypot(double(path[i].h) - path[i - 1].h, double(path[i].v) - path[i - 1].v);
  }
  return length;
}

// The point `distance` pixels along the route from its start.
SPoint PointAlong(const SLine& path, double distance) {
  for (int i = 1; i < path.Count(); ++i) {
    const double dh = double(path[i].h) - path[i - 1].h, dv = double(path[i].v) - path[i - 1].v;
    const double step = std::sqrt(dh * dh + dv * dv);
    if (step >= distance) {
      return SPoint(std::int32_t(path[i - 1].h + dh * distance / step),
                    std::int32_t(path[i - 1].v + dv * distance / step));
    }
    distance -= step;
  }
  return path[path.Count() - 1];
}

// Whether the point lies on the rectangle's outline.
bool OnOutline(const SPoint& point, const SRect& frame) {
  const bool acrossH = point.h >= frame.Left() && point.h <= frame.Right();
  const bool acrossV = point.v >= frame.Top() && point.v <= frame.Bottom();
  return (acrossH && (point.v == frame.Top() || point.v == frame.Bottom())) ||
         (acrossV && (point.h == frame.Left() || point.h == frame.Right()));
}

class MapPictureTest : public ::testing::Test {
 protected:
  MapPictureTest() {
    CNode& hub = world.Make("hub", nullptr, 6, 4, 3, 1.5);
    CNode& east = world.Make("east", nullptr, 13, 4, 3, 1.5);
    CNode& south = world.Make("south", nullptr, 6.5, 9, 2, 1);
    CNode& southEast = world.Make("south-east", nullptr, 13, 8.5, 3, 1.5);
    CNode& north = world.Make("north", nullptr, 1, 0.5, 3, 1);
    for (auto [from, to] : std::vector<std::pair<Node*, Node*>>{{&hub, &east},
                                                               {&hub, &south},
                                                               {&hub, &southEast},
                                                               {&southEast, &east},
                                                               {&south, &southEast},
                                                               {&hub, &north}}) {
      bundle.push_back(world.Connect(*from, *to));
    }
  }
  ~MapPictureTest() override {
    MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links);
    map.Clear();
  }

  // One pass as the pane runs it, then the frames and links drawn.
  void LayOutAndDraw() {
    RecordingPane pane(20);
    MapLayout layout(&pane, &policy, nullptr);
    layout.SetScale(36);
    layout.Layout(world.Root(), map, kWindow);
    SPoint origin;
    layout.CalculateBounds(map, origin, kWindow);
    links = layout.LayoutLinks(map, bundle, &linkPolicy);
    QuartzDC dc(&canvas.image);
    for (const auto& [note, record] : map) {
      PColor(0xDDDD, 0xEEEE, 0xFFFF).Fill(&dc);
      record->frame.Fill(&dc);
      // Lighter than the links, so that only links count as ink.
      PColor::Gray(6).Stroke(&dc);
      record->frame.Frame(&dc);
    }
    for (LinkInfo* link : links) linkPolicy.Draw(&dc, *link);
    if (const char* keep = std::getenv("LORRIMOND_MAP_PICTURE")) canvas.image.save(keep, "PNG");
  }
  // Pixels darker than mid-grey within `radius` of the point.
  int InkAround(const SPoint& point, int radius) const {
    return canvas.DarkPixels(point.h - radius, point.v - radius, point.h + radius + 1,
                             point.v + radius + 1);
  }

  MapWorld world;
  LinkBundle bundle;
  LayoutMap map;
  TovraMapLayoutPolicy policy{3};
  BezierLinkPolicy linkPolicy;
  MapLayout::Links links;
  Canvas canvas{kWindow.Width(), kWindow.Height()};
};

TEST_F(MapPictureTest, LinksRunFromPadToPadWithTheHeadAtTheDestination) {
  LayOutAndDraw();
  ASSERT_EQ(links.size(), bundle.size());
  for (const LinkInfo* link : links) {
    const std::string name = link->link->SourceNode()->Name() + " -> " +
                             link->link->DestNode()->Name();
    const SLine& path = link->path;
    ASSERT_GE(path.Count(), 2) << name;
    const SPoint start = path[0], tip = path[path.Count() - 1];
    EXPECT_TRUE(OnOutline(start, link->sourceRect)) << name;
    EXPECT_TRUE(OnOutline(tip, link->destRect)) << name;
    // The head is filled just back from the tip; halfway along there is only the
    // line.
    const SPoint base = PlainLinkPolicy::ArrowBase(*link);
    const double dh = double(base.h) - tip.h, dv = double(base.v) - tip.v;
    const double back = 0.4 * link->arrowSize / std::sqrt(dh * dh + dv * dv);
    const SPoint head(std::int32_t(std::lround(tip.h + dh * back)),
                      std::int32_t(std::lround(tip.v + dv * back)));
    EXPECT_GE(InkAround(head, 2), 12) << name;
    EXPECT_LE(InkAround(PointAlong(path, Length(path) / 2), 2), 8) << name;
  }
}

}  // namespace
