/*
 * Keeps notes in the rows of a one-column table, paints them through a drawing policy, and turns
 * clicks, keys, drags and menu choices into calls on the viewer, the notes and the broadcast
 * listeners. Set fills the rows, and GetNode turns a cell back into its note; the rows hold bare
 * pointers, so they must be refilled or cleared before a note in them is deleted. The choice lives
 * in the table's own cell selection, which the menu, link and delete actions read through
 * ChosenNode. Without a viewer the preferences fall back to fixed values, and links, drops and
 * deletion do nothing.
 */
#include "views/map/NodeList.h"

#include <QImage>
#include <algorithm>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/MenuResource.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/LayoutInfo.h"
#include "map/drawing/NodeListDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/Linkable.h"
#include "views/drag/DragKinds.h"
#include "views/drag/NodeDragTask.h"

namespace {

// Used by PageRows when the table reports no positive row height, which keeps its division away
// from zero.
constexpr std::int32_t kDefaultRowHeight = 16;
// A single column narrower than the frame by more than this is widened.
constexpr std::int32_t kWidenSlack = 32;

}  // namespace

NodeList::NodeList(const SPaneInfo& info, LCommander* super)
    : LTableView(info), LCommander(super), policy_(std::make_unique<NodeListDrawingPolicy>()) {
  // The single column made here stays while Set and Clear replace rows, so a note's cell is {row,
  // 1} throughout.
  SetDefaultColWidth(info.frame.Width());
  InsertCols(1, 0);
}

NodeList::~NodeList() = default;

// A null policy is tolerated: rows then show just the background, and none can be dragged because
// MakeDragImage gives no image.
void NodeList::SetPolicy(DrawingPolicy* policy) { policy_.reset(policy); }

// Rows.

void NodeList::Set(const NodeVector& notes) {
  const Prefs* prefs = viewer_ != nullptr ? viewer_->GetPreferences() : nullptr;
  const int textSize = prefs != nullptr ? prefs->GetMapLabelSize() : 12;
  if (policy_ != nullptr) policy_->SetTextSize(textSize);
  UnselectAllCells();
  RemoveAllRows();
  InsertRows(static_cast<std::uint32_t>(notes.size()), 0);
  // Table rows count from 1 and the vector from 0. A null note still takes its row, so row n keeps
  // matching notes[n - 1]. Rows whose note is already selected in the document start out selected
  // here.
  for (std::uint32_t row = 1; row <= notes.size(); ++row) {
    SetNode({row, 1}, notes[row - 1]);
    if (notes[row - 1] != nullptr && notes[row - 1]->IsSelected()) SelectCell({row, 1});
  }
  // The product is cut to a whole number: a label size of 12 gives 19.2, so rows are 19 high.
  SetRowHeight(static_cast<std::int32_t>(textSize * kRowScale));
  Refresh();
}

void NodeList::Clear() {
  UnselectAllCells();
  RemoveAllRows();
  Refresh();
}

void NodeList::SetNode(const STableCell& cell, Node* note) { SetCellValue(cell, note); }

Node* NodeList::GetNode(const STableCell& cell) const {
  if (cell.row == 0 || !IsValidCell(cell)) return nullptr;
  return GetCellValue<Node*>(cell);
}

// Scans from the top, so a note listed twice is found at its first row. When nothing matches, the
// caller's cell is left as it was.
bool NodeList::Find(STableCell& cell, const Node* note) const {
  for (std::uint32_t row = 1; row <= CountRows(); ++row) {
    if (GetNode({row, 1}) == note) {
      cell = {row, 1};
      return true;
    }
  }
  return false;
}

bool NodeList::Has(const Node* note) const {
  STableCell cell;
  return Find(cell, note);
}

// Choosing.

Node* NodeList::ChosenNode() const { return GetNode(GetFirstSelectedCell()); }

// Changes the list's choice but not the document's selection, unlike MoveSelection.
bool NodeList::Select(const Node* note) {
  STableCell cell;
  if (!Find(cell, note)) return false;
  ScrollCellIntoFrame(cell);
  SelectCell(cell);
  return true;
}

void NodeList::SelectFirst() {
  // The list takes the keyboard even when it is empty or already has a choice, which is then kept.
  SwitchTarget(this);
  if (GetFirstSelectedCell().IsNullCell() && CountRows() > 0) SelectCell({1, 1});
}

void NodeList::GetSelectedCells(NodeVector& notes) const {
  if (Node* note = ChosenNode()) notes.push_back(note);
}

void NodeList::MoveSelection(int rows) {
  if (CountRows() == 0) return;
  const STableCell first = GetFirstSelectedCell();
  // With no choice yet, counting starts at row 1, so Down Arrow picks row 2 and Up Arrow row 1.
  const std::int64_t from = first.IsNullCell() ? 1 : first.row;
  // Signed 64-bit arithmetic lets the sum go below zero before clamping; in the unsigned row type,
  // row 3 moved by -10 would wrap to a huge number instead of ending at row 1.
  const std::int64_t to = std::clamp<std::int64_t>(from + rows, 1, CountRows());
  const STableCell cell{static_cast<std::uint32_t>(to), 1};
  UnselectAllCells();
  SelectCell(cell);
  ScrollCellIntoFrame(cell);
  Node* note = GetNode(cell);
  Hypertext* model = viewer_ != nullptr ? viewer_->GetHypertext() : nullptr;
  if (note != nullptr) {
    note->Select(false);
  } else if (model != nullptr && model->Selection() != nullptr) {
    model->Selection()->ClearSelection();
  }
}

std::int32_t NodeList::PageRows() const {
  const std::int32_t height = GetRowHeight() > 0 ? GetRowHeight() : kDefaultRowHeight;
  // Whole rows that fit: a frame 100 high with rows of 19 gives 5. A frame shorter than one row
  // gives 0, so the page keys keep the present choice.
  return GetFrame().Height() / height;
}

bool NodeList::HandleKeyPress(const EventRecord& event) {
  const int rows = static_cast<int>(CountRows());
  switch (event.character) {
    // Moving by the full row count overshoots from any row, and the clamp in MoveSelection turns
    // that into the first or last row.
    case EventRecord::kHomeChar: MoveSelection(-rows); return true;
    case EventRecord::kEndChar: MoveSelection(rows); return true;
    case EventRecord::kPageUpChar: MoveSelection(-PageRows()); return true;
    case EventRecord::kPageDownChar: MoveSelection(PageRows()); return true;
    case EventRecord::kUpArrowChar: MoveSelection(-1); return true;
    case EventRecord::kDownArrowChar: MoveSelection(1); return true;
    case EventRecord::kReturnChar:
      if (selectionMessage_ != msg_Nothing) BroadcastMessage(selectionMessage_, this);
      return true;
    default: return LCommander::HandleKeyPress(event);
  }
}

// Delete asks the chosen note to go and still lets the command travel on.
bool NodeList::ObeyCommand(CommandT command, void* parameter) {
  if (command == cmd_Clear) {
    Node* note = ChosenNode();
    if (note != nullptr && viewer_ != nullptr && viewer_->CanEdit()) note->AttemptToDelete();
    return false;
  }
  return LCommander::ObeyCommand(command, parameter);
}

// Links.

void NodeList::TrackLinkTool() {
  Node* note = ChosenNode();
  STableCell cell = GetFirstSelectedCell();
  SRect rect;
  if (note == nullptr || viewer_ == nullptr || !GetLocalCellRect(cell, rect)) return;
  SPoint centre((rect.Left() + rect.Right()) / 2, (rect.Top() + rect.Bottom()) / 2);
  LocalToPortPoint(centre);
  PortToGlobalPoint(centre);
  // These values stand for no text span, as in MakeLink's destination, unless the viewer puts an
  // anchor in their place.
  long start = -1, length = 0;
  viewer_->AnchorForToolAction(start, length);
  LinkRecord record(note, static_cast<std::int32_t>(start), static_cast<std::int32_t>(length), SRect());
  Linkable::Track(centre, record);
}

bool NodeList::MakeLink(SPoint globalPoint, LinkRecord& record) {
  SPoint local = globalPoint;
  GlobalToPortPoint(local);
  PortToLocalPoint(local);
  STableCell cell;
  if (viewer_ == nullptr || !GetCellHitBy(local, cell) || GetNode(cell) == nullptr) return false;
  record.dest = GetNode(cell);
  record.destStart = -1;
  record.destLength = 0;
  viewer_->CreateLink(record);
  return true;
}

// Drops.

Node* NodeList::DraggedNote(NativeDrag* drag) const {
  if (drag == nullptr || viewer_ == nullptr) return nullptr;
  NodeVector notes;
  return drag->GetNodeFlavorRecord(notes);
}

bool NodeList::IsAcceptable(NativeDrag* drag) {
  Node* note = DraggedNote(drag);
  // DraggedNote answers null without a viewer, so the viewer can be used here once the note is
  // known to be there.
  return note != nullptr && viewer_->CanReceiveNode(this, note);
}

bool NodeList::Accept(NativeDrag* drag, std::uint32_t, const SRect& itemBounds) {
  Node* note = DraggedNote(drag);
  if (note == nullptr || !viewer_->CanReceiveNode(this, note)) return false;
  viewer_->ReceiveDraggedNode(this, note, itemBounds.TopLeft());
  return true;
}

// Drawing.

void NodeList::DrawNode(Node* note, const SRect& rect, bool selected) {
  if (note == nullptr || policy_ == nullptr) return;
  LayoutInfo info;
  info.note = note;
  info.frame = rect;
  policy_->DrawNode(&info, rect, selected);
}

void NodeList::DrawSelf() {
  {
    const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
    const Prefs* prefs = viewer_ != nullptr ? viewer_->GetPreferences() : nullptr;
    const PColor back = prefs != nullptr ? prefs->GetColor("MapBackgroundColor") : PColor::White();
    SRect frame;
    CalcLocalFrameRect(frame);
    frame.Fill(dc.get(), back, 1.0);
  }
  LTableView::DrawSelf();
}

void NodeList::DrawCell(const STableCell& cell, const SRect& rect) {
  Node* note = GetNode(cell);
  if (note == nullptr || policy_ == nullptr) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  policy_->UseDC(dc.get());
  DrawNode(note, rect, CellIsSelected(cell));
  // The policy outlives this context, so it must let go of the pointer before the context is
  // destroyed on return.
  policy_->UseDC(nullptr);
}

// A click on a new row tells the listeners, so that a window with two lists
// can clear the other's choice.
bool NodeList::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
  SwitchTarget(this);
  // Must be worked out before the base class handles the click, because that changes the selection
  // being compared.
  const bool changed = !(cell == GetFirstSelectedCell());
  LTableView::ClickSelect(cell, event);
  if (changed && selectionMessage_ != msg_Nothing) BroadcastMessage(selectionMessage_, this);
  return true;
}

// A single press held still shows the row menu (at once with Control); one
// that moves drags the row out.
void NodeList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
  if (event.clickCount > 1) {
    if (doubleClickMessage_ != msg_Nothing) BroadcastMessage(doubleClickMessage_, this);
    return;
  }
  if (!ContextualMenu::CheckMouseMoved(event)) {
    DoMenu(event.whereLocal, (event.record.modifiers & EventRecord::kControlKey) != 0);
    return;
  }
  if (allowsDrags_) DragRow(cell, event);
}

void NodeList::DragRow(const STableCell& cell, const SMouseDownEvent& event) {
  Node* note = GetNode(cell);
  SRect rect;
  if (note == nullptr || !GetLocalCellRect(cell, rect)) return;
  const std::unique_ptr<QImage> image = MakeDragImage(note, rect);
  if (image == nullptr) return;
  // The task is handed a bare pointer to the image, which this method keeps alive until DoDrag
  // returns.
  NodeDragTask task(event.record, note, rect, image.get(), NodeVector());
  if (const auto* tovra = dynamic_cast<const Tovra*>(note->GetHypertext())) {
    task.SetFilePrefix(tovra->GetClippingFileName());
  }
  task.DoDrag(GetWidget());
}

std::unique_ptr<QImage> NodeList::MakeDragImage(Node* note, const SRect& rect) {
  if (note == nullptr || policy_ == nullptr || rect.IsEmpty()) return nullptr;
  auto image = std::make_unique<QImage>(rect.Width(), rect.Height(), QImage::Format_ARGB32_Premultiplied);
  if (image->isNull()) return nullptr;
  image->fill(Qt::transparent);
  Hypertext* model = note->GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  const bool selected = selection != nullptr && note->IsSelected();
  // The document never hears of the passing change of selection.
  StIgnoreChanges quiet(note);
  // The note is deselected as well as drawn with a false flag, so a policy that asks the note
  // itself also sees it unselected.
  if (selected) selection->Deselect(note);
  {
    QuartzDC dc(image.get());
    // Shifts the row to the image's corner: a row at (0, 57) is drawn at (0, 0).
    dc.TranslateCTM(-rect.Left(), -rect.Top());
    policy_->UseDC(&dc);
    DrawNode(note, rect, false);
    policy_->UseDC(nullptr);
  }
  // Puts the selection back while the change guard is still in scope, so this step is as quiet as
  // the deselection.
  if (selected) note->Select(true);
  return image;
}

// The row menu.

std::unique_ptr<SMenu> NodeList::BuildMenu() {
  // Must come before Create, which looks the menu up by its number.
  RegisterMenus();
  const bool canEdit = viewer_ != nullptr && viewer_->CanEdit();
  std::unique_ptr<SMenu> menu = SMenu::Create(canEdit ? kMenuID : kReadOnlyMenuID);
  if (menu == nullptr) return nullptr;
  const Node* note = ChosenNode();
  menu->EnableCommand(cmd_Clear, note != nullptr && canEdit);
  menu->EnableCommand(cmd_GoToOriginal, note != nullptr && note->IsAlias());
  return menu;
}

void NodeList::DoMenu(const SPoint& where, bool immediate) {
  const std::unique_ptr<SMenu> menu = BuildMenu();
  if (menu == nullptr) return;
  ContextualMenu tracker(menu.get());
  SPoint port = where;
  LocalToPortPoint(port);
  const CommandT command = tracker.ChosenCommand(tracker.Track(port, kMenuTextTraits, immediate));
  // Delete comes back through ObeyCommand, which checks the editing right again.
  if (command != cmd_Nothing) ProcessCommand(command);
}

void NodeList::RegisterMenus() {
  // A menu already registered under the number is kept, so repeated calls add nothing.
  if (MenuResource::Find(kMenuID) == nullptr) {
    MenuResource::Register(
        kMenuID, {"Note", {{"Delete", cmd_Clear}, {"-"}, {"Go to Original", cmd_GoToOriginal}}});
  }
  if (MenuResource::Find(kReadOnlyMenuID) == nullptr) {
    MenuResource::Register(kReadOnlyMenuID, {"Note", {{"Go to Original", cmd_GoToOriginal}}});
  }
}

void NodeList::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LTableView::ResizeFrameBy(dWidth, dHeight, refresh);
  AdaptToNewSurroundings();
}

void NodeList::AdaptToNewSurroundings() {
  if (CountRows() == 0 || CountCols() != 1) return;
  const std::int32_t width = GetFrame().Width();
  // Widens but does not narrow: in a frame 300 wide, a column of 260 grows to 300, while one of
  // 270 stays because it is not below 268.
  if (GetColWidth(1) < width - kWidenSlack) SetColWidth(width, 1, 1);
}
