/*
 * Shows links as the rows of a one-column table and lets the user select, delete, drag out and
 * reorder them. Each cell holds a Link pointer, which GetLink reads for drawing, clicks and drops
 * alike. A drag over the widget comes in through LinkListDropFilter; RowAt turns its point into a
 * row and a half, which InsideDropArea keeps in dropRow_ and dropHalf_ for DrawInsertionPoint and
 * Accept works out afresh for the move. CanEdit governs drops, the row menu and dragging out.
 * CLinkList differs in how it draws a row.
 */
#include "palettes/browsers/LinkList.h"

#include <QWidget>
#include <algorithm>

#include "actions/edits/links/LinkPromoteAction.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/seams/SMenu.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/MenuResource.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/LinkDragTask.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"
#include "views/drag/DropEventFilter.h"

namespace {

constexpr std::int32_t kRowHeight = 18;
constexpr std::int32_t kDefaultPageRow = 16;
constexpr std::int32_t kRowInset = 2;
// The columns of the earlier product's rows: each this much right of the last.
constexpr std::int32_t kEarlierFirstLeft = 10;
constexpr std::int32_t kEarlierNameWidth = 90;
// Wider than the name box by 20, which is the gap between columns.
constexpr std::int32_t kEarlierColumnStep = 110;
constexpr std::int32_t kKindWidth = 32;
// The program's own rows.
constexpr std::int32_t kFirstLeft = 10;
constexpr std::int32_t kNameWidth = 140;
constexpr std::int32_t kGap = 5;
constexpr std::int32_t kAnchorOffset = 40;
constexpr std::int32_t kAnchorWidth = 200;
// The insertion mark: its line stands this far inside the row's ends, and its
// arrowheads are strokes of these heights.
constexpr std::int32_t kMarkInset = 4;
constexpr std::int32_t kArrowInset = 3;
// The heights shrink as the strokes step inwards, which makes the two heads point towards the
// middle of the row.
constexpr std::int32_t kArrowStrokes[] = {6, 4, 2};
constexpr std::uint32_t kFirstItem = 1;

const char* KindOf(const Link& link) {
  // The graphic test comes first, so it decides for a link that would pass both.
  if (link.IsGraphicLink()) return "G";
  if (link.IsTextLink()) return "T";
  return "";
}

std::string DestinationName(const Link& link) {
  // Tested before the destination, so a web link shows this text whether or not it has a
  // destination note.
  if (link.IsWebLink()) return "(web)";
  const Node* destination = link.DestNode();
  return destination != nullptr ? destination->DisplayName() : std::string();
}

void DrawText(DC* dc, const SRect& box, const std::string& text) {
  if (!text.empty()) box.DrawLine(dc, UnicodeString(text, true), 0, nullptr);
}

// Hands Qt's drags over the list's widget to the list, with the point under
// the mouse, so that the insertion mark follows it and a drop lands there.
class LinkListDropFilter : public DropEventFilter {
 public:
  // The filter keeps a reference to the list, so the list must live as long as the filter is in
  // use.
  LinkListDropFilter(QObject* parent, LinkList& list) : DropEventFilter(parent), list_(list) {}

 protected:
  void Leave() override { list_.LeaveDropArea(); }
  bool Over(const DragReference& drag) override {
    // A drag the list would refuse returns before InsideDropArea, so it does not place a mark.
    if (!Drag::IsItemAcceptable(drag, kFirstItem, &list_)) return false;
    list_.InsideDropArea(Local(drag));
    return true;
  }
  bool Drop(const DragReference& drag) override {
    const SPoint local = Local(drag);
    // The mark is cleared before the drop is handled, so it does not linger whatever the outcome.
    list_.LeaveDropArea();
    // The point travels as a rectangle of 1 by 1, whose top left corner Accept passes to RowAt.
    return Drag::ReceiveItem(drag, kFirstItem, SRect(local.h, local.v, local.h + 1, local.v + 1), &list_);
  }

 private:
  SPoint Local(const DragReference& drag) const {
    SPoint point = drag.where;
    // The order matters: the drag's point is global, and the port is the step between global and
    // the list's local coordinates, in which cell rectangles are given.
    list_.GlobalToPortPoint(point);
    list_.PortToLocalPoint(point);
    return point;
  }

  LinkList& list_;
};

}  // namespace

LinkList::LinkList(const SPaneInfo& info, LCommander* super) : LTableView(info), LCommander(super) {
  // Set before the column is inserted, so that the column starts at the full width of the pane.
  SetDefaultColWidth(info.frame.Width());
  InsertCols(1, 0);
  SetRowHeight(kRowHeight);
  if (QWidget* widget = GetWidget()) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(new LinkListDropFilter(widget, *this));
  }
}

LinkList::~LinkList() = default;

// Rows.

void LinkList::AppendLink(Link* link) {
  InsertRows(1, CountRows());
  // After the insertion the row count is the new row's number: a list of four rows stores the
  // fifth link in row 5. Only the pointer is stored, so the link must outlive its row.
  SetCellValue({CountRows(), 1}, link);
}

Link* LinkList::GetLink(const STableCell& cell) const {
  // Callers may pass the null cell of an empty selection or row 0; both end here as null before a
  // value is read.
  if (cell.IsNullCell() || !IsValidCell(cell)) return nullptr;
  return GetCellValue<Link*>(cell);
}

Link* LinkList::SelectedLink() const { return GetLink(GetFirstSelectedCell()); }

bool LinkList::SelectLink(const Link* link) {
  for (std::uint32_t row = 1; row <= CountRows(); ++row) {
    // A null link never matches, not even a row whose value is null.
    if (link == nullptr || GetLink({row, 1}) != link) continue;
    SelectCell({row, 1});
    ScrollCellIntoFrame({row, 1});
    return true;
  }
  return false;
}

// Without a viewer the list counts as read-only.
bool LinkList::CanEdit() const { return viewer_ != nullptr && viewer_->CanEdit(); }

// Keys.

std::int32_t LinkList::PageRows() const {
  // The fallback avoids a division by zero. With rows of 18, a frame 180 high makes a page of 10
  // rows.
  const std::int32_t height = GetRowHeight() > 0 ? GetRowHeight() : kDefaultPageRow;
  return GetFrame().Height() / height;
}

void LinkList::MoveSelection(int delta) {
  if (CountRows() == 0) return;
  const STableCell first = GetFirstSelectedCell();
  // No selection counts as row 0, so Down goes to row 1, and Up gives -1, which is clamped to row
  // 1 as well.
  const std::int64_t from = first.IsNullCell() ? 0 : first.row;
  // Signed 64-bit arithmetic lets the sum fall below zero, where the unsigned row number would
  // wrap. In a list of 5 rows, a page of 10 down from row 3 gives 13 and ends on row 5.
  const std::int64_t to = std::clamp<std::int64_t>(from + delta, 1, CountRows());
  const STableCell cell{static_cast<std::uint32_t>(to), 1};
  SelectCell(cell);
  ScrollCellIntoFrame(cell);
}

bool LinkList::HandleKeyPress(const EventRecord& event) {
  const int rows = static_cast<int>(CountRows());
  switch (event.character) {
    // Home and End move by the whole row count and rely on the clamp in MoveSelection: with 5
    // rows, Home from row 4 gives -1, hence row 1.
    case EventRecord::kHomeChar: MoveSelection(-rows); return true;
    case EventRecord::kEndChar: MoveSelection(rows); return true;
    case EventRecord::kPageUpChar: MoveSelection(-PageRows()); return true;
    case EventRecord::kPageDownChar: MoveSelection(PageRows()); return true;
    case EventRecord::kUpArrowChar: MoveSelection(-1); return true;
    case EventRecord::kDownArrowChar: MoveSelection(1); return true;
    default: return LCommander::HandleKeyPress(event);
  }
}

void LinkList::SelectionChanged() {
  BroadcastMessage(msg_LinkSelectionChanged, this);
}

// Drops: a link dragged onto a row moves next to the row's link.

bool LinkList::IsAcceptable(LinkDrag* drag) { return drag != nullptr && CanEdit(); }

bool LinkList::Accept(LinkDrag* drag, std::uint32_t, const SRect& itemBounds) {
  Link* dragged = drag != nullptr ? drag->GetLink() : nullptr;
  // An empty list has no link to place the dragged one beside, so the drop is refused.
  if (dragged == nullptr || !CanEdit() || CountRows() == 0) return false;
  std::uint32_t row = 0;
  DropHalf half = DropHalf::kNone;
  RowAt(itemBounds.TopLeft(), row, half);
  Link* target = GetLink({row, 1});
  // A link dropped on itself, or on a row without a link, counts as handled but posts nothing.
  if (target == nullptr || target == dragged) return true;
  // Links can be reordered only within one document.
  if (target->GetHypertext() != dragged->GetHypertext()) return false;
  // The last argument is true when the point lies in the lower half of the target's row, the same
  // half that draws the mark at the row's bottom edge.
  PostAction(std::make_unique<LinkPromoteAction>(dragged, target, half == DropHalf::kLower));
  return true;
}

void LinkList::RowAt(SPoint local, std::uint32_t& row, DropHalf& half) const {
  const std::int32_t height = std::max(GetRowHeight(), 1);
  // With rows of 18, v = 40 gives 40 / 18 + 1 = row 3. A negative v counts as 0 and gives row 1,
  // and a point below the last row is clamped to the last row.
  const std::int64_t computed = std::int64_t(std::max(local.v, 0) / height) + 1;
  row = static_cast<std::uint32_t>(std::clamp<std::int64_t>(computed, 1, std::max<std::uint32_t>(CountRows(), 1)));
  // An empty list has no row to name, and 0 says so.
  if (CountRows() == 0) row = 0;
  SRect rect;
  if (!GetLocalCellRect({row, 1}, rect)) {
    half = DropHalf::kNone;
    return;
  }
  // The middle line itself belongs to the lower half: a row from 36 to 54 is split at 45, so 44 is
  // upper and 45 lower.
  half = local.v >= rect.Top() + rect.Height() / 2 ? DropHalf::kLower : DropHalf::kUpper;
}

void LinkList::InsideDropArea(SPoint local) {
  std::uint32_t row = 0;
  DropHalf half = DropHalf::kNone;
  RowAt(local, row, half);
  // Drag events arrive far more often than the mark moves, so the list is redrawn only when the
  // row or half changes.
  if (row == dropRow_ && half == dropHalf_) return;
  dropRow_ = row;
  dropHalf_ = half;
  Refresh();
}

void LinkList::LeaveDropArea() {
  // Also called at a drop, and does nothing when no mark is shown.
  if (dropRow_ == 0 && dropHalf_ == DropHalf::kNone) return;
  dropRow_ = 0;
  dropHalf_ = DropHalf::kNone;
  Refresh();
}

// The row menu.

void LinkList::RegisterMenu() {
  // BuildMenu calls this each time, so the menu is registered only when it is not found.
  if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, {"Link", {{"Delete Link", cmd_Clear}}});
}

std::unique_ptr<SMenu> LinkList::BuildMenu() {
  RegisterMenu();
  std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
  // Deleting needs both an editable document and a selected link; otherwise the command is shown
  // disabled.
  if (menu != nullptr) menu->EnableCommand(cmd_Clear, CanEdit() && SelectedLink() != nullptr);
  return menu;
}

void LinkList::DoMenu(const SPoint& where, bool immediate) {
  const std::unique_ptr<SMenu> menu = BuildMenu();
  if (menu == nullptr) return;
  ContextualMenu tracker(menu.get());
  SPoint port = where;
  // The click is in local coordinates, while the menu is tracked in port coordinates.
  LocalToPortPoint(port);
  const CommandT command = tracker.ChosenCommand(tracker.Track(port, kMenuTextTraits, immediate));
  // Closing the menu without a choice gives cmd_Nothing, which is not passed on.
  if (command != cmd_Nothing) ProcessCommand(command);
}

// Clicks.

bool LinkList::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
  // The list becomes the target before the selection changes, so that the keys in HandleKeyPress
  // reach it after a click.
  SwitchTarget(this);
  return LTableView::ClickSelect(cell, event);
}

// A press held still offers the row menu (at once with Control); one that
// moves drags the row's link out. Neither in a document that cannot be edited.
void LinkList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
  // Handled before the CanEdit test, so a double click is still reported for a document that
  // cannot be edited.
  if (event.clickCount > 1) {
    BroadcastMessage(msg_LinkDoubleClick, this);
    return;
  }
  if (!CanEdit()) return;
  if (!ContextualMenu::CheckMouseMoved(event)) {
    DoMenu(event.whereLocal, (event.record.modifiers & EventRecord::kControlKey) != 0);
    return;
  }
  Link* link = GetLink(cell);
  SRect rect;
  // A row without a link, or one with no visible rectangle, has nothing to drag.
  if (link == nullptr || !GetLocalCellRect(cell, rect)) return;
  LinkDragTask task(event.record, link, rect);
  task.DoDrag(GetWidget());
}

// Drawing.

void LinkList::DrawSelf() {
  {
    const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
    SRect frame;
    CalcLocalFrameRect(frame);
    frame.Fill(dc.get(), PColor::White(), 1.0);
  }
  LTableView::DrawSelf();
  // Drawn last, as the background and the cells would paint over it.
  DrawInsertionPoint();
}

void LinkList::DrawCell(const STableCell& cell, const SRect& rect) {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  {
    StDrawingState state(dc.get());
    const bool selected = CellIsSelected(cell);
    // An active list fills the selected row with grey; an inactive one leaves it white and only
    // outlines it.
    rect.Fill(dc.get(), selected && IsActive() ? PColor::Gray(2) : PColor::White(), 1.0);
    if (selected && !IsActive()) {
      dc->SetStroke(PColor::Gray(6));
      rect.Frame(dc.get());
    }
  }
  Link* link = GetLink(cell);
  if (link == nullptr) return;
  SRect row = rect;
  row.Inset(kRowInset, 0);
  DrawRow(link, row);
}

void LinkList::DrawRow(Link* link, const SRect& row) {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->SetRGBFillColor(0, 0, 0, 1);
  // Each pass moves on by 110, so the texts start at 10, 120 and 230 from the row's left, and the
  // kind letter follows at 340.
  std::int32_t left = row.Left() + kEarlierFirstLeft;
  const std::string texts[] = {link->Name(), DestinationName(*link), link->Guard()};
  for (const std::string& text : texts) {
    DrawText(dc.get(), SRect(left, row.Top(), left + kEarlierNameWidth, row.Bottom()), text);
    left += kEarlierColumnStep;
  }
  DrawText(dc.get(), SRect(left, row.Top(), left + kKindWidth, row.Bottom()), KindOf(*link));
}

void CLinkList::DrawRow(Link* link, const SRect& row) {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->SetRGBFillColor(0, 0, 0, 1);
  const std::int32_t first = row.Left() + kFirstLeft;
  // From the row's left the columns start at 10, 10 + 140 + 5 = 155 and 300.
  const std::int32_t second = first + kNameWidth + kGap;
  const std::int32_t third = second + kNameWidth + kGap;
  DrawText(dc.get(), SRect(first, row.Top(), first + kNameWidth, row.Bottom()), link->Label());
  DrawText(dc.get(), SRect(second, row.Top(), second + kNameWidth, row.Bottom()), DestinationName(*link));
  DrawText(dc.get(), SRect(third, row.Top(), third + kKindWidth, row.Bottom()), KindOf(*link));
  // Only a text link with a source of some length has anchor text to show; for others the row ends
  // after the kind.
  if (!link->IsTextLink() || link->GetSourceLength() <= 0) return;
  const std::int32_t fourth = third + kAnchorOffset;
  // The red part is 13107 / 65535 = 0.2. The colour is set after the other columns are drawn, so
  // it affects the anchor text alone.
  dc->SetRGBFillColor(0x3333 / 65535.0, 0, 1, 1);
  DrawText(dc.get(), SRect(fourth, row.Top(), fourth + kAnchorWidth, row.Bottom()), link->AnchorText());
}

void LinkList::DrawInsertionPoint() {
  SRect rect;
  // Nothing is drawn without a drop half, or when the row has no rectangle to draw in.
  if (dropHalf_ == DropHalf::kNone || !GetLocalCellRect({dropRow_, 1}, rect)) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->SetStroke(PColor::Gray(8));
  // The half unit centres a thin line on a pixel row. For a row from 36 to 54 the mark is at 36.5
  // or 53.5, inside the row in both cases.
  const double v = (dropHalf_ == DropHalf::kUpper ? rect.Top() : rect.Bottom() - 1) + 0.5;
  const double left = rect.Left() + kMarkInset;
  const double right = rect.Right() - kMarkInset;
  dc->BeginPath();
  dc->MoveToPoint(left, v);
  dc->AddLineToPoint(right, v);
  // Arrowheads pointing inwards at both ends.
  for (int i = 0; i < 3; ++i) {
    const double half = kArrowStrokes[i] / 2.0;
    // The strokes stand at 3.5, 4.5 and 5.5 from the left end, 6, 4 and 2 high, and are mirrored
    // at the right.
    const double leftX = rect.Left() + kArrowInset + i + 0.5;
    const double rightX = rect.Right() - kArrowInset - i - 0.5;
    dc->MoveToPoint(leftX, v - half);
    dc->AddLineToPoint(leftX, v + half);
    dc->MoveToPoint(rightX, v - half);
    dc->AddLineToPoint(rightX, v + half);
  }
  dc->StrokePath();
}

void LinkList::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LTableView::ResizeFrameBy(dWidth, dHeight, refresh);
  // The column must follow the frame, since rows are drawn and hit by the width of their cell.
  SetColWidth(GetFrame().Width(), 1, 1);
}
