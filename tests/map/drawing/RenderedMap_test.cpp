// A small map laid out, routed and painted whole as a pane paints it: notes of
// several shapes, fills and badges, a container with children, an adornment
// beneath, and links between them. Set LORRIMOND_KEEP_PICTURES to a folder to
// keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/FakeMapCanvas.h"
#include "map/drawing/MapArtist.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {

using map_test::FakeMapCanvas;
using map_test::MapWorld;
using map_test::RecordingPane;

const SRect kWindow(0, 0, 640, 480);

class RenderedMapTest : public ::testing::Test {
 protected:
  // The order of the Note calls matters: tests and links pick notes by their position in the list,
  // where "inside one" is number 6, and a note added ahead of it shifts that. Adornments made by
  // Area are not in the list.
  RenderedMapTest() {
    world.Root()->Set("MapBackgroundColor", "#ffffff");
    Area("Backdrop", 0.5, 9.5, 9, 3.5, "#ddeeff");
    Note("Plain", 1, 1, "#ffcc66");
    Note("Oval", 6, 1, "#66cc66").Set("Shape", "oval");
    Note("Diamond", 11, 1, "#6699ff").Set("Shape", "diamond");
    CNode& badged = Note("Badged", 1, 5, "#eeeeee");
    badged.Set("Badge", "person");
    CNode& shaded = Note("Shaded", 6, 5, "#ff6666");
    shaded.Set("Color2", "#ffffff");
    shaded.Set("Pattern", "gradient");
    CNode& box = Note("Box", 11, 5, "#999999");
    box.SetDouble("Width", 5);
    box.SetDouble("Height", 4);
    box.SetDouble("InteriorScale", 2);
    Note("inside one", 1, 2, "#ff9900", &box);
    Note("inside two", 5, 4, "#0099ff", &box);
    Note("On backdrop", 2, 10.5, "#ffffff");
    bundle.push_back(world.Connect(*notes[0], *notes[1]));
    bundle.push_back(world.Connect(*notes[1], *notes[2]));
    bundle.push_back(world.Connect(badged, box));
  }
  // Runs while the members are still alive: the links are cleaned up first, then the map is
  // cleared, and the world with its notes goes later. CleanupLinks works without a pane or
  // policies, so a bare MapLayout will do.
  ~RenderedMapTest() override {
    MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links);
    map.Clear();
  }

  CNode& Note(const std::string& name, double x, double y, const std::string& color,
              Node* parent = nullptr) {
    CNode& note = world.Make(name, parent, x, y, 3, 1.5);
    note.Set("Color", color);
    notes.push_back(&note);
    return note;
  }
  void Area(const std::string& name, double x, double y, double width, double height,
            const std::string& color) {
    world.Area(name, x, y, width, height).Set("Color", color);
  }

  // One layout pass and one paint, as a pane runs them.
  void LayOutAndPaint() {
    // The order is fixed: Layout fills the map with frames, LayoutLinks routes between those
    // frames, and the artist paints from both. Pane, layout and artist end with this method, while
    // map, links and canvas are members, so a test can compare positions with pixels afterwards.
    RecordingPane pane(20);
    MapLayout layout(&pane, &layoutPolicy, &drawing);
    layout.SetScale(36);
    layout.Layout(world.Root(), map, kWindow);
    links = layout.LayoutLinks(map, bundle, &linkPolicy);
    QuartzDC dc(&canvas.image);
    FakeMapCanvas face(world, &drawing, &linkPolicy, &dc);
    MapArtist artist(&face, &map);
    artist.SetLinks(links);
    artist.Draw(kWindow, kWindow, 0);
    if (const char* folder = std::getenv("LORRIMOND_KEEP_PICTURES")) {
      // Both tests write the same file name, so the picture left in the folder is from the one
      // that ran last.
      canvas.image.save(QString::fromStdString(std::string(folder) + "/rendered-map.png"), "PNG");
    }
  }
  // Searches the notes made through Note, so an adornment's name ends in the exception as well.
  // Throwing makes a misspelt name fail the test by name. The reference points into the map's
  // record and holds until the map is cleared.
  const SRect& Frame(const std::string& name) {
    for (Node* note : notes) {
      if (note->Name() == name) return map.Get(note)->frame;
    }
    throw std::logic_error("no note " + name);
  }
  bool Near(const SPoint& point, QColor color, int tolerance = 24) const {
    return canvas.Near(point.h, point.v, color, tolerance);
  }
  std::string At(const SPoint& point) const { return canvas.Describe(point.h, point.v); }

  MapWorld world;
  std::vector<Node*> notes;
  LinkBundle bundle;
  LayoutMap map;
  TovraMapLayoutPolicy layoutPolicy{3};
  TovraMapDrawingPolicy drawing;
  BezierLinkPolicy linkPolicy;
  MapLayout::Links links;
  Canvas canvas{kWindow.Width(), kWindow.Height()};
};

TEST_F(RenderedMapTest, EveryNoteShowsItsShapeColourAndDecorations) {
  LayOutAndPaint();
  const SRect plain = Frame("Plain"), oval = Frame("Oval"), diamond = Frame("Diamond");
  EXPECT_TRUE(Near(SPoint(plain.Left() + 8, plain.Bottom() - 8), QColor(0xff, 0xcc, 0x66)))
      << At(SPoint(plain.Left() + 8, plain.Bottom() - 8));
  // Shaped notes leave their frames' corners to the map.
  for (const SRect& shaped : {oval, diamond}) {
    // White stands for the map here, because the constructor gave the root a white
    // MapBackgroundColor.
    EXPECT_TRUE(canvas.IsWhite(shaped.Left() + 2, shaped.Top() + 2))
        << At(SPoint(shaped.Left() + 2, shaped.Top() + 2));
  }
  EXPECT_TRUE(Near(SPoint(oval.Center().h, oval.Bottom() - 6), QColor(0x66, 0xcc, 0x66)))
      << At(SPoint(oval.Center().h, oval.Bottom() - 6));
  // The diamond narrows to a point at the bottom, so the sample has to lie on the centre line to
  // be inside it.
  EXPECT_TRUE(Near(SPoint(diamond.Center().h, diamond.Bottom() - 8), QColor(0x66, 0x99, 0xff)))
      << At(SPoint(diamond.Center().h, diamond.Bottom() - 8));

  // The gradient runs from Color at the top to Color2 at the bottom.
  const SRect shaded = Frame("Shaded");
  const QColor top = canvas.At(shaded.Left() + 6, shaded.Top() + 4);
  const QColor bottom = canvas.At(shaded.Left() + 6, shaded.Bottom() - 4);
  // Red is 255 in both colours and tells nothing, so green is compared: 102 in Color and 255 in
  // Color2. Sampling 4 pixels in from the ends loses part of that difference of 153, hence the
  // looser demand of 60.
  EXPECT_GT(bottom.green(), top.green() + 60) << At(shaded.TopLeft()) << " " << At(shaded.BotLeft());

  // The badge's picture sits in the top-right corner, unlike the body around it.
  const SRect badged = Frame("Badged");
  int differing = 0;
  for (int y = badged.Top() + 3; y < badged.Top() + 17; ++y) {
    for (int x = badged.Right() - 18; x < badged.Right() - 3; ++x) {
      differing += !canvas.Near(x, y, QColor(0xee, 0xee, 0xee), 24);
    }
  }
  // The window is 15 by 14, 210 pixels. Asking for more than 20 that differ from the fill proves
  // that something is drawn there without tying the test to the picture's details.
  EXPECT_GT(differing, 20);
}

TEST_F(RenderedMapTest, ContainersShowChildrenAndLinksJoinTheNotesOverTheBackdrop) {
  LayOutAndPaint();
  const SRect box = Frame("Box");
  const LayoutInfo* one = map.Get(notes[6]);
  ASSERT_NE(one, nullptr);
  ASSERT_TRUE(one->inside);
  ASSERT_TRUE(box.Contains(one->frame));
  EXPECT_TRUE(Near(SPoint(one->frame.Left() + 3, one->frame.Bottom() - 3), QColor(0xff, 0x99, 0)))
      << At(SPoint(one->frame.Left() + 3, one->frame.Bottom() - 3));

  const SRect onBackdrop = Frame("On backdrop");
  // Half of #ddeeff over the white map gives #eef6ff: (0xdd + 0xff) / 2 is 0xee. The point is 10
  // pixels left of the note, where the backdrop shows, as it begins 1.5 map units further left
  // than the note.
  EXPECT_TRUE(Near(SPoint(onBackdrop.Left() - 10, onBackdrop.Top() + 4), QColor(0xee, 0xf6, 0xff)))
      << "the adornment beneath, half its colour: " << At(SPoint(onBackdrop.Left() - 10, onBackdrop.Top() + 4));

  // Halfway along each link there is ink.
  ASSERT_EQ(links.size(), 3u);
  for (const LinkInfo* link : links) {
    const SLine& path = link->path;
    ASSERT_GE(path.Count(), 2);
    // This is the middle by number of points, not by length, so it is a point of the path itself
    // and the ink is sought within 2 pixels around it. The assertion before it rules out an empty
    // path.
    const SPoint middle = path[path.Count() / 2];
    EXPECT_GT(canvas.DarkPixels(middle.h - 2, middle.v - 2, middle.h + 3, middle.v + 3), 0)
        << At(middle);
  }
}

}  // namespace
