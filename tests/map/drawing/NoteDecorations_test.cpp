// The small pictures the base policy draws for a note: the document icon of
// lists and outlines, with its rules and lines of "text", and the plain title.
#include <gtest/gtest.h>

#include <string>

#include "map/drawing/MapDrawing.h"

namespace {

using map_test::MapDrawingTest;

class NoteDecorationsTest : public MapDrawingTest {
 protected:
  Canvas Icon(const Node& note) {
    Canvas canvas(16, 16);
    {
      QuartzDC dc(&canvas.image);
      painter.UseDC(&dc);
      painter.DrawIcon(&note, SRect(0, 0, 16, 16), false);
      painter.SetDC(new QuickdrawDC);
    }
    Keep(canvas, "icon " + note.Name());
    return canvas;
  }
  // Whether the row of the icon's page is ruled at its middle column.
  static bool Ruled(const Canvas& canvas, int y) { return canvas.At(8, y).lightness() < 100; }
};

TEST_F(NoteDecorationsTest, TheIconShowsOneLineOfTextPerFactorEightOfTheNotesLength) {
  struct Case {
    std::string text;
    bool first;
    bool second;
  };
  // The page runs from (4, 1) to (12, 15) when the note has text; its head rule
  // fills rows 1 and 2, and lines of text follow on rows 5, 7, ...
  for (const Case& c : {Case{std::string(7, 'x'), false, false}, Case{std::string(8, 'x'), true, false},
                        Case{std::string(64, 'x'), true, true}}) {
    CNode& note = world.Make("n" + std::to_string(c.text.size()));
    note.Set("Color", "#000080");
    note.SetText(c.text);
    Canvas canvas = Icon(note);
    EXPECT_TRUE(Ruled(canvas, 2)) << c.text.size() << " " << canvas.Describe(8, 2);
    EXPECT_EQ(Ruled(canvas, 5), c.first) << c.text.size() << " " << canvas.Describe(8, 5);
    EXPECT_EQ(Ruled(canvas, 7), c.second) << c.text.size() << " " << canvas.Describe(8, 7);
    EXPECT_FALSE(Ruled(canvas, 9)) << c.text.size();
  }
}

TEST_F(NoteDecorationsTest, AnAgentsRuleIsAtTheFootOfAShorterPage) {
  Agent& agent = world.MakeAgent("agent");
  agent.Set("Color", "#000080");
  Canvas canvas = Icon(agent);
  // Without text the page is (4, 4, 12, 12): its foot rules on rows 10 and 11.
  EXPECT_TRUE(Ruled(canvas, 10)) << canvas.Describe(8, 10);
  EXPECT_FALSE(Ruled(canvas, 5)) << canvas.Describe(8, 5);
  EXPECT_TRUE(canvas.IsWhite(8, 2));
  CNode& note = world.Make("plain");
  note.Set("Color", "#000080");
  Canvas page = Icon(note);
  EXPECT_TRUE(Ruled(page, 5)) << page.Describe(8, 5);
  EXPECT_FALSE(Ruled(page, 10)) << page.Describe(8, 10);
}

TEST_F(NoteDecorationsTest, APlainTitleIsInvertedWhenSelected) {
  CNode& note = Note("Title", SRect(0, 0, 100, 20));
  for (bool selected : {false, true}) {
    Canvas canvas(100, 20);
    {
      QuartzDC dc(&canvas.image);
      painter.UseDC(&dc);
      painter.DrawTitle(&Record(note), SRect(0, 0, 100, 20), selected);
      painter.SetDC(new QuickdrawDC);
    }
    // The band is the background colour, or the foreground when selected, and
    // the name is drawn in the other one.
    const int dark = canvas.DarkPixels(0, 0, 100, 20);
    EXPECT_EQ(canvas.At(98, 18).lightness() < 128, selected) << canvas.Describe(98, 18);
    EXPECT_GT(dark, 0) << selected;
    EXPECT_LT(dark, 100 * 20) << selected;
  }
}

}  // namespace
