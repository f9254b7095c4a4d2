// The map view's renderer: what it draws for plain notes, containers, agents,
// adornments and separators, in what order, with which colours and opacities,
// and the body text and title placement rules.
#include "map/drawing/TovraMapDrawingPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/drawing/QuickdrawDC.h"
#include "language/parser/AgentActionLanguage.h"
#include "map/LayoutMap.h"
#include "map/PartCode.h"
#include "map/drawing/MapDrawing.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapWorld;

// Remembers the quarter unit each container body was drawn with.
class WatchedRenderer : public TovraMapDrawingPolicy {
 public:
  // The unit is noted before the base class draws, so a container whose drawing contains another
  // container's is listed ahead of it. Forwarding to the base keeps the picture real, which the
  // pixel and call tests need because they use this same renderer.
  void DrawContainerBody(const LayoutInfo* info, const SRect& rect) override {
    quarterUnits.push_back(QuarterUnit());
    TovraMapDrawingPolicy::DrawContainerBody(info, rect);
  }
  std::vector<int> quarterUnits;
};

// Sets up one world of notes, a layout map and a renderer for each test. A test makes a note,
// gives it a record through Place or Flat, then draws it either into a recorder, to check the
// calls and their order, or onto a canvas, to check pixels.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    EnsureGuiApplication();
    AgentActionLanguage::Install();
  }
  ~RendererTest() override {
    // Records hold pointers to notes owned elsewhere, so they are dropped here, before the members
    // are destroyed. The installed language is then replaced with null so that it does not carry
    // over into the next test.
    map.Clear();
    ActionLanguage::Install(nullptr);
  }

  // A record for the note at the frame, 36 pixels per map unit unless given.
  LayoutInfo& Place(Node& note, const SRect& frame, bool inside = false, double scale = 36) {
    LayoutInfo& record = *map.CreateFor(&note);
    record.note = &note;
    record.frame = frame;
    record.layoutScale = scale;
    record.visible = true;
    record.inside = inside;
    // Size in map units is derived from the pixel frame so that note and record agree. A frame
    // from (10, 10) to (190, 100) at scale 36 gives a width of 180 / 36 = 5 and a height of 90 /
    // 36 = 2.5. A test that wants another size must set it after placing the note.
    note.SetDouble("Width", frame.Width() / scale);
    note.SetDouble("Height", frame.Height() / scale);
    return record;
  }
  // A plain note without shadow, in a flat colour, placed at the frame.
  CNode& Flat(const std::string& name, const SRect& frame, const std::string& color,
              Node* parent = nullptr, bool inside = false) {
    CNode& note = world.Make(name, parent);
    note.Set("Color", color);
    note.SetBoolean("Shadow", false);
    Place(note, frame, inside);
    return note;
  }
  void DrawOn(DC* dc, Node& note, bool onDuty = true) {
    // The record is looked up in the map, so a note has to be placed before it is drawn. The
    // update rectangle is larger than the frames used with this helper, which leaves clipping to
    // the test that calls Draw directly.
    renderer.Draw(dc, map.Get(&note), SRect(0, 0, 1000, 1000), map, note.IsSelected(), onDuty);
  }
  BodyRecorder Recorded(Node& note, bool onDuty = true) {
    BodyRecorder dc;
    DrawOn(&dc, note, onDuty);
    return dc;
  }
  Canvas Rendered(const std::vector<Node*>& notes, const std::string& name, bool onDuty = true) {
    Canvas canvas(240, 160);
    {
      QuartzDC dc(&canvas.image);
      // Without antialiasing, edges do not blend with their surroundings, so a sampled pixel can
      // be compared with a flat colour. The context lives in its own block so that it is gone
      // before the image is saved or returned.
      dc.Antialias(false);
      for (Node* note : notes) DrawOn(&dc, *note, onDuty);
    }
    // Pictures are written only when the variable names a folder, which must already exist because
    // saving does not create it. The result of the save is ignored, so a failed write does not
    // fail a test.
    if (const char* folder = std::getenv("LORRIMOND_KEEP_PICTURES")) {
      canvas.image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
    }
    return canvas;
  }
  // The calls that are more than saving and restoring the context's state.
  static std::vector<std::string> Painted(const BodyRecorder& dc) {
    std::vector<std::string> painted;
    for (const std::string& call : dc.calls) {
      if (call != "Save" && call != "Restore") painted.push_back(call);
    }
    return painted;
  }
  static int TextBoxes(const BodyRecorder& dc, const std::string& text) {
    return int(std::count_if(dc.calls.begin(), dc.calls.end(), [&](const std::string& call) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // It also counts a box whose text merely begins with the given words, so the names in a test
      // should not be prefixes of each other.
      return call.rfind("TextBox " + text, 0) == 0;
    }));
  }

  MapWorld world;
  LayoutMap map;
  // Declared last, so it is destroyed first, while the map and the world's notes still exist.
  WatchedRenderer renderer;
};

TEST_F(RendererTest, APlainNoteCastsItsShadowThenPaintsBodyTitleTextAndDogEar) {
  CNode& note = world.Make("Plain");
  note.SetText("Body words");
  note.Set("BorderBevel", "plain");
  Place(note, SRect(10, 10, 190, 100));
  const BodyRecorder dc = Recorded(note);
  const int shadow = dc.First("Shadow"), noShadow = dc.First("NoShadow");
  const int border = dc.First("StrokeRect"), title = dc.First("TextBox Plain");
  const int text = dc.First("TextBox Body words"), dogEar = dc.First("LineTo");
  // Only the shadow needs a check of its own. Each later position must be greater than the one
  // before it, so a missing call reported as a negative position would break the chain.
  ASSERT_GE(shadow, 0);
  EXPECT_LT(shadow, border);
  EXPECT_LT(border, noShadow) << "the border's fill casts the shadow, the pattern does not";
  EXPECT_LT(noShadow, title);
  EXPECT_LT(title, text);
  EXPECT_LT(text, dogEar) << "the dog-ear lies over the text";
}

TEST_F(RendererTest, ASeparatorIsNeverDrawnNorItsDogEar) {
  CNode& rule = world.Make("rule");
  rule.SetBoolean("Separator", true);
  rule.SetText("text");
  Place(rule, SRect(10, 10, 190, 40));
  EXPECT_TRUE(Painted(Recorded(rule)).empty());
}

TEST_F(RendererTest, NotesOutsideTheUpdateOrHiddenAreNotDrawn) {
  CNode& note = Flat("far", SRect(10, 10, 60, 40), "#ff0000");
  BodyRecorder dc;
  // The update rectangle starts at (100, 100) and the frame ends at (60, 40), so they do not
  // touch. The second draw uses a rectangle that covers the frame, which leaves the visible flag
  // as the only reason to draw nothing.
  renderer.Draw(&dc, map.Get(&note), SRect(100, 100, 200, 200), map, false, true);
  EXPECT_TRUE(Painted(dc).empty());
  map.Get(&note)->visible = false;
  renderer.Draw(&dc, map.Get(&note), SRect(0, 0, 200, 200), map, false, true);
  EXPECT_TRUE(Painted(dc).empty());
}

TEST_F(RendererTest, ContainersShowTheirChildrenInsideAndAgentsTheirTitleAtTheFoot) {
  CNode& box = Flat("Box", SRect(10, 10, 150, 110), "#0000ff");
  box.Set("MapBackgroundColor", "#ffffff");
  Flat("inner", SRect(60, 70, 100, 90), "#00ff00", &box, true);
  CNode& alone = Flat("solo", SRect(170, 10, 230, 40), "#ff0000");
  CNode& rule = Flat("rule", SRect(170, 120, 230, 150), "#000000");
  rule.SetBoolean("Separator", true);
  // The inner note is not in this list, so green pixels can come only from the box drawing its own
  // child. The separator is listed, so its white spot shows that it was skipped and not just left
  // out.
  const Canvas canvas = Rendered({&box, &alone, &rule}, "container");

  EXPECT_TRUE(canvas.Near(140, 15, QColor(0, 0, 255), 40)) << canvas.Describe(140, 15);
  // The body is the map colour with a quarter of the note's colour.
  EXPECT_TRUE(canvas.Near(20, 100, QColor(191, 191, 255), 12)) << canvas.Describe(20, 100);
  EXPECT_TRUE(canvas.Near(95, 85, QColor(0, 255, 0), 40)) << canvas.Describe(95, 85);
  EXPECT_TRUE(canvas.Near(225, 35, QColor(255, 0, 0), 40)) << canvas.Describe(225, 35);
  EXPECT_TRUE(canvas.IsWhite(200, 135)) << "separators are not drawn";
}

TEST_F(RendererTest, AnAgentsTitleBarIsAtItsFoot) {
  Agent& agent = world.MakeAgent("Agent");
  agent.Set("Color", "#ff0000");
  agent.Set("MapBackgroundColor", "#ffffff");
  agent.SetBoolean("Shadow", false);
  Place(agent, SRect(10, 10, 150, 110));
  const Canvas canvas = Rendered({&agent}, "agent");
  EXPECT_TRUE(canvas.Near(140, 105, QColor(255, 0, 0), 40)) << canvas.Describe(140, 105);
  // The same mix as for containers, here with red: a quarter of the note's colour over white keeps
  // red at 255 and brings green and blue to 255 * 3 / 4, about 191.
  EXPECT_TRUE(canvas.Near(140, 20, QColor(255, 191, 191), 12)) << canvas.Describe(140, 20);
}

// A note drawn inside an agent or a container names itself in a colour that
// stands out from its own body, whatever the two colours.
TEST_F(RendererTest, NotesInsideAContainerShowTheirNamesAgainstTheirBodies) {
  const struct {
    const char* container;
    const char* note;
  } cases[] = {
      {"#706a64", "#706a64"}, {"#706a64", "#dddddd"}, {"#dddddd", "#706a64"}, {"#dddddd", "#eeeeee"},
  };
  for (const auto& c : cases) {
    for (const bool agentLook : {true, false}) {
      map.Clear();
      // The two makers return different types, so one branch is cast to the common base to let the
      // conditional yield a single reference.
      Node& holder = agentLook ? static_cast<Node&>(world.MakeAgent("Holder")) : world.Make("Holder");
      holder.Set("Color", c.container);
      holder.SetDouble("InteriorScale", 1);
      Place(holder, SRect(0, 0, 216, 144));
      Flat("Inner", SRect(30, 30, 150, 66), c.note, &holder, true);
      const Canvas canvas = Rendered({&holder}, "inside");
      // Pixels of the name's letters stand out from the body beside them.
      const int body = qGray(canvas.At(140, 48).rgb());
      int ink = 0;
      for (int y = 34; y < 63; ++y) {
        for (int x = 34; x < 110; ++x) ink += std::abs(qGray(canvas.At(x, y).rgb()) - body) > 80;
      }
      EXPECT_GT(ink, 20) << c.note << " inside " << c.container << (agentLook ? " (agent)" : "");
    }
  }
}

TEST_F(RendererTest, HandlesAreFilledOnDutyAndHollowOtherwise) {
  CNode& note = Flat("picked", SRect(40, 40, 140, 100), "#ffffff");
  world.Select(note);
  // The top-left handle spans (36, 36) to (41, 41) just outside the frame.
  const Canvas active = Rendered({&note}, "handles-on-duty", true);
  EXPECT_FALSE(active.IsWhite(38, 38)) << active.Describe(38, 38);
  const Canvas idle = Rendered({&note}, "handles-idle", false);
  EXPECT_FALSE(idle.IsWhite(36, 38)) << idle.Describe(36, 38);
  // The point (38, 38) is the middle of the handle and (36, 38) its left edge. Both lie outside
  // the note, whose frame starts at 40, so a white middle beside a coloured edge means an outline
  // without a fill.
  EXPECT_TRUE(idle.IsWhite(38, 38)) << idle.Describe(38, 38);
}

TEST_F(RendererTest, BodyTextShowsOnlyWhereItFits) {
  CNode& note = world.Make("note");
  note.SetDouble("MapBodyTextSize", 10);
  const std::string longText(40, 'x');
  struct Case {
    std::string what;
    std::string text;
    SRect frame;
    bool inside;
    bool drawn;
  } cases[] = {
      // A 20-pixel box for 10-pixel text: long text needs 21 sizes across.
      {"long, 210 wide", longText, SRect(0, 0, 210, 29), false, true},
      {"long, 209 wide", longText, SRect(0, 0, 209, 29), false, false},
      {"long, three sizes high", longText, SRect(0, 0, 100, 39), false, true},
      {"short, two sizes wide", "short", SRect(0, 0, 20, 29), false, true},
      {"short, too narrow", "short", SRect(0, 0, 19, 29), false, false},
      {"inside a container", "short", SRect(0, 0, 200, 100), true, false},
      {"no text", "", SRect(0, 0, 200, 100), false, false},
  };
  // The frame loses 9 pixels of height to reach the text box: 29 leaves 20, two text sizes, and 39
  // leaves 30, three sizes. With three sizes of height the long text is accepted at a width of
  // 100, although two sizes of height require 210.
  for (const Case& c : cases) {
    note.SetText(c.text);
    LayoutInfo& record = Place(note, c.frame, c.inside);
    record.titleOffset = 0;
    EXPECT_EQ(renderer.DrawingText(&record, c.frame), c.drawn) << c.what;
  }
  note.SetText("short");
  note.Set("Shape", "oval");
  // Short text was accepted above in a frame of only 20 by 29, so size is not the obstacle here
  // and the oval shape decides.
  EXPECT_FALSE(renderer.DrawingText(&Place(note, SRect(0, 0, 200, 100)), SRect(0, 0, 200, 100)))
      << "shaped notes show no text";
}

TEST_F(RendererTest, TheTitleIsCentredUntilBodyTextIsShown) {
  CNode& note = world.Make("Title");
  note.SetBoolean("Shadow", false);
  Place(note, SRect(0, 0, 200, 120));
  const BodyRecorder bare = Recorded(note);
  note.SetText("Some words");
  // The offset is put back to 0 so that the second drawing does not start from a value left by the
  // first, in which the title was centred.
  map.Get(&note)->titleOffset = 0;
  const BodyRecorder texted = Recorded(note);
  const auto titleCall = [](const BodyRecorder& dc) {
    // The last: the first measures the title.
    const std::vector<std::string> calls = dc.Only("TextBox Title");
    return calls.empty() ? std::string() : calls.back();
  };
  // The recording context measures every text 30 high: centred in the box of
  // (6, 2) to (194, 118), the title drops by (116 - 30) / 2.
  EXPECT_NE(titleCall(bare).find("[6,45,"), std::string::npos) << titleCall(bare);
  // The numbers are left, top, width and height: the width is 194 - 6 = 188 and the height is the
  // measured 30. The title is back at the top of its box, at 2 instead of 2 + 43 = 45.
  EXPECT_NE(titleCall(texted).find("[6,2,188,30]"), std::string::npos) << titleCall(texted);
}

TEST_F(RendererTest, APrototypeTabNamesThePrototypeUnlessTheTextIsTooSmall) {
  CNode& prototype = world.Make("Model");
  CNode& note = world.Make("copy");
  note.SetPrototype(&prototype, false);
  world.Select(note);
  Place(note, SRect(10, 10, 190, 60));
  EXPECT_EQ(TextBoxes(Recorded(note), "Model"), 1);
  // The text size stays set on the renderer, so the case with the default size has to run first.
  renderer.SetTextSize(8);
  EXPECT_EQ(TextBoxes(Recorded(note), "Model"), 0) << "8 - 2 is too small";
}

TEST_F(RendererTest, AdornmentBordersFollowTheirColours) {
  Adornment& area = world.MakeAdornment("");
  area.SetBoolean("Shadow", false);
  area.Set("BorderBevel", "plain");
  Place(area, SRect(10, 10, 190, 100));
  EXPECT_FALSE(Recorded(area).Only("StrokeRect").empty());
  area.Set("Color", "transparent");
  area.Set("BorderColor", "automatic");
  EXPECT_TRUE(Recorded(area).Only("StrokeRect").empty()) << "automatic over transparent";

  Adornment& divider = world.MakeAdornment("");
  divider.Set("Border", "0");
  // Top and bottom are both 120, so the frame has no height, and the border is set to 0 as well.
  // The line expected below can therefore come only from the minimum thickness.
  Place(divider, SRect(10, 120, 190, 120));
  divider.SetDouble("Height", 0);
  const BodyRecorder line = Recorded(divider);
  EXPECT_NE(std::find(line.calls.begin(), line.calls.end(), "PenSize 1"), line.calls.end());
  EXPECT_FALSE(line.Only("StrokeRect").empty()) << "a divider is at least a 1-pixel line";
}

TEST_F(RendererTest, AContainersAdornmentsLieBeneathItsNotesWhateverTheirOrder) {
  CNode& box = Flat("Box", SRect(0, 0, 200, 150), "#cccccc");
  box.SetDouble("InteriorScale", 1);
  Flat("Front", SRect(20, 50, 80, 80), "#ffffff", &box, true);
  Adornment& back = world.MakeAdornment("Back", &box);
  Place(back, SRect(10, 40, 190, 140), true);
  // This child gets no record, so drawing the container must also cope with children that have not
  // been laid out.
  world.Make("unplaced", &box);
  const BodyRecorder dc = Recorded(box);
  const int adornment = dc.First("TextBox Back"), note = dc.First("TextBox Front");
  // Both titles must be present before their order means anything: a negative position for a
  // missing adornment would pass the comparison below.
  ASSERT_GE(adornment, 0);
  ASSERT_GE(note, 0);
  EXPECT_LT(adornment, note);
}

TEST_F(RendererTest, InteriorOutlinesShrinkWithTheInteriorScale) {
  CNode& outer = Flat("outer", SRect(0, 0, 288, 288), "#cccccc");
  CNode& inner = Flat("inner", SRect(20, 60, 164, 204), "#eeeeee", &outer, true);
  Flat("leaf", SRect(30, 100, 60, 120), "#ffffff", &inner, true);
  for (double scale : {1.0, 0.5, 2.0}) {
    outer.SetDouble("InteriorScale", scale);
    // The renderer is shared by the three rounds, so units from the round before must go. Exactly
    // two entries are then expected, the outer container's and the inner one's, since the leaf has
    // no children and adds none.
    renderer.quarterUnits.clear();
    Recorded(outer);
    // 288 pixels over 8 units: a quarter unit is 9.
    const int expected = scale > 1 ? 4 : 9;
    EXPECT_EQ(renderer.quarterUnits, (std::vector<int>{9, expected})) << scale;
  }
}

TEST_F(RendererTest, ANoteWithAChildTableDrawsItInsteadOfText) {
  CNode& box = world.Make("Table");
  box.SetBoolean("Shadow", false);
  box.SetDouble("MapBodyTextSize", 10);
  world.Make("first", &box);
  world.Make("second", &box);
  // For the two children the expression yields "first|1" and "second|1". The counts below match on
  // the beginning of the text, so they look only for the names.
  box.Set("TableExpression", "$Name+\"|\"+1");
  // The table takes the place of text below the title, inside the title bar.
  box.SetDouble("TitleHeight", 4);
  Place(box, SRect(0, 0, 300, 200));
  const BodyRecorder dc = Recorded(box);
  EXPECT_EQ(TextBoxes(dc, "first"), 1);
  EXPECT_EQ(TextBoxes(dc, "second"), 1);
}

TEST_F(RendererTest, OpacityFadesOutsideTheNeighbourhood) {
  CNode& note = world.Make("faded");
  note.SetDouble("Opacity", 50);
  LayoutInfo& record = Place(note, SRect(0, 0, 100, 50));
  EXPECT_DOUBLE_EQ(renderer.Opacity(&record), 0.5);
  record.inNeighborhood = false;
  // Outside the neighbourhood the note's own opacity is multiplied by the neighbourhood's, a
  // quarter by default: 0.5 * 0.25 = 0.125. Setting that factor to 1 removes the fading, and a
  // null record counts as fully opaque.
  EXPECT_DOUBLE_EQ(renderer.Opacity(&record), 0.125);
  renderer.SetNeighborhoodOpacity(1);
  EXPECT_DOUBLE_EQ(renderer.Opacity(&record), 0.5);
  EXPECT_DOUBLE_EQ(renderer.Opacity(nullptr), 1);
}

TEST_F(RendererTest, FixedAnswersAndTheBackgroundPart) {
  EXPECT_EQ(renderer.EditDelay(), 60);
  EXPECT_EQ(renderer.StandardScale(), 36);
  EXPECT_TRUE(renderer.CanShowAdornments());
  EXPECT_TRUE(renderer.CanEnactNeighborhoods());
  EXPECT_TRUE(renderer.CanComputeSize());
  EXPECT_EQ(renderer.GetPart(nullptr, map, SPoint(5, 5)), PartCode::kBackground);
  for (int part : {14, 20, 21, 22, 8, 101}) EXPECT_TRUE(renderer.PartIsOutsideBody(part)) << part;
  for (int part : {1, 2, 9, 17}) EXPECT_FALSE(renderer.PartIsOutsideBody(part)) << part;
}

TEST_F(RendererTest, AHoverTipIsADarkShadowedBoxWithTheTitle) {
  CNode& note = world.Make("hovered");
  note.Set("HoverExpression", "\"tip\"");
  LayoutInfo& record = Place(note, SRect(10, 10, 60, 40));
  EXPECT_TRUE(renderer.CanHover(&record));
  BodyRecorder dc;
  renderer.UseDC(&dc);
  renderer.Hover(&record, SRect(0, 0, 400, 300));
  // The recorder is local to this test and the renderer outlives it, so another context is put in
  // its place before the recorder goes away.
  renderer.SetDC(new QuickdrawDC);
  EXPECT_FALSE(dc.Only("Shadow 5 -5 10").empty());
  EXPECT_FALSE(record.hoverRect.IsEmpty());
  // The note's frame ends at 60, so the tip begins 5 pixels to its right.
  EXPECT_EQ(record.hoverRect.Left(), 65) << "right of the note";
  note.Set("HoverExpression", "");
  EXPECT_FALSE(renderer.CanHover(&record));
}

}  // namespace

namespace {

TEST_F(RendererTest, NotesAreResizedToTheirTitlesAsOneEditEach) {
  CNode& note = world.Make("A title long enough to need a wider note than two units");
  LayoutInfo& record = Place(note, SRect(36, 72, 108, 108));
  renderer.ExpandHorizontal(&record);
  // This has to stop the test when there is no edit, because the next line takes the front of the
  // list, which is undefined for an empty one.
  ASSERT_EQ(world.editing->edits.size(), 1u);
  const std::string& widened = world.editing->edits.front();
  EXPECT_EQ(widened.rfind("ResizeNode " + note.Name() + " to ", 0), 0u) << widened;
  // The frame of 72 by 36 pixels is 2 by 1 units. Widening must keep the height of 1 and the
  // corner at (36, 72), so only the width may differ in the recorded edit.
  EXPECT_NE(widened.find(" 1 from 36,72 to 36,72 at 36"), std::string::npos) << widened;
  EXPECT_GT(note.GetWidth(), 2);
  EXPECT_LE(note.GetWidth(), 14.5);

  // The reference to the first edit's text points into this list, so it must not be used after the
  // clear.
  world.editing->edits.clear();
  renderer.ExpandVertical(&record);
  ASSERT_EQ(world.editing->edits.size(), 1u);
  EXPECT_GE(note.GetHeight(), 0.5);

  // Not for notes inside a container, nor down for containers and agents.
  world.editing->edits.clear();
  CNode& box = world.Make("box");
  // Giving the box a child is what makes it a container, so this must come before the attempt to
  // expand the box downwards.
  LayoutInfo& inner = Place(world.Make("inner", &box), SRect(0, 0, 30, 20), true);
  renderer.ExpandHorizontal(&inner);
  renderer.ExpandVertical(&Place(box, SRect(0, 0, 200, 100)));
  renderer.ExpandVertical(&Place(world.MakeAgent("agent"), SRect(0, 0, 200, 100)));
  renderer.ExpandHorizontal(nullptr);
  EXPECT_TRUE(world.editing->edits.empty());
}

}  // namespace
