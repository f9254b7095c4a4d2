// The timeline window over the map window fixture's document, its notes
// dated: opened by the View menu's command, its controls kept in the
// document's preferences, bars dragged as undoable moves, its export dialog,
// a pane without size and a note deleted while it shows; and the window
// drawn into an image beside the test's temporary files.
#include "otherviews/timeline/TimelineView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/LControl.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/PDialog.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "mapwindow/CMapPane.h"
#include "mapwindow/MapWindowTest.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/timeline/TimelineExportView.h"
#include "otherviews/timeline/TimelineScalePane.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"
#include "support/ScriptedMouse.h"
#include "views/map/SEvent.h"
#include "views/text/HTMLPane.h"

namespace {

// Sent to the map window, not to the timeline: it must be enabled there with a note selected, and
// obeying it opens the timeline.
constexpr CommandT kTimelineCommand = 5006;

// Desk's timeline runs from 31 December 2008 to 22 January 2009 across
// 1,100 pixels: 50 a day from x = 200 (the NO DATE column holds Stock).
class TimelineViewTest : public MapWindowTest {
 protected:
  TimelineViewTest() {
    TimelineView::Register();
    // The 20 days set here are padded by a twentieth, one day, at each end; 1,100 pixels over 22
    // days make the 50 a day that the expected positions are counted in.
    desk->Set("TimelineStart", STime(1, 1, 2009));
    desk->Set("TimelineEnd", STime(1, 21, 2009));
    // The title is long on purpose: it makes the note's frame wider than its two-day bar of 100
    // pixels, so tests can tell the frame's right edge from the bar's end.
    plans->SetName("Plans for the whole year ahead");
    plans->Set("StartDate", STime(1, 1, 2009));
    plans->Set("EndDate", STime(1, 3, 2009));
    market->Set("StartDate", STime(1, 10, 2009));
    document->GetPreferences().timelineScale = 1100;
    // Comes last, as the changes above would otherwise leave the document marked as modified.
    document->SetModified(false);
  }
  // The registration is static and would outlive the fixture, so an empty maker takes its place.
  ~TimelineViewTest() override { ViewWindows::Register("TimelineView", {}); }

  // Also sets the pane that PortOf, Press and DragBar work on, so it has to come before them. Both
  // pointers are null when no timeline window was made.
  TimelineView* Open() {
    auto* view = dynamic_cast<TimelineView*>(ViewWindows::Make("TimelineView", "timeline", *document, desk));
    pane = view != nullptr ? view->Pane() : nullptr;
    return view;
  }
  // The point is passed by value and converted in place, so the caller's own point keeps its local
  // coordinates.
  SPoint PortOf(SPoint local) const {
    static_cast<const LView*>(pane)->LocalToPortPoint(local);
    return local;
  }
  // Both positions must name the same spot: the local one in the pane's coordinates, the port one
  // in those the scripted mouse uses.
  SEvent Press(SPoint at) const {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.whereLocal = at;
    event.wherePort = PortOf(at);
    return SEvent(event);
  }
  // Presses the note at `from` and lets go at `to`, `by` pixels along.
  void DragBar(Node* note, std::int32_t by) {
    // A copy, because dragging lays the notes out again and the record may then hold other
    // numbers. Five pixels in from the left edge is a point on the bar, whatever its length.
    const SRect frame = pane->FindInfoFor(note)->frame;
    // The three looks are: held at the start, held at the target, released at the target.
    const SPoint from(frame.Left() + 5, frame.Center().v);
    mouse.Script({{PortOf(from), true}, {PortOf(SPoint(from.h + by, from.v)), true},
                  {PortOf(SPoint(from.h + by, from.v)), false}});
    NodeVector notes;
    notes.push_back(note);
    pane->TimelineDrag(Press(from), pane->FindInfoFor(note), notes);
  }
  void Select(Node* note) { model->Selection()->SetSelection(note, false); }

  ScriptedMouseScope mouseScope;
  // Bound to the scope's mouse, so it must be declared after the scope.
  ScriptedMouse& mouse = mouseScope.Mouse();
  MapPane* pane = nullptr;
};

TEST_F(TimelineViewTest, TheViewMenuOpensTheTimelineOfTheSelectedNotesContainer) {
  auto* map = dynamic_cast<HypertextView*>(ViewWindows::Make("TovraMapView", "map", *document, desk));
  ASSERT_NE(map, nullptr);
  Select(market);
  EXPECT_TRUE(StatusOf(map, kTimelineCommand).enabled);
  map->ObeyCommand(kTimelineCommand, nullptr);
  // Looked up by kind and container: the selected note is Market, but the window found belongs to
  // Desk.
  auto* view = dynamic_cast<TimelineView*>(document->FindView(TimelineView::kKind, desk));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WindowTitle(), "Timeline: Desk");
  EXPECT_NE(view->ScalePane(), nullptr);
  for (const PaneIDT id : {TimelineView::kScaleControl, TimelineView::kLabelSizeControl, TimelineView::kExportButton}) {
    EXPECT_NE(view->FindPaneByID(id), nullptr) << id;
  }
  pane = view->Pane();
  EXPECT_TRUE(pane->GetLayoutPolicy()->IsTimeline());
  // 1 January is one day after the axis begins: 200 + 50.
  EXPECT_EQ(pane->FindInfoFor(plans)->frame.Left(), 250);
  EXPECT_EQ(pane->FindInfoFor(market)->frame.Left(), 200 + 10 * 50);
  // Stock has no date and sits 10 pixels inside the NO DATE column, off the axis.
  EXPECT_EQ(pane->FindInfoFor(stock)->frame.Left(), 10);
  // The container gets no record; the layout holds what is inside it.
  EXPECT_EQ(pane->FindInfoFor(desk), nullptr);
}

TEST_F(TimelineViewTest, TheControlsAreKeptInTheDocumentsPreferences) {
  Prefs& prefs = document->GetPreferences();
  // Zero stands for a size not yet chosen. It is set before opening, because opening replaces it
  // with the default and writes that back to the preferences.
  prefs.timelineLabelSize = 0;
  TimelineView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(prefs.timelineLabelSize, TimelineView::kTextSize);
  auto* scale = dynamic_cast<LControl*>(view->FindPaneByID(TimelineView::kScaleControl));
  auto* size = dynamic_cast<LControl*>(view->FindPaneByID(TimelineView::kLabelSizeControl));
  ASSERT_TRUE(scale != nullptr && size != nullptr);
  EXPECT_EQ(scale->GetValue(), 1100);
  EXPECT_EQ(size->GetValue(), TimelineView::kTextSize);
  // Setting the value is enough: the preference and the layout follow without a call to Layout().
  scale->SetValue(2200);
  EXPECT_EQ(prefs.timelineScale, 2200);
  EXPECT_EQ(pane->GetLayoutMap().timeline.fourth, 2200);
  // Twice the scale gives 100 pixels a day, while the 200 pixels of the NO DATE column keep their
  // width.
  EXPECT_EQ(pane->FindInfoFor(market)->frame.Left(), 200 + 10 * 100);
  size->SetValue(24);
  EXPECT_EQ(prefs.timelineLabelSize, 24);
  EXPECT_EQ(pane->FindInfoFor(market)->textSize, 24);
}

// The end keeps the bar's length however wide the title is.
TEST_F(TimelineViewTest, DraggingABarMovesItsDatesAsOneUndoableStep) {
  ASSERT_NE(Open(), nullptr);
  const LayoutInfo* info = pane->FindInfoFor(plans);
  ASSERT_EQ(info->width, 100);
  // Guards the premise of this test: if the title fitted the bar, an end wrongly taken from the
  // frame's right edge would go unnoticed.
  ASSERT_GT(info->frame.Width(), 100);
  // 250 pixels are five days, so the 1st becomes the 6th and the 3rd the 8th.
  DragBar(plans, 250);
  EXPECT_EQ(plans->GetDate("StartDate"), STime(1, 6, 2009));
  EXPECT_EQ(plans->GetDate("EndDate"), STime(1, 8, 2009));
  // One undo has to bring back both dates.
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetDate("StartDate"), STime(1, 1, 2009));
  EXPECT_EQ(plans->GetDate("EndDate"), STime(1, 3, 2009));
  ASSERT_TRUE(Redo());
  EXPECT_EQ(plans->GetDate("EndDate"), STime(1, 8, 2009));
  EXPECT_NE(Saved().find("StartDate"), std::string::npos);
}

// Without a range of its own the axis spans the notes' dates; a bar dragged
// in steps follows the mouse on the axis it was grabbed on, and both its
// dates move by the distance dragged. Undone, the window draws what it drew
// before the drag.
TEST_F(TimelineViewTest, ABarDraggedInStepsMovesBothDatesByTheDistanceOnItsAxis) {
  // The range now comes from the notes, 1 to 10 January. Plans is the earliest, so fitting the
  // axis anew during the drag would shift its beginning and pull the bar away from the mouse.
  desk->Remove("TimelineStart");
  desk->Remove("TimelineEnd");
  ASSERT_NE(Open(), nullptr);
  // Selected before the first picture is taken, so that the selection is not what tells the two
  // pictures apart.
  Select(plans);
  pane->Layout(false);
  const std::shared_ptr<QImage> before = pane->DrawOffscreen();
  ASSERT_NE(before, nullptr);
  // A copy, since the layouts made during the drag write to the map's own.
  const LayoutMap::TimelineInfo axis = pane->GetLayoutMap().timeline;
  // Nine days and a twentieth of them at each end are 9.9 days across 1,100 pixels, so the 150
  // pixels dragged below come to about 1.35 days.
  const double secondsPerPixel = double(axis.rangeEnd - axis.rangeStart) / axis.fourth;
  const SRect frame = pane->FindInfoFor(plans)->frame;
  const SPoint from(frame.Left() + 5, frame.Center().v);
  constexpr std::int32_t kSteps = 10;
  constexpr std::int32_t kStep = 15;
  std::vector<ScriptedMouse::Step> steps;
  // Eleven positions from 0 to 150 pixels along; the release that follows happens at the last of
  // them, so it adds no distance.
  for (std::int32_t step = 0; step <= kSteps; ++step) steps.push_back({PortOf(SPoint(from.h + step * kStep, from.v))});
  steps.push_back({PortOf(SPoint(from.h + kSteps * kStep, from.v)), false});
  mouse.Script(steps);
  // At each look the bar was laid out where the mouse took it, on the same axis.
  std::int32_t looked = 0;
  mouse.OnLook([&] {
    const LayoutInfo* info = pane->FindInfoFor(plans);
    ASSERT_NE(info, nullptr);
    // The layout is one look behind the mouse: looks 0 and 1 find the bar where it was, look 2
    // finds it 15 pixels along, look 11 at 150. The upper limit covers the looks after that.
    const std::int32_t at = std::min(std::max(looked - 1, 0), kSteps) * kStep;
    // One pixel of tolerance allows for rounding dates to positions.
    EXPECT_NEAR(info->frame.Left(), frame.Left() + at, 1) << "look " << looked;
    EXPECT_EQ(pane->GetLayoutMap().timeline.rangeStart, axis.rangeStart) << "look " << looked;
    ++looked;
  });
  NodeVector notes;
  notes.push_back(plans);
  const STime start = plans->GetDate("StartDate");
  const STime end = plans->GetDate("EndDate");
  pane->TimelineDrag(Press(from), pane->FindInfoFor(plans), notes);
  // The callback refers to local variables, while the mouse belongs to the fixture and outlives
  // them; it would also go on counting looks after the drag.
  mouse.OnLook({});
  const double shift = kSteps * kStep * secondsPerPixel;
  // The dates are whole numbers and the shift is a fraction, so they may differ by up to one unit.
  EXPECT_NEAR(double(plans->GetDate("StartDate") - start), shift, 1.0);
  EXPECT_NEAR(double(plans->GetDate("EndDate") - end), shift, 1.0);

  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetDate("StartDate"), start);
  EXPECT_EQ(plans->GetDate("EndDate"), end);
  // With the dates back, the range fitted to them must be the old one again; otherwise the bars
  // would stand elsewhere despite equal dates.
  EXPECT_EQ(pane->GetLayoutMap().timeline.rangeStart, axis.rangeStart);
  EXPECT_EQ(pane->FindInfoFor(plans)->frame, frame);
  const std::shared_ptr<QImage> undone = pane->DrawOffscreen();
  ASSERT_NE(undone, nullptr);
  EXPECT_TRUE(*undone == *before) << "the undone drag draws otherwise than before it";
}

TEST_F(TimelineViewTest, DraggingABarsEndIsOneUndoableStep) {
  ASSERT_NE(Open(), nullptr);
  auto* map = dynamic_cast<CMapPane*>(pane);
  ASSERT_NE(map, nullptr);
  const SRect frame = pane->FindInfoFor(plans)->frame;
  // The bar's end lies 100 pixels from its left edge. The frame's right edge is further out,
  // because of the title.
  const SPoint end(frame.Left() + 100, frame.Center().v);
  // The mouse is already 200 pixels further at the first look: four days, from the 3rd to the 7th.
  mouse.Script({{PortOf(SPoint(end.h + 200, end.v)), true}, {PortOf(SPoint(end.h + 200, end.v)), false}});
  map->ClickOnResizeHandle(Press(end), pane->FindInfoFor(plans), CMapPane::kBarEnd);
  EXPECT_EQ(plans->GetDate("EndDate"), STime(1, 7, 2009));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetDate("EndDate"), STime(1, 3, 2009));
  EXPECT_EQ(plans->GetDate("StartDate"), STime(1, 1, 2009));
}

TEST_F(TimelineViewTest, TheExportDialogShowsTheFragmentOfTheFields) {
  ASSERT_NE(Open(), nullptr);
  PDialog dialog(TimelineExportView::kDialog, document);
  auto* text = dialog.Get<HTMLPane>(TimelineExportView::kText);
  ASSERT_NE(text, nullptr);
  // The dialog isn't run; Update is called directly and builds the text from the fields' initial
  // values.
  TimelineExportView::Update(dialog, desk, pane);
  EXPECT_NE(text->GetText().find("<canvas id=\"timeline\"  width=\"800\"  height=\"400\" >"), std::string::npos);
  dialog.SetEditText(TimelineExportView::kWidth, "1200");
  // Called again because the text is compared after the edit. The old width must be gone, not
  // merely joined by the new one.
  TimelineExportView::Update(dialog, desk, pane);
  const std::string shown = text->GetText();
  EXPECT_NE(shown.find("width=\"1200\""), std::string::npos) << shown;
  EXPECT_EQ(shown.find("width=\"800\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("label:\"Plans for the whole year ahead\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("label:\"Market\""), std::string::npos) << shown;
  // Stock has no date, so it has a place in the window but no event in the export.
  EXPECT_EQ(shown.find("label:\"Stock\""), std::string::npos) << shown;
  QWidget* window = dialog.GetDialog()->GetMacWindow();
  ASSERT_NE(window, nullptr);
  // The picture is for looking at; whether it was saved is not checked.
  window->grab().save(QString::fromStdString(testing::TempDir() + "timeline-export.png"));
}

TEST_F(TimelineViewTest, APaneWithoutSizeAndADeletedNoteDrawWithoutHarm) {
  TimelineView* view = Open();
  ASSERT_NE(view, nullptr);
  const SRect frame = pane->GetFrame();
  // Takes the pane's own size away, leaving zero by zero.
  pane->ResizeFrameBy(-frame.Width(), -frame.Height(), true);
  pane->Layout(false);
  // The image is not looked at here: the call just has to return.
  static_cast<void>(pane->DrawOffscreen());
  static_cast<void>(view->GetMacWindow()->grab());
  // The size is given back before the deletion, so that the last drawing has to yield an image.
  pane->ResizeFrameBy(frame.Width(), frame.Height(), true);
  Select(market);
  view->AttemptToDelete();
  EXPECT_EQ(ChildNames(desk), (std::vector<std::string>{"Plans for the whole year ahead", "Stock"}));
  pane->Layout(false);
  // Plans, its Draft and Stock.
  EXPECT_EQ(pane->GetLayoutMap().size(), 3u);
  EXPECT_NE(pane->DrawOffscreen(), nullptr);
}

TEST_F(TimelineViewTest, TheWindowShowsColumnsBandsBarsAndTheScale) {
  // Labels and band are set before opening, so the first layout already has two bands.
  desk->Set("TimelineBandLabels", "Work;Home");
  market->SetLong("TimelineBand", 1);
  TimelineView* view = Open();
  ASSERT_NE(view, nullptr);
  Select(plans);
  QWidget* window = view->GetMacWindow();
  ASSERT_NE(window, nullptr);
  window->resize(1300, 500);
  const QImage shot = window->grab().toImage();
  shot.save(QString::fromStdString(testing::TempDir() + "timeline-window.png"));
  const std::shared_ptr<QImage> map = pane->DrawOffscreen();
  ASSERT_NE(map, nullptr);
  map->save(QString::fromStdString(testing::TempDir() + "timeline-map.png"));
  // The image holds the visible part, so the scroll position is taken off the map's coordinates.
  // The point 100, 300 lies inside the column, which is 200 wide.
  const SPoint scroll = pane->GetScrollPosition();
  // The NO DATE column's pale blue, below Stock.
  EXPECT_EQ(QColor(map->pixel(100 - scroll.h, 300 - scroll.v)), QColor(223, 223, 255));
  // The scale lists the days it marked for the map's grid lines.
  EXPECT_FALSE(pane->GetLayoutMap().timeline.extra.empty());
}

}  // namespace
