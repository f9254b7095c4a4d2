/*
 * Resizes notes, adds a picture and obeys menu commands on the pane of a map window that the
 * fixture creates for the test document. A resize travels as scripted mouse steps through the
 * pane's handle tracking, and the tests then read the note's attributes in map units, before and
 * after Undo. Frames are in pixels, 36 to a unit, so the expected numbers rest on that starting
 * scale.
 */
#include "mapwindow/CMapPane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "framework/panes/SMouseDownEvent.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapWindowTest.h"
#include "model/content/Picture.h"
#include "support/ScriptedMouse.h"
#include "views/map/SEvent.h"

namespace {

class CMapPaneTest : public MapWindowTest {
 protected:
  CMapPaneTest() {
    // Time moves by one tick at each look at the mouse, so a tracking loop that polls the mouse
    // also sees the clock advance.
    mouse.OnLook([this] { clock_.AdvanceTicks(1); });
    window = dynamic_cast<TovraMapView*>(TovraMapView::CreateMap(model, desk, document));
    // Either cast may give null, and a fatal assertion cannot be used in a constructor, so the
    // tests assert the pane first.
    pane = window != nullptr ? dynamic_cast<CMapPane*>(window->Pane()) : nullptr;
  }

  LayoutInfo* Record(const Node* note) const { return pane->FindInfoFor(note); }
  SPoint PortOf(SPoint local) const {
    // The conversion writes into its argument; the point was passed by value, so the caller's
    // stays local.
    static_cast<const LView*>(pane)->LocalToPortPoint(local);
    return local;
  }
  SEvent Event(SPoint at) const {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.whereLocal = at;
    event.wherePort = PortOf(at);
    event.clickCount = 1;
    return SEvent(event);
  }
  // Drags the note's handle from its place to the local point and lets go.
  void Resize(Node* note, int handle, SPoint from, SPoint to) {
    // The press itself comes from Event; the script holds what follows it: the button still down
    // at the target, then up at the same point.
    mouse.Script({{PortOf(to), true}, {PortOf(to), false}});
    pane->ClickOnResizeHandle(Event(from), Record(note), handle);
  }
  bool CanUndo() { return StatusOf(document, cmd_Undo).enabled; }

  ScriptedMouseScope mouseScope;
  // Bound to mouseScope's mouse, so it must stay declared after mouseScope.
  ScriptedMouse& mouse = mouseScope.Mouse();
  TovraMapView* window = nullptr;
  CMapPane* pane = nullptr;
};

// Snapping goes by the pane's own coordinates, not by the distance dragged: 250 becomes 252 (28 *
// 9) and 190 becomes 189 (21 * 9). An edge that would come too close to its opposite keeps its old
// place instead of stopping at the limit, and the two axes are judged apart: handle 7 at (197,
// 170) refuses 198 for the left edge yet takes 171 for the bottom.
TEST_F(CMapPaneTest, HandlesSnapTheMouseToQuarterUnitsAndKeepAMinimumSize) {
  ASSERT_NE(pane, nullptr);
  ASSERT_DOUBLE_EQ(pane->GetScale(), 36);
  struct Case {
    int handle;
    SPoint mouse;
    SRect frame;
  };
  // From (100, 100, 200, 150); the grid is 9 pixels.
  const Case cases[] = {
      {5, {250, 190}, {100, 100, 252, 189}},  // both far edges, snapped
      {4, {103, 190}, {100, 100, 200, 150}},  // the right edge stays 2 pixels clear of the left
      {6, {250, 160}, {100, 100, 200, 162}},
      {2, {250, 90}, {100, 90, 200, 150}},
      {8, {190, 120}, {189, 100, 200, 150}},  // the left edge keeps 8 pixels
      {8, {197, 120}, {100, 100, 200, 150}},
      {7, {197, 170}, {100, 100, 200, 171}},
      {1, {196, 120}, {100, 117, 200, 150}},  // the top-left keeps only 2 pixels
      {1, {190, 90}, {189, 90, 200, 150}},
      {3, {300, 149}, {100, 100, 297, 150}},
  };
  for (const Case& c : cases) {
    // AdjustResizeFrame changes the frame in place, so each case starts from a new one.
    SRect frame(100, 100, 200, 150);
    pane->AdjustResizeFrame(frame, c.handle, c.mouse);
    EXPECT_EQ(frame, c.frame) << "handle " << c.handle << " at " << c.mouse.h << "," << c.mouse.v;
  }
}

TEST_F(CMapPaneTest, AResizeIsOneUndoableStepThatKeepsThePlaceOfAnUnmovedCorner) {
  ASSERT_NE(pane, nullptr);
  market->SetDouble("Xpos", 10);
  market->SetDouble("Ypos", 20);
  // The record's frame must follow the new position before the handle's point is read from it.
  pane->Layout(false);
  const SRect frame = Record(market)->frame;
  // 40 and 20 pixels are about 1.11 and 0.56 units, which the quarter-unit grid brings to 1 and
  // 0.5: 4 by 2 becomes 5 by 2.5.
  Resize(market, 5, frame.BotRight(), frame.BotRight() + SPoint(40, 20));
  EXPECT_DOUBLE_EQ(market->GetDouble("Width"), 5);
  EXPECT_DOUBLE_EQ(market->GetDouble("Height"), 2.5);
  EXPECT_DOUBLE_EQ(market->GetDouble("Xpos"), 10);
  EXPECT_DOUBLE_EQ(market->GetDouble("Ypos"), 20);
  EXPECT_TRUE(Undo());
  EXPECT_DOUBLE_EQ(market->GetDouble("Width"), 4);
  EXPECT_DOUBLE_EQ(market->GetDouble("Height"), 2);
  EXPECT_DOUBLE_EQ(market->GetDouble("Xpos"), 10);
  EXPECT_DOUBLE_EQ(market->GetDouble("Ypos"), 20);
}

TEST_F(CMapPaneTest, TheTopLeftHandleMovesTheNoteAndUndoPutsItBack) {
  ASSERT_NE(pane, nullptr);
  const SRect frame = Record(plans)->frame;
  // One unit left and half a unit up: the size grows by as much as the corner moves, and a single
  // Undo must restore both.
  Resize(plans, 1, frame.TopLeft(), frame.TopLeft() - SPoint(36, 18));
  EXPECT_DOUBLE_EQ(plans->GetDouble("Width"), 5);
  EXPECT_DOUBLE_EQ(plans->GetDouble("Height"), 2.5);
  // The corner is the snapped frame's, less the frame's inset of 2 pixels.
  EXPECT_NEAR(plans->GetDouble("Xpos"), 1, 0.1);
  // Two pixels are about 0.056 units, within the tolerance of 0.1.
  EXPECT_NEAR(plans->GetDouble("Ypos"), 1.5, 0.1);
  EXPECT_TRUE(Undo());
  EXPECT_DOUBLE_EQ(plans->GetDouble("Xpos"), 2);
  EXPECT_DOUBLE_EQ(plans->GetDouble("Ypos"), 2);
  EXPECT_DOUBLE_EQ(plans->GetDouble("Width"), 4);
}

TEST_F(CMapPaneTest, AResizeEndingAtItsStartingSizePostsNothing) {
  ASSERT_NE(pane, nullptr);
  const SRect frame = Record(stock)->frame;
  // Both offsets are less than half of the 9-pixel grid, so the corner snaps back to the old size.
  // The check on Undo also needs a fixture that leaves nothing to undo.
  Resize(stock, 5, frame.BotRight(), frame.BotRight() + SPoint(2, 1));
  EXPECT_DOUBLE_EQ(stock->GetDouble("Width"), 4);
  EXPECT_DOUBLE_EQ(stock->GetDouble("Height"), 2);
  EXPECT_FALSE(CanUndo());
}

TEST_F(CMapPaneTest, APictureBecomesAnAdornmentSizedToItAtThePanesScale) {
  ASSERT_NE(pane, nullptr);
  QImage image(100, 50, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Picture is built from encoded bytes, so the image is first written as PNG into memory.
  image.save(&buffer, "PNG");
  const Picture picture(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  const SPoint where = pane->GetOffset() + SPoint(20 * 36, 14 * 36);
  Node* adornment = pane->CreatePictureAdornment(where, picture);
  ASSERT_NE(adornment, nullptr);
  EXPECT_TRUE(adornment->IsAdornment());
  EXPECT_EQ(adornment, desk->YoungestSon());
  // 100 / 36 is about 2.78 and 50 / 36 about 1.39; both sides come out at the next whole unit up,
  // 3 and 2.
  EXPECT_DOUBLE_EQ(adornment->GetDouble("Width"), 3);
  EXPECT_DOUBLE_EQ(adornment->GetDouble("Height"), 2);
  EXPECT_EQ(adornment->GetString("Color"), "transparent");
}

TEST_F(CMapPaneTest, TheContextMenusNoteCommandAsksTheDocumentForANoteWhereTheMenuOpened) {
  ASSERT_NE(pane, nullptr);
  const SPoint where = pane->GetOffset() + SPoint(20 * 36, 14 * 36);
  EXPECT_TRUE(pane->ObeyMenuCommand(1210, where));
  ASSERT_EQ(creationDialogs->shown.size(), 1u);
  EXPECT_EQ(creationDialogs->shown.front().substr(0, 5), "note ");
  // Command 0 counts as obeyed and 4242 does not, but neither may open a dialog: the count below
  // stays at the one from 1210.
  EXPECT_TRUE(pane->ObeyMenuCommand(0, where));
  EXPECT_FALSE(pane->ObeyMenuCommand(4242, where));
  EXPECT_EQ(creationDialogs->shown.size(), 1u);
}

}  // namespace
