/*
 * Shows a note's attributes in two columns, names on the left and in-place editors on the right,
 * and takes drops that reorder the list or set values. LayoutTable builds the rows and Set fills
 * them, keeping the same attribute pointer in both cells and creating the row's editor on first
 * need. An editor announces a finished value by message, and Commit turns it into an action on the
 * note. During a drag the filter first records the place under the mouse in dropRow_, dropCol_ and
 * dropAfter_; the Accept methods then read those fields to decide where the drop goes.
 */
#include "textwindow/AttributeListTable.h"

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <algorithm>

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/ArgList.h"
#include "foundation/text/SetList.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneDrawing.h"
#include "model/agents/AgentManager.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/AttributeTableDragTask.h"
#include "textwindow/InPlaceValueEditor.h"
#include "textwindow/PInPlaceHostView.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"
#include "views/drag/DropEventFilter.h"

namespace {

constexpr int kURLType = 9;
constexpr std::uint32_t kNameColumn = 1;
constexpr std::uint32_t kValueColumn = 2;

// A drop gives the table the drag's first item.
constexpr std::uint32_t kFirstItem = 1;

// The table's answers to a drag over its widget: the place under the mouse is
// marked, and the mark goes when the drag leaves or drops.
class TableDropFilter : public DropEventFilter {
 public:
  explicit TableDropFilter(AttributeListTable& table) : DropEventFilter(nullptr), table_(table) {}

 protected:
  void Leave() override { table_.UnhiliteDropArea(); }
  bool Over(const DragReference& drag) override {
    // The place is marked before the question is asked, because IsAcceptable for a URL looks at
    // the attribute of the marked row.
    table_.InsideDropArea(LocalOf(drag));
    return table_.ItemIsAcceptable(drag, kFirstItem);
  }
  bool Drop(const DragReference& drag) override {
    bool taken = false;
    Guarded([&] {
      // Marked again at the final mouse position, since the Accept methods take their target from
      // the mark and not from the bounds, which are passed empty.
      table_.InsideDropArea(LocalOf(drag));
      taken = table_.ReceiveDragItem(drag, kFirstItem, SRect());
    });
    table_.UnhiliteDropArea();
    return taken;
  }

 private:
  // The mouse in the table's image.
  SPoint LocalOf(const DragReference& drag) const {
    // Screen to widget, then widget to table image: a mouse 30 pixels down a widget scrolled by
    // 100 is at 130.
    const QPoint at = table_.GetWidget()->mapFromGlobal(QPoint(drag.where.h, drag.where.v));
    const SPoint scroll = table_.GetScrollPosition();
    return SPoint(at.x() + scroll.h, at.y() + scroll.v);
  }

  AttributeListTable& table_;
};

}  // namespace

void AttributeListTable::Register() {
  URegistrar::RegisterClass<AttributeListTable>(class_ID);
  URegistrar::RegisterClass<LInPlaceHostView>(LInPlaceHostView::class_ID);
  InPlaceValueEditor::Register();
}

AttributeListTable::AttributeListTable(const SPaneInfo& info, const SViewInfo& viewInfo,
                                       LCommander* super)
    : LTableView(info, viewInfo), LCommander(super), dropFilter_(std::make_unique<TableDropFilter>(*this)) {
  SetRowHeight(kRowHeight);
  SetDefaultColWidth(kNameColumnWidth);
  GetWidget()->setAcceptDrops(true);
  GetWidget()->installEventFilter(dropFilter_.get());
}

AttributeListTable::~AttributeListTable() {
  // The filter holds a reference to this table and is destroyed with its members, so the widget
  // must stop sending it events first.
  GetWidget()->removeEventFilter(dropFilter_.get());
  // The editors are sub-panes and go with the view.
  for (InPlaceValueEditor* editor : editors_)
    if (editor != nullptr) editor->RemoveListener(this);
}

void AttributeListTable::FinishCreateSelf() {
  SetRowHeight(kRowHeight);
}

// Lays out one row for each name the note has and returns their number; names the note lacks get
// no row, and a null note leaves an empty table.
std::uint32_t AttributeListTable::LayoutTable(Node* note, const std::vector<std::string>& names) {
  ForNode(note);
  std::vector<const Attribute*> rows;
  if (note != nullptr) {
    for (const std::string& name : names)
      if (note->HasAttribute(name)) rows.push_back(note->GetAttribute(name));
  }
  // While a value is being edited the rows are not rebuilt, as that would replace the editor in
  // use. The existing rows are refreshed instead, and the returned count is that of the names
  // found, not of the rows on show.
  if (HasActivePane() && note != nullptr) {
    if (viewer_ != nullptr) viewer_->SelectTextPane();
    UpdateTable(note);
    return std::uint32_t(rows.size());
  }
  RemoveAllRows();
  RemoveAllCols();
  InsertCols(2, 0);
  InsertRows(std::uint32_t(rows.size()), 0);
  SetTableWidths();
  // Rows count from 1 and the vector from 0. An invalid attribute keeps its row, but the row gets
  // no cell values and no editor here.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->IsValid()) Set(std::uint32_t(i + 1), note, rows[i]);
  Refresh();
  return std::uint32_t(rows.size());
}

void AttributeListTable::UpdateTable(Node* note) {
  if (note == nullptr) return;
  for (std::uint32_t row = 1; row <= CountRows(); ++row) {
    InPlaceValueEditor* editor = GetEditPane({row, kValueColumn});
    // Refilling the active editor would overwrite what the user is typing.
    if (editor != nullptr && editor->IsActive()) continue;
    Set(row, note, GetCellValue<const Attribute*>({row, kValueColumn}));
  }
  Refresh();
}

// Makes the note the table's current one and fills the row from it. A null attribute still clears
// both cells, but the row's editor is left as it was.
void AttributeListTable::Set(std::uint32_t row, Node* note, const Attribute* attribute) {
  note_ = note;
  SetCellValue({row, kNameColumn}, attribute);
  SetCellValue({row, kValueColumn}, attribute);
  InPlaceValueEditor* editor = MakeEditPane({row, kValueColumn});
  if (attribute == nullptr || editor == nullptr) return;
  editor->Set(note, attribute);
  if (attribute->IsEditable()) editor->Enable();
  else editor->Disable();
}

InPlaceValueEditor* AttributeListTable::MakeEditPane(const STableCell& cell) {
  if (cell.row < 1 || cell.row > editors_.size()) return nullptr;
  // A reference to the slot, so that the new editor is stored in editors_ by the assignment below.
  // Whatever column the cell names, the editor goes in the value column.
  InPlaceValueEditor*& editor = editors_[cell.row - 1];
  if (editor != nullptr) return editor;
  SRect rect;
  // A cell without a rectangle gets no editor now; the slot stays null and a later call tries
  // again.
  if (!GetLocalCellRect({cell.row, kValueColumn}, rect)) return nullptr;
  rect.SetLeft(rect.Left() + 1);
  // Leaves the bottom pixel free for the grid line that DrawCell puts there.
  rect.SetBottom(rect.Bottom() - 1);
  editor = InPlaceValueEditor::Create(this, rect, InPlaceValueEditor::kResource, this);
  editor->AddListener(this);
  return editor;
}

InPlaceValueEditor* AttributeListTable::GetEditPane(const STableCell& cell) const {
  return cell.row >= 1 && cell.row <= editors_.size() ? editors_[cell.row - 1] : nullptr;
}

InPlaceValueEditor* AttributeListTable::GetValueEditorFor(const Attribute* attribute) const {
  for (InPlaceValueEditor* editor : editors_)
    if (editor != nullptr && editor->GetAttribute() == attribute) return editor;
  return nullptr;
}

// The slots stay, one for each row, so MakeEditPane can fill them again.
void AttributeListTable::DeleteEditPanes() {
  for (InPlaceValueEditor*& editor : editors_) {
    delete editor;
    editor = nullptr;
  }
}

void AttributeListTable::InsertRows(std::uint32_t count, std::uint32_t afterRow) {
  // editors_ must keep one slot per row, with row n at index n - 1. The position is taken before
  // the base class adds its rows, because CountRows grows with them; the new slots start null.
  const std::uint32_t at = std::min(afterRow, CountRows());
  LTableView::InsertRows(count, afterRow);
  editors_.insert(editors_.begin() + at, count, nullptr);
}

void AttributeListTable::RemoveRows(std::uint32_t count, std::uint32_t fromRow) {
  if (fromRow < 1 || fromRow > CountRows()) return;
  // Cuts the range at the last row: with 5 rows, removing 3 from row 4 gives min(5, 6) = 5, so the
  // editors at indexes 3 and 4 are deleted and their slots erased.
  const std::uint32_t last = std::min(CountRows(), fromRow + count - 1);
  for (std::uint32_t row = fromRow; row <= last; ++row) delete editors_[row - 1];
  editors_.erase(editors_.begin() + (fromRow - 1), editors_.begin() + last);
  LTableView::RemoveRows(count, fromRow);
}

std::string AttributeListTable::Get(const STableCell& cell) const {
  if (cell.col == kNameColumn) {
    const Attribute* attribute = GetAttribute(cell);
    return attribute != nullptr ? attribute->Name() : std::string();
  }
  const InPlaceValueEditor* editor = GetEditPane(cell);
  return cell.col == kValueColumn && editor != nullptr ? editor->Get() : std::string();
}

const Attribute* AttributeListTable::GetAttribute(std::uint32_t row) const {
  return GetAttribute(STableCell{row, kNameColumn});
}

const Attribute* AttributeListTable::GetAttribute(const STableCell& cell) const {
  const auto* attribute = GetCellValue<const Attribute*>(cell);
  // A hidden attribute counts as none, so its cell shows no name and can be neither selected nor
  // dropped on.
  return attribute != nullptr && !attribute->IsHidden() ? attribute : nullptr;
}

bool AttributeListTable::HasActivePane() const {
  return std::any_of(editors_.begin(), editors_.end(),
                     [](const InPlaceValueEditor* editor) { return editor != nullptr && editor->IsActive(); });
}

void AttributeListTable::SetTableWidths() {
  if (viewer_ == nullptr) return;
  SetColWidth(kNameColumnWidth, kNameColumn, kNameColumn);
  AdaptToNewSurroundings();
}

void AttributeListTable::AdaptToNewSurroundings() {
  // The value column takes what the name column leaves, if that is more than 32 pixels. With a
  // name column of 100, a frame of 300 gives it 200, while a frame of 130 leaves its width
  // unchanged.
  const std::int32_t width = GetFrame().Width();
  const std::int32_t nameWidth = GetColWidth(kNameColumn);
  if (CountRows() > 0 && CountCols() == 2 && nameWidth + 32 < width)
    SetColWidth(width - nameWidth, kValueColumn, kValueColumn);
}

void AttributeListTable::ListenToMessage(MessageT message, void* ioParam) {
  // The sender must pass the pointer as an InPlaceValueEditor, because the cast from void* checks
  // nothing.
  if (message == msg_ValueCommitted) Commit(static_cast<InPlaceValueEditor*>(ioParam));
}

void AttributeListTable::Commit(InPlaceValueEditor* editor) {
  // Declared first, so it lasts until the batch below has been closed; locals are destroyed in
  // reverse order.
  const StDisableAgents noAgents;
  ThrowIfNot(editor != nullptr && editor->GetAttribute() != nullptr && editor->GetNode() != nullptr,
             "a value was committed without a note or an attribute");
  // Attribute and note are read from the editor up front, since the editor may be gone once the
  // action has been posted.
  const Attribute* attribute = editor->GetAttribute();
  Node* note = editor->GetNode();
  if (note->IsHidden()) return;
  const StChanges batch(note);
  const std::string oldValue = note->GetString(attribute);
  // The editor's text is turned back into stored form before comparing, so a difference in
  // formatting alone posts no action.
  const std::string newValue = attribute->Deformat(editor->Get());
  if (newValue != oldValue)
    PostAction(std::make_unique<ChangeAttributeAction>(note, attribute->Name(), newValue));
  // Looked up again rather than reusing the argument, because the action may have laid the table
  // out anew. Setting it shows the value the note now holds.
  if (InPlaceValueEditor* shown = GetValueEditorFor(attribute)) shown->Set(note, attribute);
}

bool AttributeListTable::HandleKeyPress(const EventRecord& event) {
  // Tab moves to the next editable row and Option-Tab to the window's other pane; other keys go to
  // the base commander.
  if (event.character != EventRecord::kTabChar) return LCommander::HandleKeyPress(event);
  if ((event.modifiers & EventRecord::kOptionKey) != 0) {
    if (viewer_ != nullptr) viewer_->DoSwitchPanes();
  } else {
    GoToNextRow();
  }
  return true;
}

// Ends the current edit, which may commit it, and starts the next one, wrapping past the last row.
// Nothing happens when no editor is active.
void AttributeListTable::GoToNextRow() {
  const std::size_t count = editors_.size();
  std::size_t current = 0;
  while (current < count && !(editors_[current] != nullptr && editors_[current]->IsActive())) ++current;
  if (current == count) return;
  // The commit may lay the table out again with new editors.
  editors_[current]->StopEditing();
  // With another number of rows the index no longer tells which row was current, so the move is
  // given up.
  if (editors_.size() != count) return;
  for (std::size_t step = 1; step < count; ++step) {
    // With 4 rows and index 2 current, the steps try 3, 0 and 1. The current row is not tried
    // again, so a table of one row just stops editing.
    InPlaceValueEditor* next = editors_[(current + step) % count];
    if (next != nullptr && next->HasTextPane()) {
      next->StartEditing();
      return;
    }
  }
}

void AttributeListTable::SelectFirstCell() {
  if (!IsVisible() || !IsValidCell({1, kValueColumn})) return;
  SelectCell({1, kValueColumn});
  if (InPlaceValueEditor* editor = GetEditPane({1, kValueColumn})) editor->StartEditing();
}

// A request for a name cell, or for an attribute that is hidden or not editable, leaves the
// selection as it is.
void AttributeListTable::SelectCell(const STableCell& cell) {
  if (cell.col != kValueColumn) return;
  const Attribute* attribute = GetAttribute(cell);
  if (attribute == nullptr || !attribute->IsEditable()) return;
  LTableView::SelectCell(cell);
}

bool AttributeListTable::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
  const Attribute* attribute = GetAttribute(cell);
  // A name cell serves as a drag handle: it starts a drag once the mouse has moved and is never
  // selected, hence false in either case.
  if (cell.col == kNameColumn) {
    if (attribute != nullptr && ContextualMenu::CheckMouseMoved(event, 30)) {
      SRect rect;
      GetLocalCellRect(cell, rect);
      AttributeTableDragTask drag(event.record, const_cast<Attribute*>(attribute), rect);
      drag.DoDrag(GetWidget());
    }
    return false;
  }
  if (attribute == nullptr || !attribute->IsEditable()) return false;
  SelectCell(cell);
  return true;
}

void AttributeListTable::ClickCell(const STableCell&, const SMouseDownEvent& event) {
  const MessageT message = event.clickCount > 1 ? doubleClickMessage_ : clickMessage_;
  if (message != msg_Nothing) BroadcastMessage(message, this);
}

void AttributeListTable::DrawSelf() {
  LTableView::DrawSelf();
  // The base class has drawn the cells by now, so the mark lies on top. Row 0 stands for no place
  // in the table and gets no mark.
  if (!hilited_ || dropRow_ == 0) return;
  SRect rect;
  if (!GetLocalCellRect({dropRow_, std::max<std::uint32_t>(dropCol_, 1)}, rect)) return;
  // The frame surrounds the half of the cell nearer the insertion point: for a cell from 40 to 56,
  // after means 48 to 56 and before means 40 to 48.
  if (dropAfter_) rect.SetTop(rect.Top() + rect.Height() / 2);
  else rect.SetBottom(rect.Top() + rect.Height() / 2);
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->SetRGBStrokeColor(0.2, 0.4, 0.9, 1.0);
  dc->PenSize(2);
  rect.Frame(dc.get());
}

void AttributeListTable::DrawCell(const STableCell& cell, const SRect& rect) {
  if (note_ == nullptr || note_->IsHidden()) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  rect.Fill(dc.get(), PColor::White(), 1.0);
  const Attribute* attribute = GetAttribute(cell);
  Hypertext* document = note_->GetHypertext();
  // The cell is already white here, so an attribute the document does not hold leaves it blank and
  // without grid lines.
  if (attribute == nullptr || document == nullptr || !document->Attributes()->Has(attribute)) return;
  dc->Antialias(true);
  if (cell.col == kNameColumn) {
    // The clip ends with this block; the grid lines below start one pixel left of the cell and
    // would otherwise be cut.
    StDrawingState clip(dc.get());
    rect.Clip(dc.get());
    const std::string font = note_->GetString("NameFont");
    dc->SetFont(font.empty() ? std::string("Lucida Grande") : font, kTextSize);
    SRect area = rect;
    area.Inset(4, 1);
    TextBoxStyle style;
    style.font = font;
    style.size = kTextSize;
    // Italics mark the names of attributes that cannot be edited.
    style.italic = !attribute->IsEditable();
    area.DrawLine(dc.get(), UnicodeString(attribute->Name(), true), -1, &style);
  }
  dc->SetRGBStrokeColor(0xD000 / 65535.0, 0xD000 / 65535.0, 0xD000 / 65535.0, 1.0);
  dc->PenSize(1);
  dc->BeginPath();
  // A line one pixel wide is centred on its path, so the half pixel makes it fill exactly the
  // cell's last row: with a bottom of 16 it covers 15 to 16.
  dc->MoveToPoint(rect.Left() - 1, rect.Bottom() - 0.5);
  dc->AddLineToPoint(rect.Right(), rect.Bottom() - 0.5);
  dc->MoveToPoint(rect.Right() - 0.5, rect.Top());
  dc->AddLineToPoint(rect.Right() - 0.5, rect.Bottom() - 1);
  dc->StrokePath();
}

// ---- drops

SPoint AttributeListTable::LocalOfGlobal(SPoint global) const {
  GlobalToPortPoint(global);
  PortToLocalPoint(global);
  return global;
}

bool AttributeListTable::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  return Drag::IsItemAcceptable(drag, item, this);
}

bool AttributeListTable::ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& bounds) {
  return Drag::ReceiveItem(drag, item, bounds, this);
}

// Finds the cell for a point even when it misses them all, by taking the nearest row. With three
// rows 16 high, v = 100 gives 100 / 16 + 1 = 7, clamped to 3, so a drop below the rows counts for
// the last one. An empty table gives a default cell.
STableCell AttributeListTable::GetDragCell(SPoint local) const {
  STableCell cell;
  if (GetCellHitBy(local, cell)) return cell;
  if (CountRows() == 0) return {};
  std::uint32_t row = local.v < 0 ? 1 : std::uint32_t(local.v / kRowHeight) + 1;
  row = std::clamp<std::uint32_t>(row, 1, CountRows());
  const std::uint32_t col = local.h >= GetColWidth(kNameColumn) ? kValueColumn : kNameColumn;
  return {row, col};
}

void AttributeListTable::InsideDropArea(SPoint local) {
  const STableCell cell = GetDragCell(local);
  SRect rect;
  if (!GetLocalCellRect(cell, rect)) {
    DrawInsertionPoint({}, false);
    return;
  }
  // The lower half of a cell means after it, the upper half before it.
  DrawInsertionPoint(cell, local.v >= rect.Top() + rect.Height() / 2);
}

void AttributeListTable::DrawInsertionPoint(const STableCell& cell, bool after) {
  // The filter calls this on each drag move; an unchanged place must not cause another redraw.
  if (hilited_ && cell.row == dropRow_ && cell.col == dropCol_ && after == dropAfter_) return;
  UnhiliteDropArea();
  dropRow_ = cell.row;
  dropCol_ = cell.col;
  dropAfter_ = after;
  HiliteDropArea();
}

void AttributeListTable::HiliteDropArea() {
  hilited_ = true;
  Refresh();
}

void AttributeListTable::UnhiliteDropArea() {
  if (!hilited_) return;
  // Only the flag is cleared. The drop place itself stays in its fields until the next mark.
  hilited_ = false;
  Refresh();
}

bool AttributeListTable::DraggingOutOfTable(const std::string& name, SPoint local) const {
  SRect frame;
  CalcLocalFrameRect(frame);
  // Only a listed name dropped well below the frame counts; the other sides do not. With a bottom
  // of 200 and a distance of 20, v = 221 is out and 220 is not.
  return Has(name) && local.v > frame.Bottom() + kDragOutDistance;
}

bool AttributeListTable::IsAcceptable(AttributeTableDrag*) { return true; }

bool AttributeListTable::IsAcceptable(URLDrag*) {
  const Attribute* attribute = GetAttribute(STableCell{dropRow_, kValueColumn});
  return attribute != nullptr && attribute->GetType() == kURLType;
}

bool AttributeListTable::Accept(AttributeTableDrag* drag, std::uint32_t, const SRect&) {
  const std::string name = drag->Get();
  // A name pulled out below the table is removed from the list; dropped elsewhere it is moved or
  // added.
  if (DraggingOutOfTable(name, LocalOfGlobal(drag->Reference().where))) {
    DoDelete(name);
    return true;
  }
  return DoAccept(name);
}

bool AttributeListTable::Accept(AttributeDrag* drag, std::uint32_t, const SRect&) {
  return DoAccept(drag->Get());
}

bool AttributeListTable::Accept(TextDrag* drag, std::uint32_t, const SRect&) {
  return DropCell() != nullptr && DropValue(drag->Get());
}

bool AttributeListTable::Accept(URLDrag* drag, std::uint32_t, const SRect&) {
  return DropCell() != nullptr && DropValue(drag->GetURLData());
}

const Attribute* AttributeListTable::DropCell() const {
  // Null unless the mark is on a value cell, so text and URLs dropped on a name are refused.
  if (dropCol_ != kValueColumn || note_ == nullptr) return nullptr;
  return GetAttribute(STableCell{dropRow_, kValueColumn});
}

bool AttributeListTable::DropValue(const std::string& value) {
  const Attribute* attribute = DropCell();
  if (attribute == nullptr) return false;
  note_->Set(attribute, value);
  // Follows the write to the note, since the editor is handed the note and attribute and not the
  // value.
  Set(dropRow_, note_, attribute);
  note_->Changed(1);
  Refresh();
  return true;
}

// Puts the name into KeyAttributes at the marked place, moving it when it is already listed.
bool AttributeListTable::DoAccept(const std::string& name) {
  if (note_ == nullptr) return false;
  ArgList names(note_->GetString("KeyAttributes"), ';');
  std::vector<std::string> list = names.GetList();
  const auto old = std::find(list.begin(), list.end(), name);
  const bool known = old != list.end();
  // Kept as an index because the insertion below invalidates the iterator.
  const std::size_t oldIndex = std::size_t(old - list.begin());
  // The list index of the marked row; with no row marked the name goes to the end.
  std::size_t at = dropRow_ == 0 ? list.size() : std::min<std::size_t>(dropRow_ - 1, list.size());
  if (dropAfter_ && at != list.size()) ++at;
  list.insert(list.begin() + std::ptrdiff_t(at), name);
  // Inserting shifts an old entry at or behind the new place by one. In A;B;C;D, dropping A after
  // C inserts at 3 and erases 0, giving B;C;A;D; dropping D before B inserts at 1 and erases 4,
  // giving A;D;B;C.
  if (known) list.erase(list.begin() + std::ptrdiff_t(oldIndex >= at ? oldIndex + 1 : oldIndex));
  ArgList joined;
  for (const std::string& item : list) joined.push_back(item);
  note_->Set("KeyAttributes", joined.ToString(";"));
  // A new name needs another row, which is left to the viewer. A move keeps the number of rows, so
  // they are refilled below in the new order.
  if (!known) {
    if (viewer_ != nullptr) viewer_->EditTable();
    return true;
  }
  for (std::size_t row = 0; row < list.size() && row < CountRows(); ++row)
    Set(std::uint32_t(row + 1), note_, note_->GetAttribute(list[row]));
  Refresh();
  return true;
}

void AttributeListTable::DoDelete(const std::string& name) {
  if (note_ == nullptr) return;
  SetList names(note_->GetString("KeyAttributes"), ';');
  names.Remove(name, ';');
  note_->Set("KeyAttributes", names.ToString(";"));
  // Without a viewer, only the note's list is changed here.
  if (viewer_ == nullptr) return;
  viewer_->LayoutTable(note_);
  viewer_->KeyAttributesChanged();
}

bool AttributeListTable::Has(const std::string& name) const {
  return note_ != nullptr && SetList(note_->GetString("KeyAttributes"), ';').Has(name);
}
