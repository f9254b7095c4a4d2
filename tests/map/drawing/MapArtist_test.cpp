// The map artist: the order in which background, adornments, links, labels,
// notes and the hover tip are painted, which notes lie on top, and when the
// cached layers are drawn again.
#include "map/drawing/MapArtist.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "foundation/core/Failure.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/MapScale.h"
#include "map/MapWorld.h"
#include "map/PlainLinkPolicy.h"
#include "map/drawing/FakeMapCanvas.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {

using map_test::FakeMapCanvas;
using map_test::MapWorld;

// Everything the artist asks of the policies, in order, into one log.
using Log = std::vector<std::string>;

// The log is held by reference, so it has to outlive the policy. These overrides paint nothing; a
// test compares the sequence of entries instead of pixels, and a later entry lies above an earlier
// one.
class LoggingDrawing : public DrawingPolicy {
 public:
  explicit LoggingDrawing(Log& log) : log_(log) {}
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override {
    log_.push_back("note " + info->note->Name());
  }
  void DrawBackground(LayoutMap& map, const Node* parent, const SRect& rect, bool) override {
    log_.push_back("background");
  }
  void Hover(LayoutInfo* info, const SRect& bounds) override {
    log_.push_back("hover " + info->note->Name());
  }
  // Passes the size on to the base policy before logging it, so the policy still holds the size it
  // was given.
  void SetTextSize(int size) override {
    DrawingPolicy::SetTextSize(size);
    log_.push_back("text size " + std::to_string(size));
  }

 private:
  Log& log_;
};

// The line and the label of a link are separate requests, so the log can show that one link's
// label comes after another link's line.
class LoggingLinks : public PlainLinkPolicy {
 public:
  explicit LoggingLinks(Log& log) : log_(log) {}
  void Draw(DC* dc, LinkInfo& record) override { log_.push_back("link " + Name(record)); }
  void DrawPathname(DC* dc, LinkInfo& record) override { log_.push_back("label " + Name(record)); }

 private:
  static std::string Name(const LinkInfo& record) { return record.link->Name(); }
  Log& log_;
};

class MapArtistTest : public ::testing::Test {
 protected:
  // The body runs before any member is destroyed, so the records are cleared while the notes they
  // point to still exist in world.
  ~MapArtistTest() override { map.Clear(); }

  // Returns the map's own record, not a copy, so a test can alter a field afterwards and the
  // artist sees it, as the hidden note below does.
  LayoutInfo& Place(Node& note, const SRect& frame) {
    LayoutInfo& record = *map.CreateFor(&note);
    record.note = &note;
    record.frame = frame;
    record.layoutScale = 36;
    record.visible = true;
    return record;
  }
  // Each record is allocated on its own, so its address stays the same when the vector grows and
  // pointers handed out earlier remain valid.
  LinkInfo& Route(Link* link) {
    links.push_back(std::make_unique<LinkInfo>(link, 36, 4, LinkInfo::kLink, 1));
    return *links.back();
  }
  // The pointers do not own their records; they hold only while the fixture's links do.
  std::vector<LinkInfo*> Links() const {
    std::vector<LinkInfo*> records;
    for (const auto& link : links) records.push_back(link.get());
    return records;
  }
  // One draw of the whole image, the log taken.
  Log DrawOnce(MapArtist& artist, const SRect& bounds = SRect(0, 0, 300, 200)) {
    // Emptied first, so the result holds this draw's entries alone and two draws can be compared
    // with the same expected list.
    log.clear();
    artist.SetLinks(Links());
    artist.Draw(bounds, bounds, 0);
    return log;
  }
  // A red note at (20, 20) - (120, 70).
  CNode& RedNote() {
    CNode& note = world.Make("note");
    Place(note, SRect(20, 20, 120, 70));
    note.Set("Color", "#ff0000");
    return note;
  }

  // Members are built in this order and destroyed in reverse: world comes before the map whose
  // records point to its notes, and log before the two policies that keep a reference to it.
  MapWorld world;
  LayoutMap map;
  Log log;
  LoggingDrawing drawing{log};
  LoggingLinks linkPolicy{log};
  std::vector<std::unique_ptr<LinkInfo>> links;
};

// Each group has its own order. Links and labels follow the order in which they were routed, with
// both lines before either label, while adornments and notes run from the last made to the first,
// so the first made ends on top.
TEST_F(MapArtistTest, BackgroundAdornmentsLinksLabelsNotesThenTheHoverTip) {
  CNode& first = world.Make("first");
  CNode& second = world.Make("second");
  Adornment& lower = world.Area("lower", 0, 0, 4, 4);
  Adornment& upper = world.Area("upper", 0, 0, 4, 4);
  // This note gets no record, so its absence from the expected log shows that the artist passes
  // over notes that were not laid out.
  world.Make("unplaced");
  for (Node* note : std::vector<Node*>{&first, &second, &lower, &upper}) {
    Place(*note, SRect(10, 10, 100, 60));
  }
  Route(world.Connect(first, second, "one"));
  Route(world.Connect(second, first, "two"));
  RecordingDC dc;
  FakeMapCanvas canvas(world, &drawing, &linkPolicy, &dc);
  // The hovered note appears twice in the log: once in its place among the notes and once at the
  // very end, above everything.
  canvas.hover = map.Get(&second);
  MapArtist artist(&canvas, &map);
  world.model.UpdateOutlineOrder();
  EXPECT_EQ(DrawOnce(artist), (Log{"text size 12", "background", "note upper", "note lower",
                                   "link one", "link two", "label one", "label two",
                                   "note second", "note first", "hover second"}))
      << "the eldest adornment and the first note lie on top";

  // DrawOnce still hands over both link records, so it is this switch that keeps lines and labels
  // out of the second log. Tree order turns the notes round but leaves the adornments as they
  // were.
  canvas.drawingLinks = false;
  artist.UseTreeOrder(true);
  EXPECT_EQ(DrawOnce(artist), (Log{"text size 12", "background", "note upper", "note lower",
                                   "note first", "note second", "hover second"}))
      << "no links; in tree order the later sibling lies on top";
}

TEST_F(MapArtistTest, ALinkDeletedSinceTheLayoutIsNotDrawn) {
  CNode& from = world.Make("from");
  CNode& to = world.Make("to");
  Route(world.Connect(from, to, "kept"));
  Link* gone = world.Connect(to, from, "gone");
  Route(gone);
  // Only the link is deleted. Its record stays in links and is still passed to SetLinks, so the
  // artist itself has to leave it out, both as a line and as a label.
  world.model.Links()->Delete(gone);
  RecordingDC dc;
  FakeMapCanvas canvas(world, &drawing, &linkPolicy, &dc);
  MapArtist artist(&canvas, &map);
  EXPECT_EQ(DrawOnce(artist), (Log{"text size 12", "background", "link kept", "label kept"}));
}

TEST_F(MapArtistTest, LayersAreDrawnAgainOnlyAfterALayoutChangeOrNewBounds) {
  CNode& note = world.Make("note");
  Adornment& area = world.Area("area", 0, 0, 4, 4);
  Place(note, SRect(20, 20, 120, 70));
  Place(area, SRect(10, 10, 200, 150));
  Canvas image(300, 200);
  QuartzDC dc(&image.image);
  FakeMapCanvas canvas(world, &drawing, &linkPolicy, &dc);
  MapArtist artist(&canvas, &map);
  const Log rendered{"text size 12", "background", "note area", "note note"};
  EXPECT_EQ(DrawOnce(artist), rendered);
  // The text size is set on every draw, even one that copies. A log with nothing else therefore
  // means that no background, adornment or note was asked for.
  EXPECT_EQ(DrawOnce(artist), Log{"text size 12"}) << "copied from the layers";
  artist.ChangedLayout();
  EXPECT_EQ(DrawOnce(artist), rendered);
  EXPECT_EQ(DrawOnce(artist, SRect(0, 0, 300, 180)), rendered) << "new bounds";
}

// While the layout keeps changing, each drawing goes straight onto the
// context: the layers are filled only when the same drawing is asked for again.
TEST_F(MapArtistTest, ADrawingAfterALayoutChangeLeavesTheLayersToTheNextDraw) {
  CNode& note = world.Make("note");
  Place(note, SRect(20, 20, 120, 70));
  Canvas image(300, 200);
  QuartzDC dc(&image.image);
  FakeMapCanvas canvas(world, &drawing, &linkPolicy, &dc);
  MapArtist artist(&canvas, &map);
  const Log rendered{"text size 12", "background", "note note"};
  EXPECT_EQ(DrawOnce(artist), rendered);
  // Two changes in a row show that a direct drawing is not a one-time exception. With the first
  // draw and the one that fills the layers, the policy paints four times in full before the fifth
  // draw can copy.
  for (int change = 0; change < 2; ++change) {
    artist.ChangedLayout();
    EXPECT_EQ(DrawOnce(artist), rendered) << "after change " << change;
  }
  EXPECT_EQ(DrawOnce(artist), rendered) << "the layers are drawn now";
  EXPECT_EQ(DrawOnce(artist), Log{"text size 12"}) << "copied from the layers";
}

// Paints each note's frame in its colour.
class ColourPainter : public DrawingPolicy {
 public:
  // The colour is read at the moment of painting, so a colour set later shows only once the note
  // is painted again; a stale layer would keep the old one.
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool) override {
    frame.Fill(GetDC(), info->note->GetColor(), 1);
  }
};

// Writes each note's name in its frame, in black.
class TitlePainter : public DrawingPolicy {
 public:
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool) override {
    // The text call below is given no colour, so black is set beforehand; the test then finds the
    // title by counting dark pixels.
    PColor::Black().Fill(GetDC(), 1);
    GetDC()->SelectFont("DejaVu Sans", 16);
    FRect box = frame.AsCGRect();
    GetDC()->DrawTextBox(info->note->Name(), box, 0, false, nullptr);
  }
};

// Whatever the pane's earlier drawing left its painter in, the map looks the
// same: a title drawn straight onto the pane is as smooth as the layers'.
TEST_F(MapArtistTest, ADrawingLooksTheSameWhateverThePainterWasLeftIn) {
  RedNote();
  TitlePainter painter;
  const SRect bounds(0, 0, 300, 200);
  std::vector<QImage> drawn;
  // Each pass builds a new image, painter and artist, so no layer from the first pass can reach
  // the second and the hints are all that differs.
  for (const bool smooth : {false, true}) {
    Canvas image(300, 200);
    QPainter onto(&image.image);
    onto.setRenderHint(QPainter::Antialiasing, smooth);
    onto.setRenderHint(QPainter::TextAntialiasing, smooth);
    {
      QuartzDC dc(&onto);
      FakeMapCanvas canvas(world, &painter, nullptr, &dc);
      MapArtist artist(&canvas, &map);
      artist.Draw(bounds, bounds, 0);
    }
    onto.end();
    // Two blank images would also be equal, so the comparison at the end means something only if
    // each pass really drew a title.
    EXPECT_GT(image.DarkPixels(20, 20, 120, 70), 10) << "no title drawn";
    drawn.push_back(image.image);
  }
  EXPECT_TRUE(drawn[0] == drawn[1]) << "the painter's hints changed the drawing";
}

TEST_F(MapArtistTest, CachedLayersShowWhatWasDrawn) {
  RedNote();
  ColourPainter painter;
  Canvas image(300, 200);
  {
    QuartzDC dc(&image.image);
    FakeMapCanvas canvas(world, &painter, nullptr, &dc);
    MapArtist artist(&canvas, &map);
    artist.Draw(SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0);
    // Wiping the image removes what the first draw left. Red at (60, 40), inside the note's frame,
    // must then come from the second draw, which has the same bounds and so copies the layers.
    image.image.fill(Qt::white);
    artist.Draw(SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0);
  }
  EXPECT_TRUE(image.Near(60, 40, QColor(255, 0, 0))) << image.Describe(60, 40);
  EXPECT_TRUE(image.IsWhite(200, 150)) << image.Describe(200, 150);
}

TEST_F(MapArtistTest, TheDrawingsAroundALayoutChangeShowTheNotesAsTheyAre) {
  CNode& note = RedNote();
  ColourPainter painter;
  Canvas image(300, 200);
  QuartzDC dc(&image.image);
  FakeMapCanvas canvas(world, &painter, nullptr, &dc);
  MapArtist artist(&canvas, &map);
  const SRect bounds(0, 0, 300, 200);
  artist.Draw(bounds, bounds, 0);
  // The first draw has put red into the layers. Changing the colour before ChangedLayout means
  // that any later draw still using them would show red where blue is expected.
  note.Set("Color", "#0000ff");
  artist.ChangedLayout();
  // Straight onto the context, then into the layers, then copied from them.
  for (const char* drawing : {"after the change", "into the layers", "from the layers"}) {
    image.image.fill(Qt::white);
    artist.Draw(bounds, bounds, 0);
    // Here drawing is the loop's label for the message and hides the fixture's policy of that
    // name; the canvas paints with painter.
    EXPECT_TRUE(image.Near(60, 40, QColor(0, 0, 255))) << drawing << ": " << image.Describe(60, 40);
    EXPECT_TRUE(image.IsWhite(200, 150)) << drawing << ": " << image.Describe(200, 150);
  }
}

TEST_F(MapArtistTest, TheGridHasALineEveryScalePixelsAcrossTheImage) {
  RecordingDC dc;
  FakeMapCanvas canvas(world, &drawing, nullptr, &dc);
  MapArtist artist(&canvas, &map);
  MapScale scale(5, nullptr);
  scale.SetTemporaryScale(36);
  canvas.scale = &scale;
  // Drawn first with the size on which the expected count rests; the calls are then cleared so
  // that only the grid's strokes are counted. At 36 pixels the last lines fall on 44 * 36 = 1584
  // and 33 * 36 = 1188, which with the lines at 0 makes 45 and 34.
  artist.Draw(SRect(0, 0, 1600, 1200), SRect(0, 0, 1600, 1200), 0);
  dc.calls.clear();
  artist.DrawGrid();
  // 1600 / 36 columns and 1200 / 36 rows, each starting at 0.
  EXPECT_EQ(std::count(dc.calls.begin(), dc.calls.end(), "StrokePath"), 45 + 34);
  dc.calls.clear();
  artist.DrawShadow(SRect(10, 10, 100, 100));
  EXPECT_TRUE(dc.calls.empty()) << "the map policy draws no shadow";
}

TEST_F(MapArtistTest, DrawingARecordNeedsTheRecordAndAPolicy) {
  RecordingDC dc;
  FakeMapCanvas canvas(world, &drawing, nullptr, &dc);
  MapArtist artist(&canvas, &map);
  // A missing record is an error and throws, whereas a record that is merely invisible is passed
  // over quietly, as the empty log below shows.
  EXPECT_THROW(artist.DrawItem(&dc, nullptr), Failure);
  CNode& hidden = world.Make("hidden");
  Place(hidden, SRect(0, 0, 10, 10)).visible = false;
  log.clear();
  artist.DrawItem(&dc, map.Get(&hidden));
  EXPECT_TRUE(log.empty());
}

}  // namespace
