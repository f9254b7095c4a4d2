/*
 * Keeps the outline in rows_, parents before their children, and derives from it the rows that the
 * base table shows. Each change of structure or of an open state edits rows_ first and then calls
 * Expose, which rebuilds exposed_ and fills the base table's cells again. A wide-open number is a
 * position in rows_ counted from 1, an exposed number one in exposed_, and 0 stands for no row in
 * both. Drawing and clicks arrive with exposed numbers and go through GetWideOpenIndex before a
 * level or state is read.
 */
#include "framework/tables/LTextHierTable.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

LTextHierTable::LTextHierTable(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LTableView(info, viewInfo) {}

void LTextHierTable::SetTextTraits(std::int16_t leafTraits, std::int16_t parentTraits) {
  leafTraits_ = leafTraits;
  parentTraits_ = parentTraits;
}

// A branch is one unbroken stretch of rows_, so the first row that is not deeper ends it. With
// levels 0, 1, 2, 1, 0 the branch at index 0 ends at 4 and the one at index 1 ends at 3.
std::size_t LTextHierTable::EndOfSubtree(std::size_t index) const {
  std::size_t end = index + 1;
  while (end < rows_.size() && rows_[end].level > rows_[index].level) ++end;
  return end;
}

std::uint32_t LTextHierTable::InsertSiblingRows(std::uint32_t count, std::uint32_t afterRow,
                                                bool collapsible) {
  const bool top = afterRow == 0 || afterRow > rows_.size();
  // Row 0 means the front and a number past the end means the end, both at level 0. Otherwise the
  // new rows go past the row's descendants, which would else become children of the new rows.
  const std::size_t at = afterRow == 0 ? 0 : top ? rows_.size() : EndOfSubtree(afterRow - 1);
  Row row;
  row.level = top ? 0 : rows_[afterRow - 1].level;
  row.collapsible = collapsible;
  rows_.insert(rows_.begin() + at, count, row);
  Expose();
  return std::uint32_t(at + count);
}

std::uint32_t LTextHierTable::AddLastChildRow(std::uint32_t parentRow, bool collapsible) {
  // With no such parent the row goes to the end of the table as a sibling of the last row, so at
  // that row's level; in an empty table it is a top-level row.
  if (parentRow == 0 || parentRow > rows_.size()) return InsertSiblingRows(1, CountAllRows(), collapsible);
  const std::size_t at = EndOfSubtree(parentRow - 1);
  Row row;
  row.level = rows_[parentRow - 1].level + 1;
  row.collapsible = collapsible;
  rows_.insert(rows_.begin() + at, row);
  Expose();
  return std::uint32_t(at + 1);
}

void LTextHierTable::RemoveRows(std::uint32_t count, std::uint32_t fromRow) {
  if (fromRow < 1 || fromRow > rows_.size()) return;
  // A count past the end stops at the last row. Only the counted rows go, so a caller that removes
  // a branch has to count its descendants in.
  const std::size_t last = std::min<std::size_t>(rows_.size(), fromRow - 1 + std::size_t(count));
  rows_.erase(rows_.begin() + (fromRow - 1), rows_.begin() + last);
  Expose();
}

void LTextHierTable::SetRowData(std::uint32_t wideOpenRow, std::uint32_t col, const std::string& bytes) {
  if (wideOpenRow < 1 || wideOpenRow > rows_.size() || col < 1 || col > CountCols()) return;
  auto& data = rows_[wideOpenRow - 1].data;
  if (data.size() < CountCols()) data.resize(CountCols());
  data[col - 1] = bytes;
  // A hidden row has no cell in the base table; its bytes wait in rows_ until an Expose shows the
  // row.
  if (const std::uint32_t exposed = GetExposedIndex(wideOpenRow)) SetCellData({exposed, col}, bytes);
}

std::string LTextHierTable::GetRowData(std::uint32_t wideOpenRow, std::uint32_t col) const {
  if (wideOpenRow < 1 || wideOpenRow > rows_.size()) return {};
  const auto& data = rows_[wideOpenRow - 1].data;
  return col >= 1 && col <= data.size() ? data[col - 1] : std::string();
}

std::uint32_t LTextHierTable::GetWideOpenIndex(std::uint32_t exposedRow) const {
  return exposedRow >= 1 && exposedRow <= exposed_.size() ? exposed_[exposedRow - 1] : 0;
}

std::uint32_t LTextHierTable::GetExposedIndex(std::uint32_t wideOpenRow) const {
  for (std::size_t i = 0; i < exposed_.size(); ++i)
    if (exposed_[i] == wideOpenRow) return std::uint32_t(i + 1);
  return 0;
}

std::uint32_t LTextHierTable::GetNestingLevel(std::uint32_t wideOpenRow) const {
  return wideOpenRow >= 1 && wideOpenRow <= rows_.size() ? rows_[wideOpenRow - 1].level : 0;
}

bool LTextHierTable::IsCollapsable(std::uint32_t wideOpenRow) const {
  return wideOpenRow >= 1 && wideOpenRow <= rows_.size() && rows_[wideOpenRow - 1].collapsible;
}

bool LTextHierTable::IsExpanded(std::uint32_t wideOpenRow) const {
  return IsCollapsable(wideOpenRow) && rows_[wideOpenRow - 1].expanded;
}

void LTextHierTable::ExpandRow(std::uint32_t wideOpenRow) {
  if (!IsCollapsable(wideOpenRow) || IsExpanded(wideOpenRow)) return;
  rows_[wideOpenRow - 1].expanded = true;
  Expose();
}

void LTextHierTable::CollapseRow(std::uint32_t wideOpenRow) {
  if (!IsExpanded(wideOpenRow)) return;
  rows_[wideOpenRow - 1].expanded = false;
  Expose();
}

void LTextHierTable::Expose() {
  // The selection is taken as a wide-open number before exposed_ is cleared, because exposed
  // numbers shift when rows open or close.
  const std::uint32_t selected = GetWideOpenIndex(GetFirstSelectedCell().row);
  const std::uint32_t selectedCol = GetFirstSelectedCell().col;
  exposed_.clear();
  std::uint32_t hiddenBelow = UINT32_MAX;  // rows deeper than this level are inside a closed row
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // With levels 0, 1, 2, 1 and row 1 open but row 2 closed, row 2 sets hiddenBelow to 1, row 3
    // is skipped and row 4 is shown: exposed_ becomes 1, 2, 4.
    if (rows_[i].level > hiddenBelow) continue;
    hiddenBelow = UINT32_MAX;
    exposed_.push_back(std::uint32_t(i + 1));
    if (!rows_[i].expanded) hiddenBelow = rows_[i].level;
  }
  // The base versions are named outright: this class's own RemoveRows would erase from rows_ and
  // call Expose again.
  LTableView::RemoveRows(CountRows(), 1);
  LTableView::InsertRows(std::uint32_t(exposed_.size()), 0);
  for (std::uint32_t row = 1; row <= exposed_.size(); ++row) {
    const auto& data = rows_[exposed_[row - 1] - 1].data;
    for (std::uint32_t col = 1; col <= CountCols() && col <= data.size(); ++col)
      SetCellData({row, col}, data[col - 1]);
  }
  // A selected row now inside a closed branch has no exposed number, so nothing is selected in its
  // place.
  if (const std::uint32_t row = GetExposedIndex(selected)) SelectCell({row, selectedCol});
}

SRect LTextHierTable::CalcCellFlagRect(const STableCell& cell) const {
  SRect rect;
  if (cell.col != 1 || !GetLocalCellRect(cell, rect)) return SRect();
  const std::uint32_t row = GetWideOpenIndex(cell.row);
  if (!IsCollapsable(row)) return SRect();
  // At level 2 with an indent of 16 the triangle starts 34 pixels in and ends at 46, left of the
  // text, which starts at 52 with the default first indent.
  const std::int32_t left = rect.Left() + std::int32_t(GetNestingLevel(row)) * levelIndent_ + 2;
  const std::int32_t top = rect.Top() + (rect.Height() - kFlagSide) / 2;
  return SRect(left, top, left + kFlagSide, top + kFlagSide);
}

std::int32_t LTextHierTable::TextIndent(const STableCell& cell) const {
  if (cell.col != 1) return 0;
  return firstIndent_ + std::int32_t(GetNestingLevel(GetWideOpenIndex(cell.row))) * levelIndent_;
}

void LTextHierTable::DrawDisclosureTriangle(const STableCell& cell) {
  const SRect flag = CalcCellFlagRect(cell);
  if (flag.IsEmpty()) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->SetRGBFillColor(0.35, 0.35, 0.35, 1.0);
  dc->BeginPath();
  const double l = flag.Left() + 2, t = flag.Top() + 2, r = flag.Right() - 2, b = flag.Bottom() - 2;
  if (IsExpanded(GetWideOpenIndex(cell.row))) {  // pointing down
    dc->MoveToPoint(l, t);
    dc->AddLineToPoint(r, t);
    dc->AddLineToPoint((l + r) / 2, b);
  } else {  // pointing right
    dc->MoveToPoint(l, t);
    dc->AddLineToPoint(r, (t + b) / 2);
    dc->AddLineToPoint(l, b);
  }
  dc->ClosePath();
  dc->FillPath();
}

void LTextHierTable::DrawCell(const STableCell& cell, const SRect& localRect) {
  // Drawn before the test for empty text, so that a row without text still shows its triangle.
  DrawDisclosureTriangle(cell);
  const std::string text = GetCellData(cell);
  if (text.empty()) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  SRect area = localRect;
  area.SetLeft(area.Left() + TextIndent(cell) + 4);
  area.SetRight(area.Right() - 4);
  area.DrawLine(dc.get(), UnicodeString(text, true), 0, nullptr);
}

void LTextHierTable::ClickSelf(const SMouseDownEvent& event) {
  STableCell cell;
  if (GetCellHitBy(event.whereLocal, cell) && CalcCellFlagRect(cell).PtInRect(event.whereLocal)) {
    const std::uint32_t row = GetWideOpenIndex(cell.row);
    if (IsExpanded(row)) CollapseRow(row);
    else ExpandRow(row);
    // Opening or closing has rebuilt the rows, so the cell that was hit may name another row by
    // now; the base class must not see this click.
    return;
  }
  LTableView::ClickSelf(event);
}
