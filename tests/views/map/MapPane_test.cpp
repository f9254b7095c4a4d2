// The map pane over a small document in an offscreen window: its layout and
// drawing passes, zoom, scrolling and remembered places, the wheel, selection
// with its invalidations and highlight, hover, the neighbourhood, expansion and
// display order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "map/MapScale.h"
#include "map/LinkInfo.h"
#include "map/LinkPolicy.h"
#include "map/DrawingPolicy.h"
#include "map/ColumnLayout.h"
#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "support/FakeClock.h"
#include "framework/panes/SMouseDownEvent.h"
#include "support/ScopedInstall.h"
#include "views/FontPanelStyle.h"
#include "views/map/MapPaneTest.h"
#include "views/map/SEvent.h"

namespace map_pane_test {
namespace {

// The rectangle is taken by value, so the caller's record keeps its frame while the expected
// invalidation is worked out from the grown copy.
SRect Inflated(SRect rect, int by) {
  rect.Inflate(by, by);
  return rect;
}

// Dark pixels in a band around the rectangle, where selection handles lie.
int DarkPixelsAround(const QImage& image, const SRect& rect) {
  // Counts pixels from 6 outside each edge to 6 inside it. Those deeper in, or beyond the image,
  // are skipped, so a note partly off the window can still be counted. A rectangle 12 pixels or
  // less across in either direction has no inside and is counted whole.
  int dark = 0;
  for (int y = rect.Top() - 6; y < rect.Bottom() + 6; ++y) {
    for (int x = rect.Left() - 6; x < rect.Right() + 6; ++x) {
      const bool inside = x >= rect.Left() + 6 && x < rect.Right() - 6 && y >= rect.Top() + 6 &&
                          y < rect.Bottom() - 6;
      if (inside || !image.rect().contains(x, y)) continue;
      const QColor color = image.pixelColor(x, y);
      // Adding the bool counts 1 when all three channels are below 60, so a strongly coloured
      // pixel is not taken for a handle.
      dark += color.red() < 60 && color.green() < 60 && color.blue() < 60;
    }
  }
  return dark;
}

TEST_F(MapPaneTest, LaysTheDocumentOutAndPaintsItsNotesInTheWindow) {
  const double scale = pane->GetScale();
  ASSERT_DOUBLE_EQ(scale, 36);
  const SRect frame = Record(alpha).frame;
  // Frames keep 2 pixels of their map area for the border.
  EXPECT_EQ(frame.Width(), 3 * 36 - 4);
  EXPECT_EQ(frame.Height(), 54 - 4);
  // Map units start at the shift the margins need.
  EXPECT_EQ(frame.Left() - pane->GetOffset().h, 36 + 2);
  EXPECT_EQ(Record(gamma).frame.Top() - pane->GetOffset().v, 30 * 36 + 2);
  const SRect image = pane->ImageBounds();
  for (const Node* note : {alpha, beta, gamma, area}) {
    EXPECT_TRUE(image.Contains(Record(note).frame)) << note->DisplayName();
  }
  EXPECT_EQ(pane->GetImageSize().width, image.Width());
  EXPECT_EQ(pane->GetLinks().size(), 1u);

  const QImage shown = Render();
  // Record frames are in image coordinates, so Pixel must turn the point into a window pixel
  // before the rendering is read. The sample lies near the bottom left corner, 8 pixels clear of
  // the edges.
  const SPoint alphaPixel = Pixel(SPoint(frame.Left() + 8, frame.Bottom() - 8));
  const QColor alphaColor = shown.pixelColor(alphaPixel.h, alphaPixel.v);
  // Channels are compared with each other, not with an exact colour, so slight shading of the
  // note's body does not fail the test.
  EXPECT_GT(alphaColor.red(), alphaColor.blue() + 80) << alphaColor.name().toStdString();
  const SRect betaFrame = Record(beta).frame;
  const SPoint betaPixel = Pixel(SPoint(betaFrame.Left() + 8, betaFrame.Bottom() - 8));
  const QColor betaColor = shown.pixelColor(betaPixel.h, betaPixel.v);
  EXPECT_GT(betaColor.green(), betaColor.red() + 60) << betaColor.name().toStdString();
}

TEST_F(MapPaneTest, ZoomsThroughEverySettingAndSizesTheNotesByTheScale) {
  // The scale for settings 1 to 9, in pixels per map unit. The steps are uneven, and the middle
  // setting, 5, is the 36 that the other tests reckon with.
  const double expected[] = {8.683, 13.589, 19.943, 27.466, 36, 45.436, 55.695, 66.716, 78.449};
  for (int setting = 1; setting <= 9; ++setting) {
    pane->SetScale(setting, true);
    const double scale = expected[setting - 1];
    EXPECT_EQ(pane->GetScaleSetting(), setting);
    EXPECT_NEAR(pane->GetScale(), scale, 0.001) << setting;
    // The tolerance of 1 takes up rounding to whole pixels: at setting 1 the width is 3 * 8.683 -
    // 4 = 22.05, which no integer frame can match exactly.
    EXPECT_NEAR(Record(alpha).frame.Width(), 3 * scale - 4, 1) << setting;
    EXPECT_NEAR(Record(gamma).frame.Top() - pane->GetOffset().v, 30 * scale + 2, 1) << setting;
    EXPECT_TRUE(pane->ImageBounds().Contains(Record(gamma).frame)) << setting;
  }
  // The loop ends at setting 9, so the previous scale is that of setting 8, which sits at index 7.
  EXPECT_NEAR(pane->PreviousScale(), expected[7], 0.001);
}

TEST_F(MapPaneTest, ZoomingToTheSettingInForceChangesNothing) {
  const SPoint scroll = pane->GetScrollPosition();
  const SRect frame = Record(alpha).frame;
  const SRect image = pane->ImageBounds();
  // Outstanding paint events are delivered before the zoom, so they cannot arrive during it and be
  // mistaken for its effects.
  pane->Refresh();
  QApplication::processEvents();
  pane->SetScale(5, true);
  EXPECT_EQ(pane->GetScrollPosition(), scroll);
  EXPECT_EQ(Record(alpha).frame, frame);
  EXPECT_EQ(pane->ImageBounds(), image);
  EXPECT_TRUE(log.empty());
}

TEST_F(MapPaneTest, ANewLayoutPolicyStartsAtTheDefaultSettingWhenTheSettingIsOutOfRange) {
  // Handing the pane the policy it already has must leave that same pointer in place. Setting 12
  // is then outside the range 1 to 9, and installing a different policy brings it back to 5.
  LayoutPolicy* installed = pane->GetLayoutPolicy();
  pane->SetLayoutPolicy(installed);
  EXPECT_EQ(pane->GetLayoutPolicy(), installed);
  pane->SetScale(12, false);
  pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
  EXPECT_EQ(pane->GetScaleSetting(), 5);
  EXPECT_DOUBLE_EQ(pane->GetScale(), 36);
  // The notes must have records under the new policy too, since lookups by note depend on them.
  EXPECT_NE(pane->FindInfoFor(alpha), nullptr);
}

TEST_F(MapPaneTest, AUserScrollRemembersThePlaceItLeavesAndGoingBackRecordsNothing) {
  const SPoint before = pane->GetScrollPosition();
  EXPECT_TRUE(pane->ScrollPinnedImageBy(50, 40, true));
  EXPECT_EQ(pane->GetScrollPosition(), before + SPoint(50, 40));
  EXPECT_EQ(log, std::vector<std::string>{"scrolling"});
  // The place left behind is the image point that was at the pane's centre, counted from where map
  // units start. Dividing by 36 turns it into map units, so the stored place does not depend on
  // the zoom.
  const SPoint place = before - pane->GetOffset() + pane->GetOrigin();
  EXPECT_DOUBLE_EQ(root->GetDouble("MapScrollX"), place.h / 36.0);
  EXPECT_DOUBLE_EQ(root->GetDouble("MapScrollY"), place.v / 36.0);

  // Going back is itself a scroll. If it recorded the place it left, the stored place would be
  // overwritten and the next return would lead somewhere else. The flag that holds recording off
  // must also be down again afterwards.
  pane->ScrollToRememberedPlace();
  EXPECT_EQ(pane->GetScrollPosition(), before);
  EXPECT_DOUBLE_EQ(root->GetDouble("MapScrollX"), place.h / 36.0);
  EXPECT_FALSE(pane->DontRecordScroll());

  // With recording held off, even a user scroll leaves the stored place alone.
  pane->DontRecordScroll(true);
  pane->ScrollPinnedImageBy(0, 100, true);
  EXPECT_DOUBLE_EQ(root->GetDouble("MapScrollY"), place.v / 36.0);
}

TEST_F(MapPaneTest, ARememberedPlaceComesBackToThePaneCentre) {
  struct Case {
    double x, y;
  };
  // The first place gives the point 5 * 36 = 180, 4 * 36 = 144 before the offset and origin are
  // applied. The second lies at the start of the map, where centring can ask for a negative
  // scroll, and the third has a fraction: 8.5 * 36 = 306.
  for (const Case& place : {Case{5, 4}, Case{0, 0}, Case{8.5, 20}}) {
    root->SetDouble("MapScrollX", place.x);
    root->SetDouble("MapScrollY", place.y);
    pane->ScrollToRememberedPlace();
    // This undoes the sum by which a scroll records its place: add the offset to reach image
    // coordinates, then take away the origin to put the point at the pane's centre.
    const SPoint wanted = SPoint(long(place.x * 36), long(place.y * 36)) + pane->GetOffset() -
                          pane->GetOrigin();
    // The scroll stops at the image's top left.
    EXPECT_EQ(pane->GetScrollPosition(), SPoint(std::max(0, wanted.h), std::max(0, wanted.v)))
        << place.x << "," << place.y;
  }
}

TEST_F(MapPaneTest, ScrollingToANoteCentresItOnlyWhenItIsNotWhollyVisible) {
  // Both values of the preference are tried, because the rule for when to scroll, and where to,
  // must hold whether or not the move is animated.
  for (bool enacted : {false, true}) {
    Preferences().mapEnacted = enacted;
    pane->ScrollTopLeftTo(SPoint(0, 0));
    // Centring the pane on alpha first makes it wholly visible. The scroll to alpha must then
    // report success without moving anything.
    pane->ScrollTo(SPoint(Record(alpha).frame.Center()));
    const SPoint atAlpha = pane->GetScrollPosition();
    EXPECT_TRUE(pane->ScrollTo(alpha, enacted));
    EXPECT_EQ(pane->GetScrollPosition(), atAlpha);

    EXPECT_TRUE(pane->ScrollTo(gamma, enacted));
    // The note's centre less the scroll position is where it appears in the pane, and the origin
    // is the pane's centre. A pixel of difference is allowed for rounding.
    const SPoint centre = Record(gamma).frame.Center() - pane->GetScrollPosition();
    EXPECT_NEAR(centre.h, pane->GetOrigin().h, 1) << enacted;
    EXPECT_NEAR(centre.v, pane->GetOrigin().v, 1) << enacted;
    EXPECT_TRUE(pane->NodeIsVisible(&Record(gamma)));

    // A child of gamma is not laid out on this level, so there is no frame to scroll to and the
    // call returns false.
    Node* hidden = model->MakeNode("Inside", gamma, nullptr, 0, 0);
    EXPECT_FALSE(pane->ScrollTo(hidden, enacted));
  }
}

TEST_F(MapPaneTest, TheWheelScrollsByPixelsOrNotchesAndZoomsWithCtrl) {
  // A notch is worth 16 pixels for each line in the platform's wheel setting: 48 pixels with three
  // lines.
  const int notch = QApplication::wheelScrollLines() * 16;
  struct Case {
    QPoint pixels, angle;
    Qt::KeyboardModifiers modifiers;
    SPoint moved;
    int setting;
  };
  // A turn with a pixel delta moves by exactly that much, against its sign. Without one, 120 units
  // of angle make a notch. Shift turns a vertical notch sideways, and Ctrl makes each notch one
  // zoom setting, so -240 goes from 5 to 3.
  const Case cases[] = {
      {QPoint(0, -30), QPoint(0, -30), Qt::NoModifier, SPoint(0, 30), 5},
      {QPoint(-12, 0), QPoint(-12, 0), Qt::NoModifier, SPoint(12, 0), 5},
      {QPoint(), QPoint(0, -120), Qt::NoModifier, SPoint(0, notch), 5},
      {QPoint(), QPoint(0, -120), Qt::ShiftModifier, SPoint(notch, 0), 5},
      {QPoint(), QPoint(0, 120), Qt::ControlModifier, SPoint(), 6},
      {QPoint(), QPoint(0, -240), Qt::ControlModifier, SPoint(), 3},
  };
  for (const Case& turn : cases) {
    pane->SetScale(5, false);
    // Starting away from the top left corner leaves room to scroll either way, so the stop at the
    // image's edge does not cut a move short.
    pane->ScrollTopLeftTo(SPoint(200, 200));
    const SPoint before = pane->GetScrollPosition();
    QWheelEvent event(QPointF(50, 50), QPointF(150, 150), turn.pixels, turn.angle, Qt::NoButton,
                      turn.modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pane->GetWidget(), &event);
    EXPECT_EQ(pane->GetScaleSetting(), turn.setting);
    // Scrolling is compared just for turns that leave the zoom alone, because a zoom may shift the
    // scroll position as well.
    if (turn.setting == 5) {
      EXPECT_EQ(pane->GetScrollPosition() - before, turn.moved);
    }
  }
  // Half notches add up.
  pane->SetScale(5, false);
  // Each event carries 60 units, half a notch. The remainder has to survive from one event to the
  // next: 60 + 60 = 120 gives one step, from 5 to 6.
  for (int i = 0; i < 2; ++i) {
    QWheelEvent half(QPointF(50, 50), QPointF(150, 150), QPoint(), QPoint(0, 60), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pane->GetWidget(), &half);
  }
  EXPECT_EQ(pane->GetScaleSetting(), 6);
}

TEST_F(MapPaneTest, SelectingInvalidatesTheNotesWhoseLookChanges) {
  pane->Select(alpha, false, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{alpha});
  // Invalidated rectangles are in port coordinates, while frames are in the image's. The 4 extra
  // pixels take in what is drawn outside the frame of a selected note.
  EXPECT_EQ(invalidated, std::vector<SRect>{Port(Inflated(Record(alpha).frame, 4))});

  invalidated.clear();
  // Selecting the note that is already the sole selection changes no look, so nothing may be
  // invalidated.
  pane->Select(alpha, false, false);
  EXPECT_TRUE(invalidated.empty());

  // The last argument adds to the selection. Alpha stays selected but is invalidated again along
  // with beta, and the list also fixes their order.
  pane->Select(beta, false, true);
  EXPECT_EQ(Selected(), (std::vector<Node*>{alpha, beta}));
  EXPECT_EQ(invalidated, (std::vector<SRect>{Port(Inflated(Record(alpha).frame, 4)),
                                             Port(Inflated(Record(beta).frame, 4))}));

  // Selecting null empties the selection, and the flag on the note itself must follow the pane's
  // count.
  pane->Select(nullptr, false, false);
  EXPECT_EQ(pane->SelectionCount(), 0u);
  EXPECT_FALSE(alpha->IsSelected());
}

TEST_F(MapPaneTest, AClickOnANoteSelectsTogglesOrKeepsTheSelection) {
  LayoutInfo* alphaInfo = pane->FindInfoFor(alpha);
  LayoutInfo* betaInfo = pane->FindInfoFor(beta);
  LayoutInfo* areaInfo = pane->FindInfoFor(area);
  // The first record is where the gesture ended and the second where it began; for a plain click
  // they are the same. The third argument toggles, so clicking beta twice with it adds beta and
  // then takes it away.
  pane->DoSelect(alphaInfo, alphaInfo, false, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{alpha});
  pane->DoSelect(betaInfo, betaInfo, true, false);
  EXPECT_EQ(pane->SelectionCount(), 2u);
  pane->DoSelect(betaInfo, betaInfo, true, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{alpha});
  // A gesture that started on an adornment selects the note it ended on.
  pane->DoSelect(betaInfo, areaInfo, false, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{beta});
  // A gesture that began on an ordinary note selects that note, wherever it ended: here it began
  // on alpha and ended on beta.
  pane->DoSelect(betaInfo, alphaInfo, false, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{alpha});
}

TEST_F(MapPaneTest, CanSelectOnlyNotesShownAtTheViewedLevelUnlessLayoutIsOff) {
  // The new note is a child of gamma, one level below the one on view, so the layout pass gives it
  // no place. With layout disabled in the model, that is no longer a reason to refuse it.
  Node* inside = model->MakeNode("Inside", gamma, nullptr, 0, 0);
  pane->Layout(false);
  EXPECT_TRUE(pane->CanSelect(alpha));
  EXPECT_FALSE(pane->CanSelect(nullptr));
  EXPECT_FALSE(pane->CanSelect(inside));
  model->LayoutIsEnabled(false);
  EXPECT_TRUE(pane->CanSelect(inside));
  model->LayoutIsEnabled(true);
}

TEST_F(MapPaneTest, TheSelectedNoteShowsItsHandles) {
  const SRect frame = Record(beta).frame;
  const SRect shown(Pixel(frame.TopLeft()), Pixel(frame.BotRight()));
  // The band may hold dark pixels before any handles are drawn, such as parts of the name.
  // Counting first makes the test measure what the selection adds, with a margin of 8.
  const int before = DarkPixelsAround(Render(), shown);
  pane->Select(beta, false, false);
  const int after = DarkPixelsAround(Render(), shown);
  EXPECT_GT(after, before + 8) << before << " " << after;
}

TEST_F(MapPaneTest, RedrawingANoteInvalidatesItsFrameWithRoomForBorders) {
  // The adornment invalidates its bare frame, while ordinary notes take 4 pixels more on each
  // side. The three calls must appear in the list in the order they were made.
  pane->RedrawNow(area);
  pane->RedrawNow(alpha);
  pane->Redraw(beta);
  EXPECT_EQ(invalidated, (std::vector<SRect>{Port(Record(area).frame),
                                             Port(Inflated(Record(alpha).frame, 4)),
                                             Port(Inflated(Record(beta).frame, 4))}));
  invalidated.clear();
  // A note that has no record has no frame, so redrawing it must do nothing.
  pane->RedrawNow(model->MakeNode("Unplaced", gamma, nullptr, 0, 0));
  EXPECT_TRUE(invalidated.empty());
}

TEST_F(MapPaneTest, AHoverShowsAfterMoreThan39TicksAndNeverOnAnAdornment) {
  // This local clock hides the fixture's own and starts at zero, so the ticks below are counted
  // from the moment the hover begins.
  FakeClockScope clock(STime(0));
  beta->Set("HoverExpression", "$Name");
  LayoutInfo* betaInfo = pane->FindInfoFor(beta);
  // Alpha has no hover expression, so there is nothing to show and no wait begins.
  pane->SetHover(pane->FindInfoFor(alpha));
  EXPECT_FALSE(pane->GetHoverState().IsWaiting());
  pane->SetHover(betaInfo);
  EXPECT_TRUE(pane->GetHoverState().IsWaiting());
  // After 39 ticks the pass leaves the hover waiting, and the fortieth shows it. The state moves
  // on in SpendTime, so advancing the clock alone is not enough.
  clock.Clock().AdvanceTicks(39);
  pane->SpendTime(EventRecord());
  EXPECT_TRUE(pane->GetHoverState().IsWaiting());
  clock.Clock().AdvanceTicks(1);
  pane->SpendTime(EventRecord());
  EXPECT_FALSE(pane->GetHoverState().IsWaiting());
  EXPECT_EQ(pane->GetHover(), betaInfo);
  EXPECT_DOUBLE_EQ(pane->GetHoverOpacity(), 1.0);

  // Moving onto the adornment drops the hover that was showing at once, with no further pass
  // needed.
  pane->SetHover(pane->FindInfoFor(area));
  EXPECT_EQ(pane->GetHover(), nullptr);
  EXPECT_FALSE(pane->GetHoverState().IsWaiting());
}

TEST_F(MapPaneTest, ALayoutPassKeepsTheHoverOfASurvivingNoteAndDropsAVanishedOne) {
  FakeClockScope clock(STime(0));
  for (Node* note : {beta, gamma}) note->Set("HoverExpression", "$Name");
  pane->SetHover(pane->FindInfoFor(beta));
  clock.Clock().AdvanceTicks(40);
  pane->SpendTime(EventRecord());
  pane->Layout(false);
  // A layout makes the records anew, so the hover must point at beta's new record. Looking it up
  // again avoids comparing with a stale pointer, and the check after it rules out two nulls
  // passing as equal.
  EXPECT_EQ(pane->GetHover(), pane->FindInfoFor(beta));
  ASSERT_NE(pane->GetHover(), nullptr);

  pane->SetHover(pane->FindInfoFor(gamma));
  clock.Clock().AdvanceTicks(40);
  pane->SpendTime(EventRecord());
  // The hover must really be on gamma before the note goes, or finding it null afterwards would
  // prove nothing.
  ASSERT_EQ(pane->GetHover(), pane->FindInfoFor(gamma));
  // The note leaves both the model and the tree before the layout, so the pass finds no trace of
  // it and must not keep a hover on its old record.
  model->RemoveNode(gamma);
  gamma->Unhook();
  pane->Layout(false);
  EXPECT_EQ(pane->GetHover(), nullptr);
  EXPECT_EQ(pane->FindInfoFor(gamma), nullptr);
  // The note goes back under the root and into the model, so the document is whole again before
  // the fixture is torn down.
  root->AddSon(gamma);
  model->AddNode(gamma);
}

TEST_F(MapPaneTest, TheNeighbourhoodOfTheSelectionStaysWhileTheRestFades) {
  // The map's one link joins alpha and beta, so selecting alpha keeps both at full strength, while
  // gamma, which has no link, fades to 0.25.
  pane->Select(alpha, false, false);
  pane->UpdateNeighborhood(true);
  EXPECT_TRUE(Record(alpha).inNeighborhood);
  EXPECT_TRUE(Record(beta).inNeighborhood);
  EXPECT_FALSE(Record(gamma).inNeighborhood);
  ASSERT_EQ(pane->GetLinks().size(), 1u);
  EXPECT_TRUE(pane->GetLinks().front()->Neighborhood());
  EXPECT_DOUBLE_EQ(pane->NeighborhoodOpacity(), 0.25);

  // Emptying the selection restores the notes by itself; no separate update is asked for here.
  pane->Select(nullptr, false, false);
  for (const Node* note : {alpha, beta, gamma}) EXPECT_TRUE(Record(note).inNeighborhood);
  EXPECT_DOUBLE_EQ(pane->NeighborhoodOpacity(), 1.0);

  // A note without links has no neighbourhood: nothing fades.
  pane->Select(gamma, false, false);
  pane->UpdateNeighborhood(true);
  for (const Node* note : {alpha, beta, gamma}) EXPECT_TRUE(Record(note).inNeighborhood);
  EXPECT_DOUBLE_EQ(pane->NeighborhoodOpacity(), 1.0);

  // Faded, emptied, laid out again: the records and links made anew are as
  // an empty neighbourhood leaves them.
  pane->Select(alpha, false, false);
  pane->UpdateNeighborhood(true);
  pane->Select(nullptr, false, false);
  pane->Layout(false);
  pane->UpdateNeighborhood(false);
  for (const Node* note : {alpha, beta, gamma}) EXPECT_TRUE(Record(note).inNeighborhood);
  ASSERT_EQ(pane->GetLinks().size(), 1u);
  // Notes and links rest differently. With no neighbourhood each note counts as inside, so that
  // none fades, but the link's flag is off.
  EXPECT_FALSE(pane->GetLinks().front()->Neighborhood());
  pane->Select(alpha, false, false);
  pane->UpdateNeighborhood(true);
  EXPECT_FALSE(Record(gamma).inNeighborhood) << "a neighbourhood again fades the rest";
}

// An idle map does not read every link's state on every pass: while none is
// animated it looks again a quarter of a second later, and an animated link
// then moves on every pass.
TEST_F(MapPaneTest, AnIdleMapLooksForAnimatedLinksAQuarterSecondApart) {
  ASSERT_EQ(pane->GetLinks().size(), 1u);
  const Link* link = pane->GetLinks().front()->link;
  // A pass well after any earlier one finds no animated link and so starts the wait that the next
  // steps measure.
  clock.Clock().AdvanceTicks(100);
  pane->SpendTime(EventRecord());
  // The animation is switched on just after the map has looked, the worst moment: one tick later
  // the state must still be 1, as the pass has not read it.
  link->AnimationState(1);
  clock.Clock().AdvanceTicks(1);
  pane->SpendTime(EventRecord());
  EXPECT_EQ(link->AnimationState(), 1);
  // 1 + 14 ticks make 15, a quarter of a second at 60 ticks a second. This pass finds the link and
  // moves it on by 3, from 1 to 4; the next tick takes it to 7 without another wait.
  clock.Clock().AdvanceTicks(14);
  pane->SpendTime(EventRecord());
  EXPECT_EQ(link->AnimationState(), 4);
  clock.Clock().AdvanceTicks(1);
  pane->SpendTime(EventRecord());
  EXPECT_EQ(link->AnimationState(), 7);
}

TEST_F(MapPaneTest, WithoutEnactmentsTheNeighbourhoodIsLeftAlone) {
  Preferences().mapEnacted = false;
  // The opacity is read beforehand and compared with itself later, so the test does not depend on
  // what value the pane starts with.
  const double opacity = pane->NeighborhoodOpacity();
  pane->Select(alpha, false, false);
  pane->UpdateNeighborhood(true);
  for (const Node* note : {alpha, beta, gamma}) EXPECT_TRUE(Record(note).inNeighborhood);
  EXPECT_DOUBLE_EQ(pane->NeighborhoodOpacity(), opacity);
}

// Taking the margins away narrows the image. Asking for it a second time must not shrink it again,
// and letting the margins back must restore the very bounds it had.
TEST_F(MapPaneTest, InhibitedMarginsLayOutOnceAndShrinkTheImage) {
  const SRect withMargins = pane->ImageBounds();
  pane->InhibitMargins(true);
  EXPECT_EQ(pane->GetMargin(), 0);
  const SRect without = pane->ImageBounds();
  EXPECT_LT(without.Width(), withMargins.Width());
  pane->InhibitMargins(true);
  EXPECT_EQ(pane->ImageBounds(), without);
  pane->InhibitMargins(false);
  EXPECT_EQ(pane->ImageBounds(), withMargins);
}

TEST_F(MapPaneTest, ADocumentsMapScrolledZoomedAndSelectedInAnOffscreenWindow) {
  pane->SetScale(7, true);
  ASSERT_TRUE(pane->ScrollTo(gamma, false));
  pane->Select(gamma, false, false);
  const QImage shown = Render();
  const SRect frame = Record(gamma).frame;
  // At setting 7 the width is 3 * 55.695 - 4 = 163.085, so a whole-pixel frame needs the
  // tolerance.
  EXPECT_NEAR(frame.Width(), 3 * 55.695 - 4, 1);
  const SPoint inside = Pixel(SPoint(frame.Left() + 10, frame.Bottom() - 10));
  const QColor color = shown.pixelColor(inside.h, inside.v);
  EXPECT_GT(color.blue(), color.red() + 60) << color.name().toStdString();
  const SRect onScreen(Pixel(frame.TopLeft()), Pixel(frame.BotRight()));
  EXPECT_GT(DarkPixelsAround(shown, onScreen), 8);
  // Gamma lies 30 units down the map, over 1600 pixels at this scale, so centring it takes alpha
  // out of view.
  EXPECT_FALSE(pane->NodeIsVisible(&Record(alpha)));
}

TEST_F(MapPaneTest, AnimatedZoomAndScrollEndWhereInstantOnesDo) {
  struct End {
    SPoint scroll;
    SRect alpha;
    bool operator==(const End&) const = default;
  };
  // Both runs start from the same zoom and scroll and make the same calls, so the preference is
  // the one thing that differs. The state is taken after the zoom and again after the scroll.
  auto run = [this](bool enacted) {
    Preferences().mapEnacted = enacted;
    pane->SetScale(5, false);
    pane->ScrollTopLeftTo(SPoint(100, 60));
    pane->SetScale(7, true);
    End zoomed{pane->GetScrollPosition(), Record(alpha).frame};
    pane->ScrollTo(gamma, true);
    return std::pair{zoomed, End{pane->GetScrollPosition(), Record(alpha).frame}};
  };
  const auto animated = run(true);
  const auto instant = run(false);
  EXPECT_EQ(animated.first, instant.first);
  EXPECT_EQ(animated.second, instant.second);
  // Without this check the comparison would also pass if the scroll did nothing in either run.
  EXPECT_NE(animated.first.scroll, animated.second.scroll);
}

TEST_F(MapPaneTest, TypingChoosesTheViewedNotesChildWhoseNameFitsBest) {
  // Letter case does not matter, and the letters need not start the name or stand together:
  // \"gmm\" finds gamma by skipping its first a. Text that fits no name, or no text at all,
  // chooses nothing.
  const struct {
    std::string typed;
    Node* chosen;
  } cases[] = {{"al", alpha}, {"BE", beta}, {"gmm", gamma}, {"mm", gamma}, {"zzz", nullptr}, {"", nullptr}};
  for (const auto& typing : cases) {
    EXPECT_EQ(pane->TypeaheadChoice(typing.typed), typing.chosen) << typing.typed;
  }
  EXPECT_TRUE(pane->SelectByTypeahead("gam"));
  EXPECT_EQ(Selected(), std::vector<Node*>{gamma});
  EXPECT_TRUE(pane->NodeIsVisible(&Record(gamma)));
  // A failed search returns false and leaves the earlier selection as it was.
  EXPECT_FALSE(pane->SelectByTypeahead("qq"));
  EXPECT_EQ(Selected(), std::vector<Node*>{gamma});
}

TEST_F(MapPaneTest, ColumnsShowTheKeptColumnStringAndHideWithoutLosingIt) {
  // The artist sees no columns while none are shown.
  EXPECT_EQ(std::as_const(*pane).GetColumnLayout(), nullptr);
  // The two overloads answer differently while columns are hidden: the const one gives null, the
  // other a layout that holds no columns.
  EXPECT_EQ(pane->GetColumnLayout()->Columns(), 0);
  EXPECT_EQ(pane->ColumnString(), "");
  pane->ShowColumns(true);
  ASSERT_NE(pane->GetColumnLayout(), nullptr);
  EXPECT_EQ(pane->GetColumnLayout()->Columns(), 1);
  EXPECT_EQ(pane->GetColumnLayout()->GetAttribute(1), "ChildCount");
  pane->ShowColumns(false);
  // The artist sees no columns while none are shown.
  EXPECT_EQ(std::as_const(*pane).GetColumnLayout(), nullptr);
  EXPECT_EQ(pane->GetColumnLayout()->Columns(), 0);
  EXPECT_EQ(pane->ColumnString(), "");
  pane->ShowColumns(true);
  EXPECT_EQ(pane->GetColumnLayout()->GetAttribute(1), "ChildCount");

  // Without user attributes a new column shows the word count.
  pane->AddColumn(1);
  EXPECT_EQ(pane->GetColumnLayout()->Columns(), 2);
  EXPECT_EQ(pane->GetColumnLayout()->GetAttribute(2), "WordCount");
  EXPECT_NE(pane->ColumnString().find("WordCount"), std::string::npos);
  pane->DeleteColumn(1);
  EXPECT_EQ(pane->GetColumnLayout()->Columns(), 1);
  EXPECT_EQ(pane->GetColumnLayout()->GetAttribute(1), "WordCount");

  // An empty string hides the columns, and a string with a column in it shows them again without a
  // call to ShowColumns.
  pane->Columns("");
  EXPECT_FALSE(pane->ShowingColumns());
  pane->Columns("Created(80);");
  EXPECT_EQ(pane->GetColumnLayout()->GetAttribute(1), "Created");
}

TEST_F(MapPaneTest, AColumnIsAsWideAsItsWidestCellBetweenFiftyAndFiveHundred) {
  SFont font = pane->ColumnFont(alpha);
  font.Use();
  const int name = font.NeededWidth(UnicodeString(alpha->DisplayName(), true));
  // An empty attribute stands for the name column, which needs 75 pixels beyond the text. Widths
  // asked for one note are not held to the limits, so a missing note gives 0.
  EXPECT_EQ(pane->ChooseColumnWidth("", alpha, font), name + 75);
  EXPECT_EQ(pane->ChooseColumnWidth("Name", alpha, font), name);
  EXPECT_EQ(pane->ChooseColumnWidth("Name", nullptr, font), 0);
  // Without a note the whole map is measured and the limits apply: short positions are raised to
  // 50, and a name of 200 letters is held at 500.
  EXPECT_EQ(pane->ChooseColumnWidth("Xpos"), 50);
  beta->SetName(std::string(200, 'w'));
  EXPECT_EQ(pane->ChooseColumnWidth("Name"), 500);
}

TEST_F(MapPaneTest, ThePaneDrawsItselfAndOneNoteIntoImages) {
  const std::shared_ptr<QImage> whole = pane->DrawOffscreen();
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->size(), QSize(pane->Frame().Width(), pane->Frame().Height()));
  // The offscreen image has the size of the pane's frame and shares the window's pixel
  // coordinates, so the same point can be read from both.
  EXPECT_EQ(whole->pixelColor(20, 20), Render().pixelColor(20, 20));
  const SRect frame = Record(alpha).frame;
  const SPoint inside = Pixel(SPoint(frame.Left() + 8, frame.Bottom() - 8));
  EXPECT_EQ(whole->pixelColor(inside.h, inside.v), Render().pixelColor(inside.h, inside.v));

  pane->Select(alpha, false, false);
  const std::shared_ptr<QImage> note = pane->DrawItemOffscreen(alpha);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->size(), QSize(frame.Width(), frame.Height()));
  // The single note's image starts at its own corner, so the sample needs no conversion to window
  // pixels.
  const QColor body = note->pixelColor(8, frame.Height() - 8);
  EXPECT_GT(body.red(), body.blue() + 80) << body.name().toStdString();
  // Drawing the note by itself must leave its selection as it found it.
  EXPECT_TRUE(alpha->IsSelected());
  EXPECT_EQ(pane->DrawItemOffscreen(model->MakeNode("Unplaced", gamma, nullptr, 0, 0)), nullptr);
}

TEST_F(MapPaneTest, ASlideShiftsANoteFromItsLaidOutPlace) {
  const SRect frame = Record(alpha).frame;
  // The shift counts from the laid-out place and does not add up: 10 given twice still leaves the
  // note 10 to the right, -4 puts it 4 to the left, and 0 brings it home.
  for (int pixels : {10, 10, -4, 0}) {
    pane->ShiftNode(alpha, pixels);
    SRect shifted = frame;
    shifted.Offset(pixels, 0);
    EXPECT_EQ(Record(alpha).frame, shifted) << pixels;
  }
}

// Expansion and display order, over an outline's rows:
//   Outline
//     P1
//       c1
//       c2
//         g1
//     P2
//     P3
class MapPaneOrderTest : public MapPaneTest {
 protected:
  MapPaneOrderTest() {
    outline = model->MakeNode("Outline", root, nullptr, 0, 0);
    p1 = Child("P1", outline);
    c1 = Child("c1", p1);
    c2 = Child("c2", p1);
    g1 = Child("g1", c2);
    p2 = Child("P2", outline);
    p3 = Child("P3", outline);
    view->SetParent(outline);
    pane->SetLayoutPolicy(new RowsLayoutPolicy);
    pane->SetParent(outline);
  }
  // Passing the parent's youngest son as the sibling to follow adds each note at the end, so the
  // order of calls in the constructor is the order of the rows.
  Node* Child(const std::string& name, Node* parent) {
    return model->MakeNode(name, parent, parent->YoungestSon(), 0, 0);
  }
  // Rows from the first.
  int Rows(const Node* note) const {
    // P1 is row 0, as the outline's first child. The note must be on display, because the row is
    // read from its record.
    return (Record(note).frame.Top() - Record(p1).frame.Top()) / RowsLayoutPolicy::kRow;
  }
  std::string Order() {
    std::string names;
    for (Node* note = outline->Son(); note != nullptr; note = pane->NodeAfter(note)) {
      names += note->DisplayName() + " ";
    }
    return names;
  }
  std::string Backwards() {
    std::string names;
    // P3 is the last row in each case tried, as it has no children, so walking back from it covers
    // the whole display.
    for (Node* note = p3; note != nullptr; note = pane->NodeBefore(note)) {
      names += note->DisplayName() + " ";
    }
    return names;
  }

  Node* outline;
  Node *p1, *c1, *c2, *g1, *p2, *p3;
};

TEST_F(MapPaneOrderTest, DisplayOrderFollowsExpansionBothWays) {
  struct Case {
    std::vector<Node*> expanded;
    std::string forwards;
    std::string backwards;
  };
  const Case cases[] = {
      {{}, "P1 P2 P3 ", "P3 P2 P1 "},
      {{p1}, "P1 c1 c2 P2 P3 ", "P3 P2 c2 c1 P1 "},
      {{p1, c2}, "P1 c1 c2 g1 P2 P3 ", "P3 P2 g1 c2 c1 P1 "},
      {{c2}, "P1 P2 P3 ", "P3 P2 P1 "},
  };
  for (const Case& state : cases) {
    // Expansion carries over from one case to the next, so both notes are closed first. The last
    // case then shows that opening c2 reveals nothing while P1 above it is closed.
    for (Node* note : {p1, c2}) pane->ExpandNode(note, false, false);
    for (Node* note : state.expanded) pane->ExpandNode(note, true, false);
    EXPECT_EQ(Order(), state.forwards);
    EXPECT_EQ(Backwards(), state.backwards);
  }
  EXPECT_EQ(pane->NodeAfter(p3), nullptr);
}

TEST_F(MapPaneOrderTest, ExpandingLaysTheRowsOutAgain) {
  EXPECT_TRUE(pane->CanExpand());
  EXPECT_FALSE(pane->IsExpanded(p1));
  EXPECT_EQ(Rows(p2), 1);
  pane->ExpandNode(p1, true, false);
  EXPECT_TRUE(pane->IsExpanded(p1));
  // c1 and c2 now take rows 1 and 2, which moves P2 from 1 to 3. Opening the ancestors of g1 opens
  // c2 as well, which puts g1 on row 3 and P2 on row 4.
  EXPECT_EQ(Rows(p2), 3);
  pane->ExpandAncestors(g1);
  EXPECT_TRUE(pane->IsExpanded(c2));
  EXPECT_EQ(Rows(g1), 3);
  EXPECT_EQ(Rows(p2), 4);
}

TEST_F(MapPaneOrderTest, CollapsingANoteMovesAHiddenSelectionToIt) {
  pane->ExpandNode(p1, true, false);
  pane->Select(c1, false, false);
  pane->ExpandNode(p1, false, false);
  EXPECT_EQ(Selected(), std::vector<Node*>{p1});
}

TEST_F(MapPaneOrderTest, ASavedExpansionStateCountsTheRowsEachExpansionReveals) {
  struct Case {
    std::string state;
    std::vector<Node*> expanded;
  };
  // Each number is a row counted after the expansions before it. In \"0,2\" row 0 is P1, and once
  // that is open row 2 is c2; with nothing open, row 1 is P2. An entry that is no number, or lies
  // past the last row, is passed over.
  const Case cases[] = {
      {"0,2", {p1, c2}},
      {"0, x,2", {p1, c2}},
      {"1", {p2}},
      {"0,9", {p1}},
      {"", {}},
  };
  for (const Case& saved : cases) {
    for (Node* note : {p1, c1, c2, g1, p2, p3}) pane->ExpandNode(note, false, false);
    pane->SetExpansionState(saved.state);
    std::vector<Node*> expanded;
    for (Node* note : {p1, c1, c2, g1, p2, p3}) {
      if (pane->IsExpanded(note)) expanded.push_back(note);
    }
    EXPECT_EQ(expanded, saved.expanded) << saved.state;
  }
}

}  // namespace
}  // namespace map_pane_test

namespace map_pane_test {
namespace {

TEST_F(MapPaneTest, AMouseEventKnowsItsPointsAndModifierKeys) {
  struct Case {
    std::uint16_t modifiers;
    bool command, shift, option, control;
  };
  const Case cases[] = {
      {0, false, false, false, false},
      {EventRecord::kCommandKey, true, false, false, false},
      {EventRecord::kShiftKey | EventRecord::kOptionKey, false, true, true, false},
      {EventRecord::kControlKey, false, false, false, true},
  };
  for (const Case& press : cases) {
    SMouseDownEvent down;
    down.record.modifiers = press.modifiers;
    // The two points differ by 200 each way, so an event that mixed up port and image coordinates
    // would fail.
    down.wherePort = SPoint(30, 40);
    down.whereLocal = SPoint(230, 240);
    const SEvent event(down);
    EXPECT_EQ(event.Where(), SPoint(230, 240));
    EXPECT_EQ(event.WherePort(), SPoint(30, 40));
    EXPECT_EQ(event.CommandKey(), press.command) << press.modifiers;
    EXPECT_EQ(event.ShiftKey(), press.shift) << press.modifiers;
    EXPECT_EQ(event.OptionKey(), press.option) << press.modifiers;
    EXPECT_EQ(event.ControlKey(), press.control) << press.modifiers;
  }
  // From the platform's record: its global point in the pane's port and image.
  EventRecord record;
  const SPoint port(50, 60);
  record.where = port;
  // The point is turned into global coordinates in place, as the platform would deliver it, and
  // the event must convert it back. Its image point then has to agree with the pane's own
  // conversion.
  pane->PortToGlobalPoint(record.where);
  const SEvent moved(record, *pane);
  EXPECT_EQ(moved.WherePort(), port);
  EXPECT_EQ(moved.Where(), pane->PortToLocalPoint(port));
}

// The font panel as the pane reaches it: each style it is given.
class RecordingPanel : public FontPanelStyle {
 public:
  bool IsVisible() const override { return true; }
  void Set(const TextStyle& style) override {
    sizes.push_back(style.size);
    fonts.push_back(style.font);
  }
  std::vector<int> sizes;
  std::vector<int> fonts;
};

TEST_F(MapPaneTest, TheFontPanelFollowsASelectionThatSharesOneNameFont) {
  ScopedInstall<RecordingPanel, FontPanelStyle> panel;
  alpha->SetDouble("MapTextSize", 150);
  beta->SetDouble("MapTextSize", 150);
  // The view has to be active for the selection to reach the panel; the end of the test shows that
  // an inactive one sends nothing.
  view->Activate();
  ASSERT_TRUE(view->IsActive());
  pane->Select(beta, false, false);
  pane->Select(alpha, false, true);
  ASSERT_FALSE(panel->sizes.empty());
  // The notes' size, as a share of the map's text size.
  EXPECT_EQ(panel->sizes.back(), int(pane->MapTextSize() * 150 / 100));
  EXPECT_EQ(panel->fonts.back(), alpha->NameFont());

  beta->Set("NameFont", std::string("Courier"));
  ASSERT_NE(beta->NameFont(), alpha->NameFont());
  panel->sizes.clear();
  // Adding gamma leaves the selection with two fonts between them, so there is no one style to
  // show and the panel is not told anything.
  pane->Select(gamma, false, true);
  EXPECT_TRUE(panel->sizes.empty()) << "three notes in two fonts";

  view->Deactivate();
  pane->Select(alpha, false, false);
  EXPECT_TRUE(panel->sizes.empty()) << "an inactive window";
}

}  // namespace
}  // namespace map_pane_test

namespace map_pane_test {
namespace {

// The map asks for idle time only while its window is active and something
// waits: a hover about to show, or, on an enacted map, links to look at.
TEST_F(MapPaneTest, TheMapTakesIdleTimeOnlyWhileSomethingWaits) {
  beta->Set("HoverExpression", "$Name");
  Preferences().mapEnacted = false;
  pane->Activate();
  EXPECT_FALSE(pane->IsRepeating()) << "nothing waits";

  pane->SetHover(pane->FindInfoFor(beta));
  EXPECT_TRUE(pane->IsRepeating()) << "a hover waits";
  // One tick past the delay makes the wait run out, and the pass that shows the hover also ends
  // the need for idle time.
  clock.Clock().AdvanceTicks(MapPane::kHoverDelay + 1);
  pane->SpendTime(EventRecord());
  EXPECT_EQ(pane->GetHover(), pane->FindInfoFor(beta));
  EXPECT_FALSE(pane->IsRepeating()) << "the hover shows";

  Preferences().mapEnacted = true;
  // The pane takes up the changed preference during a pass, so one is run before the check.
  pane->SpendTime(EventRecord());
  EXPECT_TRUE(pane->IsRepeating()) << "an enacted map looks at its links";
  pane->Deactivate();
  EXPECT_FALSE(pane->IsRepeating()) << "the window went behind";
}

}  // namespace
}  // namespace map_pane_test
