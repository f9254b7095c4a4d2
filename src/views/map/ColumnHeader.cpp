/*
 * Shows the titles of the map pane's columns and turns presses and drops into changes of its
 * ColumnLayout, which is fetched from the pane at each use and never kept. ClickSelf sends a press
 * one of three ways: to edge tracking, to a title drag or to the column menu. Drops arrive through
 * an event filter on the widget, pass through Drag, and come back as IsAcceptable and Accept with
 * a ColumnDrag. A change of the columns ends with ColumnsChanged, so that the pane lays itself out
 * again, and a Refresh of the header. Column 0 has a place and a width but no title here;
 * attribute columns count from 1.
 */
#include "views/map/ColumnHeader.h"

#include <QObject>
#include <QWidget>
#include <algorithm>

#include "foundation/core/Platform.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/MapCursorImpl.h"
#include "foundation/drawing/SFont.h"
#include "foundation/seams/SMenu.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/SNoMenu.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/URegistrar.h"
#include "framework/menus/MenuResource.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/ColumnLayout.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"
#include "views/drag/DropEventFilter.h"
#include "views/map/ColumnDragTask.h"
#include "views/map/ColumnPane.h"

namespace {

const char* const kDeleteColumn = "delete column";
const char* const kNewColumn = "new column";
// The menu's items over an attribute column: delete, new, a line, then the
// attributes.
constexpr int kDeleteItem = 1;
constexpr int kNewItem = 2;
constexpr int kFirstAttributeItem = 4;
constexpr ResIDT kMenuTextTraits = 135;

// The header's fill, its titles, and how far the scroll bar reaches in.
const PColor kFill(57344, 57344, 57344);
const PColor kTitle(24576, 24576, 24576);
constexpr int kScrollBarWidth = 16;
constexpr int kTitleHeight = 14;
constexpr int kTitleInset = 4;
constexpr int kThemeLabelFont = 6;
constexpr int kTitleSize = 11;
// A press that moves this far within this many ticks drags the title.
constexpr int kDragTicks = 30;
constexpr int kHighlightWidth = 8;

// Whether the column is one with an attribute.
bool IsAttributeColumn(const ColumnLayout& layout, int column) {
  // Column 0 fails the test, so it can be resized and can have a column added after it, but is
  // never dragged, deleted or given another attribute.
  return column >= 1 && column <= layout.Columns();
}

// The header's answers to a drag over its widget: the highlighted column goes
// when the drag leaves or drops.
class ColumnDropFilter : public ItemsDropFilter {
 public:
  explicit ColumnDropFilter(ColumnHeader& header) : ItemsDropFilter(nullptr), header_(header) {}

 protected:
  bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item) override {
    return header_.ItemIsAcceptable(drag, item);
  }
  bool ReceiveDragItem(const DragReference& drag, std::uint32_t item) override {
    // The empty rectangle does no harm: Accept ignores the bounds and finds the column from the
    // mouse.
    return header_.ReceiveDragItem(drag, item, SRect());
  }
  void Forget() override {
    // Unhighlight only resets the number; the black bar stays on screen until the Refresh.
    header_.Unhighlight();
    header_.Refresh();
  }

 private:
  ColumnHeader& header_;
};

}  // namespace

void ColumnHeader::Register() {
  URegistrar::RegisterClass<ColumnHeader>(class_ID);
  MenuResource::Register(kMenuID, {"Columns", {}});
}

ColumnHeader::ColumnHeader(const SPaneInfo& info)
    : LView(info), dropFilter_(std::make_unique<ColumnDropFilter>(*this)) {
  // Qt delivers drags only to widgets that accept drops. Installing a filter does not pass on its
  // ownership, so dropFilter_ keeps it alive.
  GetWidget()->setAcceptDrops(true);
  GetWidget()->installEventFilter(dropFilter_.get());
}

ColumnHeader::~ColumnHeader() {
  // The filter refers to this header and is destroyed with its members, before the LView base, so
  // it is taken off the widget first.
  if (GetWidget() != nullptr) GetWidget()->removeEventFilter(dropFilter_.get());
}

ColumnLayout* ColumnHeader::Layout() const {
  // Null until SetMap has been given a pane, and whenever the pane has no layout; callers test for
  // it.
  return map_ != nullptr ? map_->GetColumnLayout() : nullptr;
}

SRect ColumnHeader::GetRect(int column) const {
  const SRect frame = LocalFrame(this);
  const ColumnLayout* layout = Layout();
  if (layout == nullptr) return SRect();
  // The layout measures from the header's left edge, so the frame's left is added. With the frame
  // at 10, a column at 150 that is 100 wide spans 160 to 260.
  const std::int32_t left = frame.Left() + layout->GetLeft(column);
  return SRect(left, frame.Top(), left + layout->GetWidth(column), frame.Bottom());
}

void ColumnHeader::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  const SRect frame = LocalFrame(this);
  frame.Fill(dc.get(), kFill, 1.0);
  const ColumnLayout* layout = Layout();
  // The fill comes before this test, so a header without columns still shows as a plain strip.
  if (layout == nullptr || layout->Columns() == 0) return;
  dc->Save();
  SRect clip = frame;
  // Titles, edges and the highlight stop 16 short of the right end; only the fill covers the whole
  // strip.
  clip.SetRight(frame.Right() - kScrollBarWidth);
  dc->ClipToRect(clip.AsCGRect());
  SFont::ForTheme(kThemeLabelFont).Use(dc.get(), kTitleSize);
  kTitle.Fill(dc.get());
  for (int i = 1; i <= layout->Columns(); ++i) {
    const SRect column = GetRect(i);
    // The title keeps 4 clear on both sides and sits in the bottom 14 of the strip: a column from
    // 150 to 250 gives a box from 154, 92 wide.
    FRect box{double(column.Left() + kTitleInset), double(frame.Bottom() - kTitleHeight),
              double(column.Width() - 2 * kTitleInset), double(kTitleHeight)};
    dc->DrawTextBox(layout->GetAttribute(i), box, 0, false, nullptr);
  }
  EdgeColor().Stroke(dc.get());
  dc->PenSize(1);
  // This starts at 0, unlike the titles, because column 0 also has a right edge. The half pixel
  // centres the line on one pixel column: a right edge of 250 draws at 249.5 and covers 249 to
  // 250.
  for (int i = 0; i <= layout->Columns(); ++i) {
    const double x = GetRect(i).Right() - 0.5;
    dc->BeginPath();
    dc->MoveToPoint(x, frame.Top());
    dc->AddLineToPoint(x, frame.Bottom());
    dc->StrokePath();
  }
  // 0 is a real highlight, meaning a drop in front of the attribute columns, so "none" has to be
  // -1. The bar straddles the edge: 246 to 254 for an edge at 250.
  if (highlighted_ != kNoColumn) {
    const double x = GetRect(highlighted_).Right();
    PColor::Black().Fill(dc.get());
    dc->FillRect(FRect{x - kHighlightWidth / 2, double(frame.Top()), double(kHighlightWidth),
                       double(frame.Height())});
  }
  dc->Restore();
}

// An edge resizes, a press dragged sideways moves an attribute column, and a
// still press (or any Control-press) opens the column menu.
void ColumnHeader::ClickSelf(const SMouseDownEvent& event) {
  ColumnLayout* layout = Layout();
  if (layout == nullptr) return;
  SPoint point = event.whereLocal;
  // The layout's hit tests count from the header's left edge, the reverse of the shift in GetRect.
  point.h -= LocalFrame(this).Left();
  const int edge = layout->EdgeOfColumn(point);
  const int column = layout->WhichColumn(point);
  const bool control = event.record.Has(EventRecord::kControlKey);
  // EdgeOfColumn answers 0 away from an edge. The edge is tested before the movement, so a
  // sideways pull on an edge resizes and does not drag the title.
  if (!control && edge != 0) {
    TrackEdge(*layout, edge, event);
  } else if (!control && ContextualMenu::CheckMouseMoved(event, kDragTicks)) {
    // A moved press on any other column ends here and opens no menu.
    if (IsAttributeColumn(*layout, column)) TrackColumnDrag(*layout, column, event.record);
  } else {
    ChooseAttribute(*layout, column, event);
  }
}

void ColumnHeader::AdjustMouseSelf(SPoint portPoint, const EventRecord& event) {
  const ColumnLayout* layout = Layout();
  SPoint point = portPoint;
  PortToLocalPoint(point);
  // The same conversion as in ClickSelf, so the resize cursor appears just where a plain press
  // would resize.
  point.h -= LocalFrame(this).Left();
  const std::unique_ptr<MapCursorImpl> cursor = Platform::MapCursorHelper();
  if (cursor == nullptr) return;
  if (layout != nullptr && layout->EdgeOfColumn(point) != 0) {
    cursor->Resize(4);  // left and right
  } else {
    cursor->Arrow();
  }
}

void ColumnHeader::TrackEdge(ColumnLayout& layout, int edge, const SMouseDownEvent& event) {
  if (event.clickCount == 2) {
    ResizeColumn(layout, edge);
    return;
  }
  // Edges count from 1 and name the right side of the column before them: edge 1 resizes column 0.
  const int column = edge - 1;
  const SRect frame = LocalFrame(this);
  const std::int32_t left = frame.Left() + layout.GetLeft(column);
  // std::clamp needs its lower bound not above the upper. In a frame from 0 to 300 the limit is
  // 284; a column starting at 320 would break that, so its limit becomes 320 and its width 0.
  const std::int32_t right = std::max(left, frame.Right() - kScrollBarWidth);
  // The point is taken by value because the conversion changes it, while the loop still needs the
  // port coordinates. With left at 100 and the limit at 284, a mouse at 400 gives 184 and one at
  // 50 gives 0.
  const auto widthAt = [&](SPoint port) {
    PortToLocalPoint(port);
    return std::clamp(port.h, left, right) - left;
  };
  SPoint where = event.wherePort;
  std::int32_t width = layout.GetWidth(column);
  // IsDown also moves `where` along with the mouse. A width that stays the same is skipped, which
  // saves a redraw at each turn.
  while (SMouse::IsDown(where)) {
    if (widthAt(where) == width) continue;
    width = widthAt(where);
    layout.SetWidth(column, width);
    RedrawNow();
  }
  // The release may lie beyond the last width set in the loop, so it is applied once more. Only
  // now is the pane told, so the map is laid out once per drag and not at every step.
  layout.SetWidth(column, widthAt(where));
  Refresh();
  if (map_ != nullptr) map_->ColumnsChanged();
}

void ColumnHeader::ResizeColumn(ColumnLayout& layout, int edge) {
  if (map_ == nullptr) return;
  const int column = edge - 1;
  // Values that need 90 give a column of 98. The pane measures them, which is why nothing happens
  // without a map.
  layout.SetWidth(column, map_->ChooseColumnWidth(layout.GetAttribute(column)) + 8);
  Refresh();
  map_->ColumnsChanged();
}

std::unique_ptr<SMenu> ColumnHeader::MakeMenu(const ColumnLayout& layout, int column) const {
  std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
  if (menu == nullptr) menu = std::make_unique<SNoMenu>();
  if (!IsAttributeColumn(layout, column)) {
    menu->Add(kNewColumn);
    return menu;
  }
  menu->Add(kDeleteColumn);
  menu->Add(kNewColumn);
  menu->AddSeparator();
  const Hypertext* model = view_ != nullptr ? view_->GetHypertext() : nullptr;
  // Without attributes the menu ends at the line, and the marking loop below, which starts at item
  // 4, finds nothing to mark.
  if (model != nullptr && model->Attributes() != nullptr) {
    model->Attributes()->AddAllToMenu(menu.get(), false);
  }
  const std::string current = layout.GetAttribute(column);
  for (int item = kFirstAttributeItem; item <= menu->GetCount(); ++item) {
    if (menu->GetString(item) == current) menu->SetMark(item, SMenu::kCheckMark);
  }
  return menu;
}

void ColumnHeader::ChooseAttribute(ColumnLayout& layout, int column, const SMouseDownEvent& event) {
  if (map_ == nullptr) return;
  const std::unique_ptr<SMenu> menu = MakeMenu(layout, column);
  ContextualMenu tracker(menu.get());
  const int item =
      tracker.Track(event.wherePort, kMenuTextTraits, event.record.Has(EventRecord::kControlKey));
  // Nothing was chosen, so the columns are neither changed nor laid out again.
  if (item == 0) return;
  // This must be asked before the item numbers: here the menu holds only "new column", as item 1,
  // which over an attribute column means delete.
  if (!IsAttributeColumn(layout, column)) {
    map_->AddColumn(column);
  } else if (item == kDeleteItem) {
    // The last attribute column is not deleted; the view hides its columns instead and the layout
    // keeps its entry.
    if (layout.Columns() > 1) {
      map_->DeleteColumn(column);
    } else if (view_ != nullptr) {
      view_->ShowColumns(false);
      view_->AdjustPanePositions();
    }
  } else if (item == kNewItem) {
    map_->AddColumn(column);
  } else if (item >= kFirstAttributeItem) {
    layout.SetAttribute(column, menu->GetString(item));
  }
  map_->ColumnsChanged();
  Refresh();
}

void ColumnHeader::TrackColumnDrag(ColumnLayout& layout, int column, const EventRecord& press) {
  ColumnDragTask task(press, GetRect(column), layout.GetAttribute(column), column);
  // The task lives on this stack frame, and a drop on this header arrives while RunDrag is still
  // running. Accept takes a non-null dragging_ to mean that the title is its own, so the pointer
  // must be cleared on both ways out: left behind, it would dangle and make a later title from
  // another window look like a move.
  dragging_ = &task;
  try {
    RunDrag(task);
  } catch (...) {
    dragging_ = nullptr;
    throw;
  }
  dragging_ = nullptr;
  Unhighlight();
  RedrawNow();
}

void ColumnHeader::RunDrag(ColumnDragTask& task) {
  // The title's outline and image are placed from the header's own origin.
  StPort focus(nullptr, LocalOriginOnScreen());
  task.DoDrag(GetWidget());
}

// The column is added again after `to` and its old entry deleted, which lies
// one further on when it came after `to`.
bool ColumnHeader::MoveColumn(int from, int to) {
  ColumnLayout* layout = Layout();
  if (layout == nullptr || !IsAttributeColumn(*layout, from) || from == to) return false;
  // Moving 3 after 1 puts the copy at 2 and pushes the old entry to 4, which is deleted. Moving 1
  // after 3 puts the copy at 4 and deletes 1, so it ends up at 3.
  layout->AddColumn(layout->GetAttribute(from), to);
  layout->DeleteColumn(from > to ? from + 1 : from);
  // A layout can only have come from map_, so the pointer needs no test here.
  map_->ColumnsChanged();
  if (view_ != nullptr) view_->Refresh();
  Refresh();
  return true;
}

bool ColumnHeader::AddColumn(const std::string& attribute, int to) {
  ColumnLayout* layout = Layout();
  if (layout == nullptr) return false;
  // This goes to the layout with the attribute given; the pane's own AddColumn would choose the
  // attribute itself.
  layout->AddColumn(attribute, to);
  map_->ColumnsChanged();
  if (view_ != nullptr) view_->Refresh();
  Refresh();
  return true;
}

bool ColumnHeader::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  return Drag::IsItemAcceptable(drag, item, this);
}

bool ColumnHeader::ReceiveDragItem(const DragReference& drag, std::uint32_t item,
                                   const SRect& itemBounds) {
  return Drag::ReceiveItem(drag, item, itemBounds, this);
}

SPoint ColumnHeader::GetDragLocation(const DragReference& drag) const {
  // The drag reports a screen position, which passes through port and local coordinates to the
  // layout's; each conversion expects the result of the one before.
  SPoint point = drag.where;
  GlobalToPortPoint(point);
  PortToLocalPoint(point);
  point.h -= LocalFrame(this).Left();
  return point;
}

bool ColumnHeader::IsAcceptable(ColumnDrag* drag) {
  const ColumnLayout* layout = Layout();
  // Without its task the drag names no column (another program's, or over).
  if (layout == nullptr || drag->GetValue() < 1) return false;
  const int column = layout->WhichColumn(GetDragLocation(drag->Reference()));
  // The question is asked again as the mouse moves, so the header is redrawn only when the column
  // changes.
  if (column != highlighted_) {
    Highlight(column);
    Refresh();
  }
  return true;
}

// A header of another window has other columns under the same numbers: only
// the header the title left may delete the column it came from.
bool ColumnHeader::Accept(ColumnDrag* drag, std::uint32_t, const SRect&) {
  const ColumnLayout* layout = Layout();
  if (layout == nullptr || drag->GetValue() < 1) return false;
  const int to = layout->WhichColumn(GetDragLocation(drag->Reference()));
  if (dragging_ != nullptr) return MoveColumn(drag->GetValue(), to);
  return AddColumn(drag->GetName(), to);
}

void ColumnHeader::Highlight(int column) {
  // Only records the column; callers must refresh for the bar to appear or go.
  highlighted_ = column;
}

void ColumnHeader::RedrawNow() {
  Refresh();
  // Tracking holds control until the button is released, so the update cannot be left to the event
  // loop.
  UpdatePort();
}
