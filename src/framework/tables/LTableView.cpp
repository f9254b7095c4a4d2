/*
 * Cells are stored row by row, and each row holds one string per entry of colWidths_, which also
 * defines the column count. Cell numbers start at 1 and the vectors at 0, hence the subtractions
 * throughout. Drawing and hit testing work from the same row height and column widths. Whatever
 * changes those or the number of rows or columns must call AdaptImage afterwards, or the
 * scrollable image no longer fits the cells.
 */
#include "framework/tables/LTableView.h"

#include <algorithm>
#include <numeric>

LTableView::LTableView(const SPaneInfo& info, const SViewInfo& viewInfo) : LView(info, viewInfo) {}

void LTableView::SetRowHeight(std::int32_t height) {
  // Hit testing and drawing divide by the row height, so it must never be 0.
  rowHeight_ = std::max<std::int32_t>(height, 1);
  AdaptImage();
}

void LTableView::SetColWidth(std::int32_t width, std::uint32_t fromCol, std::uint32_t toCol) {
  // The range is cut to existing columns: 0 starts at the first, and a toCol past the last stops
  // there.
  for (std::uint32_t col = std::max<std::uint32_t>(fromCol, 1); col <= toCol && col <= CountCols(); ++col)
    colWidths_[col - 1] = std::max<std::int32_t>(width, 0);
  AdaptImage();
}

std::int32_t LTableView::GetColWidth(std::uint32_t col) const {
  return col >= 1 && col <= CountCols() ? colWidths_[col - 1] : 0;
}

bool LTableView::IsValidCell(const STableCell& cell) const {
  return cell.row >= 1 && cell.row <= CountRows() && cell.col >= 1 && cell.col <= CountCols();
}

// Sums the widths before the column: with widths 100, 50 and 80, column 3 starts at 150. The
// column must be at least 1, so callers check the cell first.
std::int32_t LTableView::ColLeft(std::uint32_t col) const {
  return std::accumulate(colWidths_.begin(), colWidths_.begin() + (col - 1), std::int32_t(0));
}

bool LTableView::GetLocalCellRect(const STableCell& cell, SRect& rect) const {
  if (!IsValidCell(cell)) return false;
  const std::int32_t left = ColLeft(cell.col);
  const std::int32_t top = std::int32_t(cell.row - 1) * rowHeight_;
  rect = SRect(left, top, left + colWidths_[cell.col - 1], top + rowHeight_);
  return true;
}

bool LTableView::GetCellHitBy(SPoint local, STableCell& cell) const {
  // Division rounds towards zero, so without this test a point at v = -5 would land in row 1.
  if (local.v < 0 || local.h < 0) return false;
  // With rows 16 high, v = 35 gives 35 / 16 + 1 = row 3.
  const std::uint32_t row = std::uint32_t(local.v / rowHeight_) + 1;
  if (row > CountRows()) return false;
  std::int32_t left = 0;
  for (std::uint32_t col = 1; col <= CountCols(); ++col) {
    left += colWidths_[col - 1];
    // A column of width 0 is never hit, since its right edge equals the one already passed.
    if (local.h < left) {
      cell = {row, col};
      return true;
    }
  }
  return false;
}

void LTableView::ScrollCellIntoFrame(const STableCell& cell) {
  SRect rect;
  if (!GetLocalCellRect(cell, rect)) return;
  const SPoint scroll = GetScrollPosition();
  const std::int32_t height = GetFrame().Height();
  std::int32_t v = scroll.v;
  if (rect.Top() < v) v = rect.Top();
  else if (rect.Bottom() > v + height) v = std::min(rect.Top(), rect.Bottom() - height);
  if (v != scroll.v) ScrollImageTo(scroll.h, v, true);
}

void LTableView::InsertRows(std::uint32_t count, std::uint32_t afterRow) {
  const std::uint32_t at = std::min(afterRow, CountRows());
  cells_.insert(cells_.begin() + at, count, std::vector<std::string>(CountCols()));
  // The selection stays with its cell: with row 4 selected, two rows inserted after row 3 make it
  // row 6. SelectionChanged is not called, as the chosen cell is the same.
  if (!selected_.IsNullCell() && selected_.row > at) selected_.row += count;
  AdaptImage();
  Refresh();
}

void LTableView::RemoveRows(std::uint32_t count, std::uint32_t fromRow) {
  if (fromRow < 1 || fromRow > CountRows()) return;
  // The last row removed, inclusive. Removing 3 rows from row 2 of 10 gives last = 4, and a
  // selection in row 7 moves to row 4.
  const std::uint32_t last = std::min(CountRows(), fromRow + count - 1);
  cells_.erase(cells_.begin() + (fromRow - 1), cells_.begin() + last);
  if (!selected_.IsNullCell() && selected_.row >= fromRow) {
    if (selected_.row <= last) UnselectAllCells();
    else selected_.row -= last - fromRow + 1;
  }
  AdaptImage();
  Refresh();
}

void LTableView::InsertCols(std::uint32_t count, std::uint32_t afterCol) {
  const std::uint32_t at = std::min(afterCol, CountCols());
  colWidths_.insert(colWidths_.begin() + at, count, defaultColWidth_);
  // Every row grows along with colWidths_, because cells are indexed on the strength of the column
  // count alone.
  for (auto& row : cells_) row.insert(row.begin() + at, count, std::string());
  AdaptImage();
  Refresh();
}

// The rows remain, each with no cells, so columns inserted later fill them with empty strings.
void LTableView::RemoveAllCols() {
  colWidths_.clear();
  for (auto& row : cells_) row.clear();
  UnselectAllCells();
  AdaptImage();
  Refresh();
}

void LTableView::SetCellData(const STableCell& cell, const std::string& bytes) {
  // Stores without asking for a redraw; the caller refreshes when the change should show.
  if (IsValidCell(cell)) cells_[cell.row - 1][cell.col - 1] = bytes;
}

std::string LTableView::GetCellData(const STableCell& cell) const {
  return IsValidCell(cell) ? cells_[cell.row - 1][cell.col - 1] : std::string();
}

void LTableView::SelectCell(const STableCell& cell) {
  // A cell outside the table clears the selection. Choosing the current cell again does nothing,
  // so SelectionChanged follows real changes only.
  const STableCell chosen = IsValidCell(cell) ? cell : STableCell{};
  if (chosen == selected_) return;
  selected_ = chosen;
  Refresh();
  SelectionChanged();
}

void LTableView::UnselectAllCells() {
  if (selected_.IsNullCell()) return;
  selected_ = {};
  Refresh();
  SelectionChanged();
}

void LTableView::DrawSelf() {
  if (CountRows() == 0 || CountCols() == 0) return;
  const SPoint scroll = GetScrollPosition();
  const std::int32_t bottom = scroll.v + GetFrame().Height();
  // Starts at the row that crosses the frame's top edge: scrolled to 40 with rows 16 high, that is
  // row 3, which begins at 32.
  const std::uint32_t firstRow = std::uint32_t(std::max(scroll.v, 0) / rowHeight_) + 1;
  for (std::uint32_t row = firstRow; row <= CountRows(); ++row) {
    if (std::int32_t(row - 1) * rowHeight_ >= bottom) break;
    for (std::uint32_t col = 1; col <= CountCols(); ++col) {
      SRect rect;
      GetLocalCellRect({row, col}, rect);
      DrawCell({row, col}, rect);
    }
  }
  // The highlight comes after the cells, which would otherwise paint over it.
  if (selected_.IsNullCell()) return;
  if (IsActive()) HiliteCellActively(selected_, true);
  else HiliteCellInactively(selected_, true);
}

void LTableView::ClickSelf(const SMouseDownEvent& event) {
  STableCell cell;
  if (!GetCellHitBy(event.whereLocal, cell)) return;
  // Selection comes first, so by default ClickCell finds the clicked cell already selected. A
  // subclass that answers false from ClickSelect suppresses ClickCell.
  if (ClickSelect(cell, event)) ClickCell(cell, event);
}

bool LTableView::ClickSelect(const STableCell& cell, const SMouseDownEvent&) {
  SelectCell(cell);
  return true;
}

void LTableView::AdaptImage() {
  const std::int32_t width = std::accumulate(colWidths_.begin(), colWidths_.end(), std::int32_t(0));
  ResizeImageTo(width, std::int32_t(CountRows()) * rowHeight_, false);
}
