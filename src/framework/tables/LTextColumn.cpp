/*
 * A table with a single column that shows one text per row and keeps the column as wide as its
 * frame. The texts are stored as the cells' bytes, and DrawCell paints the selected row's
 * background itself. A repeated click on a row is broadcast with the column as argument.
 */
#include "framework/tables/LTextColumn.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

LTextColumn::LTextColumn(const SPaneInfo& info, const SViewInfo& viewInfo) : LTableView(info, viewInfo) {
  // Must precede InsertCols, which gives new columns the default width of that moment.
  SetDefaultColWidth(info.frame.Width());
  InsertCols(1, 0);
}

void LTextColumn::SetTexts(const std::vector<std::string>& texts) {
  // Removing the old rows also drops any selection, even when the new texts are the same.
  RemoveAllRows();
  InsertRows(std::uint32_t(texts.size()), 0);
  for (std::uint32_t row = 1; row <= texts.size(); ++row) SetCellData({row, 1}, texts[row - 1]);
  Refresh();
}

void LTextColumn::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LTableView::ResizeFrameBy(dWidth, dHeight, refresh);
  // Done after the base class has resized, so that GetFrame gives the new width.
  SetColWidth(GetFrame().Width(), 1, 1);
}

void LTextColumn::DrawCell(const STableCell& cell, const SRect& rect) {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  const bool selected = CellIsSelected(cell);
  rect.Fill(dc.get(), selected ? PColor::Gray(2) : PColor::White(), 1.0);
  SRect area = rect;
  area.Inset(4, 0);
  area.DrawLine(dc.get(), UnicodeString(GetCellData(cell), true), 0, nullptr);
}

void LTextColumn::ClickCell(const STableCell&, const SMouseDownEvent& event) {
  // A third quick click broadcasts again, as its count is also above 1.
  if (event.clickCount > 1 && doubleClickMessage_ != msg_Nothing) BroadcastMessage(doubleClickMessage_, this);
}
