// One layout pass through the engine: image bounds and margins, scale-dependent
// sizes, and which links are collected with which priority.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "map/Arrow.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"

namespace {

using map_test::MapWorld;
using map_test::RecordingPane;

// Runs the layout engine over small documents and compares exact pixels. A pass sets the scale,
// lets Layout fill the map with a record per laid-out note, and only then asks for bounds or
// links, since both are worked out from those records. The fixture keeps the map, the origin and
// the links between passes, so a test that needs a fresh start has to reset them. Link records are
// owned by the caller and go back through CleanupLinks.
const SRect kWindow(0, 0, 400, 300);

class MapLayoutTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so links and records are released while the
  // world's notes still exist. A layout without pane or policy is enough for the cleanup.
  ~MapLayoutTest() override {
    MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links);
    map.Clear();
  }

  SRect Pass(RecordingPane& pane, double scale = 36) {
    MapLayout layout(&pane, &policy, nullptr);
    layout.SetScale(scale);
    layout.Layout(world.Root(), map, kWindow);
    // Returns the image's bounds, stores the new origin in the fixture and tells the pane through
    // NewBounds.
    return layout.CalculateBounds(map, origin, kWindow);
  }
  void CollectLinks(const LinkBundle& bundle) {
    MapLayout layout(nullptr, &policy, nullptr);
    layout.SetScale(36);
    layout.Layout(world.Root(), map, kWindow);
    // Frees the links of an earlier call before the list is overwritten, as the list holds plain
    // pointers.
    layout.CleanupLinks(links);
    links = layout.LayoutLinks(map, bundle, &linkPolicy);
  }

  MapWorld world;
  LayoutMap map;
  TovraMapLayoutPolicy policy{3};
  BezierLinkPolicy linkPolicy;
  SPoint origin;
  MapLayout::Links links;
};

TEST_F(MapLayoutTest, AnEmptyMapScrollsHalfAWindowEachWay) {
  RecordingPane pane(-1);
  // The empty map counts as one pixel, and a margin of -1 adds half the window on each side: 1 +
  // 400 by 1 + 300.
  EXPECT_EQ(Pass(pane), SRect(0, 0, 401, 301));
  EXPECT_EQ(origin, SPoint(200, 150));
  ASSERT_EQ(pane.told.size(), 1u);
  // The pane scrolls by the origin's change, so the view does not jump.
  EXPECT_EQ(pane.told[0].dh, -200);
  EXPECT_EQ(pane.told[0].dv, -150);

  RecordingPane bare(0);
  EXPECT_EQ(Pass(bare), SRect(0, 0, 1, 1));
  EXPECT_EQ(origin, SPoint(0, 0));
  // With a margin of 0 the pane is told of no shift, although the origin falls from (200, 150)
  // back to (0, 0).
  EXPECT_EQ(bare.told[0].dh, 0);
}

TEST_F(MapLayoutTest, BoundsHoldEveryNoteWithItsMargin) {
  // At 36 pixels per unit a frame sits 2 pixels inside its cell: left 36 + 2 = 38, right 36 + 144
  // - 2 = 178.
  world.Make("a", nullptr, 1, 2, 4, 1);      // (38, 74, 178, 106)
  world.Make("b", nullptr, -3.5, -1, 2, 1);  // (-124, -34, -56, -2)
  struct Row {
    int margin, bottom;
    SRect image;
    SPoint origin;
  };
  // The notes span (-124, -34) to (178, 106), which is 302 by 140. A margin of -1 adds the
  // window's 400 by 300 and moves the origin to 124 + 200 and 34 + 150; a margin of 10 adds 20
  // each way and leaves the origin at 0.
  const Row rows[] = {
      {-1, 0, SRect(0, 0, 702, 440), SPoint(324, 184)},
      {0, 0, SRect(0, 0, 302, 140), SPoint(0, 0)},
      {10, 0, SRect(0, 0, 322, 160), SPoint(0, 0)},
      // A bottom margin lengthens the image, not widens it.
      {0, 144, SRect(0, 0, 302, 284), SPoint(0, 0)},
  };
  for (const Row& row : rows) {
    RecordingPane pane(row.margin, row.bottom);
    // The origin is kept from pass to pass, so each row starts from zero.
    origin = SPoint(0, 0);
    EXPECT_EQ(Pass(pane), row.image) << row.margin << " " << row.bottom;
    EXPECT_EQ(origin, row.origin) << row.margin;
  }
}

TEST_F(MapLayoutTest, NotesFarOutWidenTheImageWithoutWrapping) {
  world.Make("near", nullptr, 0, 0, 2, 1);
  world.Make("far", nullptr, 2000, 1500, 3, 2);  // (72002, 54002, 72106, 54070)
  RecordingPane pane(0);
  // The right edge is 2000 × 36 + 108 - 2 = 72106, more than 16 bits can hold. The image starts at
  // 0 although the nearest note starts at 2, so the map's zero point counts as part of the bounds.
  EXPECT_EQ(Pass(pane), SRect(0, 0, 72106, 54070));
}

TEST_F(MapLayoutTest, ArrowheadsScaleAndShrinkForPrinting) {
  struct Row {
    bool printing;
    double scale;
    int size;
  };
  // The head is a third of the scale, to the nearest pixel (78.449 / 3 gives 26), and half of that
  // in print: 36 / 3 / 2 = 6.
  for (const Row& row : {Row{true, 36, 6}, Row{false, 36, 12}, Row{false, 18, 6},
                         Row{false, 78.449, 26}}) {
    MapLayout layout(nullptr, &policy, nullptr);
    layout.SetScale(row.scale);
    layout.SetPrinting(row.printing);
    EXPECT_EQ(layout.ArrowSize(), row.size) << row.scale << (row.printing ? " printing" : "");
  }
  EXPECT_EQ(MapLayout(nullptr, nullptr, nullptr).ArrowSize(), 0);
}

TEST_F(MapLayoutTest, TextSizeAndPageHeightReachThePolicy) {
  MapLayout layout(nullptr, &policy, nullptr);
  layout.SetScale(18);
  layout.SetTextSize(12);
  // Text shrinks with the scale against the standard of 36: 12 × 18 / 36 = 6.
  EXPECT_EQ(policy.TextSize(), 6);
  layout.SetPageSize(700);
  // A page size set while not printing does not reach the policy, so SetPrinting has to come
  // first.
  EXPECT_EQ(policy.PageHeight(), 0);
  layout.SetPrinting(true);
  layout.SetPageSize(700);
  EXPECT_EQ(policy.PageHeight(), 700);
  EXPECT_EQ(layout.Resolution(300), 300);
}

TEST_F(MapLayoutTest, LinksToHiddenEndsBecomeStubsAndSelfLinksVanish) {
  CNode& a = world.Make("a", nullptr, 0, 0);
  CNode& b = world.Make("b", nullptr, 4, 0);
  CNode& container = world.Make("c", nullptr, 0, 4, 4, 2);
  CNode& nested = world.Make("nested", &container, 0, 0);
  LinkBundle bundle;
  bundle.push_back(world.Connect(a, b));
  bundle.push_back(world.Connect(a, nested));
  bundle.push_back(world.Connect(nested, b));
  bundle.push_back(world.Connect(a, a));
  CollectLinks(bundle);
  // Four links go in and three come out, in the bundle's order; the link from a to itself is
  // dropped.
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0]->kind, LinkInfo::kLink);
  EXPECT_EQ(links[1]->kind, LinkInfo::kOutStub);
  EXPECT_EQ(links[2]->kind, LinkInfo::kInStub);
  // Stubs are 16 pixels: below the source, above the destination.
  EXPECT_EQ(links[1]->path[0], map.Get(&a)->frame.MidBottom());
  EXPECT_EQ(links[1]->path[1].v - links[1]->path[0].v, 16);
  EXPECT_EQ(links[2]->path[1], map.Get(&b)->frame.MidTop());
}

TEST_F(MapLayoutTest, PrioritiesFollowTheSourcesOutboundOrder) {
  CNode& a = world.Make("a", nullptr, 0, 0);
  CNode& b = world.Make("b", nullptr, 4, 0);
  CNode& c = world.Make("c", nullptr, 4, 3);
  CNode& d = world.Make("d", nullptr, 0, 3);
  Link* first = world.Connect(a, b);
  Link* second = world.Connect(a, c);
  Link* third = world.Connect(a, d);
  LinkBundle bundle;
  // The bundle's order differs from the order in which the links were made, so the expected 2, 0,
  // 1 can only come from the source's own list.
  for (Link* link : {third, first, second}) bundle.push_back(link);
  CollectLinks(bundle);
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0]->priority, 2);
  EXPECT_EQ(links[1]->priority, 0);
  EXPECT_EQ(links[2]->priority, 1);
  MapLayout layout(nullptr, &policy, nullptr);
  EXPECT_EQ(layout.LinkPriority(links[0]), 2);
  EXPECT_EQ(layout.LinkPriority(nullptr), 0);
}

TEST_F(MapLayoutTest, ANoteThatRefusesLinksDrawsNone) {
  CNode& a = world.Make("a", nullptr, 0, 0);
  CNode& b = world.Make("b", nullptr, 4, 0);
  MapLayout layout(nullptr, &policy, nullptr);
  layout.Layout(world.Root(), map, kWindow);
  EXPECT_EQ(layout.LinkType(map.Get(&a), map.Get(&b)), LinkInfo::kLink);
  // Set after Layout, because the record that carries the flag is made there. Refusal by the
  // destination alone is enough.
  map.Get(&b)->linksAllowed = false;
  EXPECT_EQ(layout.LinkType(map.Get(&a), map.Get(&b)), LinkInfo::kNone);
  EXPECT_EQ(layout.LinkType(nullptr, nullptr), LinkInfo::kNone);
  EXPECT_EQ(layout.LinkType(map.Get(&a), map.Get(&a)), LinkInfo::kNone);
}

TEST_F(MapLayoutTest, TheShadowIsTheNotesBoundaryInItsInterior) {
  CNode& note = world.Make("n", nullptr, 0, 0, 4, 2);
  // The scroll is in map units, so 1 and -1 become 36 and -36 pixels at this scale.
  note.SetDouble("MapScrollX", 1);
  note.SetDouble("MapScrollY", -1);
  MapLayout layout(nullptr, &policy, nullptr);
  layout.SetScale(36);
  // Centre (36, -36), half-size (142 × 3 / 2, 70 × 3 / 2).
  EXPECT_EQ(layout.ShadowRect(3, &note), SRect(36 - 213, -36 - 105, 36 + 213, -36 + 105));
}

// Everything a pass routes into a record, to compare records of two passes.
std::string Routed(const LinkInfo& record) {
  // Of the arrowhead only its presence is written, which is enough to reveal one left over from an
  // earlier pass.
  std::string text = std::to_string(record.kind) + " " + std::to_string(record.priority) + " " +
                     std::to_string(record.sourceTangent) + " " +
                     std::to_string(record.destTangent) + " " +
                     std::to_string(record.layoutScale) + (record.arrow ? " arrow" : "") + ":";
  for (int i = 0; i < record.path.Count(); ++i) {
    text += " " + std::to_string(record.path[i].h) + "," + std::to_string(record.path[i].v);
  }
  return text;
}

TEST_F(MapLayoutTest, LinksRoutedInThePreviousRecordsAreRoutedAsInNewOnes) {
  CNode& a = world.Make("a", nullptr, 0, 0, 2, 1);
  CNode& b = world.Make("b", nullptr, 6, 4, 2, 1);
  CNode& c = world.Make("c", nullptr, 1, 5, 2, 1);
  CNode& nested = world.Make("nested", &b, 0, 0, 1, 1);
  LinkBundle curved, fewer;
  for (Link* link : {world.Connect(a, b), world.Connect(b, c), world.Connect(c, a),
                     world.Connect(nested, a), world.Connect(c, nested)}) {
    curved.push_back(link);
  }
  fewer.push_back(world.Connect(b, a));
  fewer.push_back(world.Connect(a, c));
  MapLayout layout(nullptr, &policy, nullptr);
  layout.SetScale(36);
  layout.Layout(world.Root(), map, kWindow);
  // Counted while the fixture's list is still empty, so what is added later belongs to the two
  // lists of a round.
  const int before = LinkInfo::LiveCount();
  // From more records to fewer and back: the spare ones go, new ones are made.
  for (const LinkBundle* bundle : {&curved, &fewer, &curved}) {
    // Routed without old records, as the pattern for the reused ones.
    MapLayout::Links fresh = layout.LayoutLinks(map, *bundle, &linkPolicy);
    // Marks the old records with an arrowhead and, below, the neighborhood flag, so that anything
    // not reset on reuse shows up in the comparison. In the first round the list is empty and
    // nothing is marked.
    for (LinkInfo* record : links) record->arrow = std::make_unique<Arrow>(0.0, SPoint(), 8);
    for (LinkInfo* record : links) record->SetNeighborhood(true);
    // Spare records are taken from the end of the list.
    const LinkInfo* last = links.empty() ? nullptr : links.back();
    // The old list is handed over, and the result replaces it. Going from five links to two has to
    // free three records, and going back has to make three.
    links = layout.LayoutLinks(map, *bundle, &linkPolicy, std::move(links));
    ASSERT_EQ(links.size(), fresh.size());
    if (last != nullptr) {
      EXPECT_EQ(links.front(), last);
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(links[i]->link, fresh[i]->link) << i;
      EXPECT_EQ(Routed(*links[i]), Routed(*fresh[i])) << i;
      EXPECT_FALSE(links[i]->Neighborhood()) << i;
    }
    // Fresh and reused lists hold one record per link each; a higher count would mean that spare
    // records were kept alive.
    EXPECT_EQ(LinkInfo::LiveCount(), before + int(2 * fresh.size()));
    layout.CleanupLinks(fresh);
  }
}

TEST_F(MapLayoutTest, AbsurdAttributesNeverBreakAPassOrItsLinks) {
  // Not a number, infinite, finite but far beyond an integer's range in both directions, and a
  // plain negative size.
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 1e300, -1e300, -7};
  for (double value : values) {
    // New notes and records for each value, so no round sees what the one before left behind.
    MapWorld fresh;
    LayoutMap records;
    CNode& a = fresh.Make("a", nullptr, value, value, value, value);
    CNode& b = fresh.Make("b", nullptr, 1, 1, value, 1);
    CNode& nested = fresh.Make("nested", &b, value, 0, 1, value);
    b.SetDouble("InteriorScale", value);
    LinkBundle bundle;
    bundle.push_back(fresh.Connect(a, b));
    bundle.push_back(fresh.Connect(b, a));
    bundle.push_back(fresh.Connect(nested, a));
    RecordingPane pane(-1, 144);
    MapLayout layout(&pane, &policy, nullptr);
    layout.SetScale(36);
    layout.Layout(fresh.Root(), records, kWindow);
    SPoint at;
    layout.CalculateBounds(records, at, kWindow);
    MapLayout::Links routed = layout.LayoutLinks(records, bundle, &linkPolicy);
    // Where the links run is left open; the pass has to finish and still yield links.
    EXPECT_FALSE(routed.empty()) << value;
    layout.CleanupLinks(routed);
    // The fixture's destructor clears only its own map, so this local one is cleared by hand.
    records.Clear();
  }
}

}  // namespace
