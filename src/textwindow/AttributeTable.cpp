/*
 * Fills and draws a two-column table of a note's attributes and turns clicks on it into messages
 * or drags. Set stores an attribute pointer in a row's first column and text in its second.
 * Drawing, clicking and the getters read that pointer back, so it must stay valid for as long as
 * the row holds it. The viewer supplies the note whose own values DrawCell tells apart from the
 * rest.
 */
#include "textwindow/AttributeTable.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneDrawing.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/AttributeDragTask.h"
#include "views/HypertextView.h"

namespace {
constexpr std::uint32_t kNameColumn = 1;
constexpr std::uint16_t kInheritedGrey = 0x6666;
constexpr std::uint16_t kLineGrey = 0xC000;
constexpr std::int32_t kTextInset = 4;
}  // namespace

void AttributeTable::Register() { URegistrar::RegisterClass<AttributeTable>(class_ID); }

AttributeTable::AttributeTable(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LTextHierTable(info, viewInfo) {
  SetTextTraits(kTextTraits, kTextTraits);
}

void AttributeTable::FinishCreateSelf() {
  SetDefaultColWidth(kDefaultColumnWidth);
  SetRowHeight(kRowHeight);
}

void AttributeTable::Set(std::uint32_t row, const Attribute* attribute, const std::string& value) {
  SetRowValue(row, kNameColumn, attribute);
  // A category's text is stored empty whatever value is passed, so DrawCell finds nothing to write
  // in that cell.
  const bool category = attribute != nullptr && attribute->HasChildren();
  SetRowData(row, kNameColumn + 1, category ? std::string() : value);
}

const Attribute* AttributeTable::GetAttribute(std::uint32_t row) const {
  if (viewer_ == nullptr) return nullptr;
  return GetCellValue<const Attribute*>({row, kNameColumn});
}

std::string AttributeTable::GetString(const STableCell& cell) const {
  // The name is asked of the attribute at each call, as this column holds a pointer and no text; a
  // null attribute gives an empty name.
  if (cell.col == kNameColumn) {
    const auto* attribute = GetCellValue<const Attribute*>(cell);
    return attribute != nullptr ? attribute->Name() : std::string();
  }
  return GetCellData(cell);
}

void AttributeTable::MouseWheel(long delta) {
  ScrollPinnedImageBy(0, std::int32_t(-delta), true);
}

void AttributeTable::DrawCell(const STableCell& cell, const SRect& rect) {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  dc->Antialias(true);
  const Attribute* attribute = GetCellValue<const Attribute*>({cell.row, kNameColumn});
  const Node* shown = viewer_ != nullptr ? viewer_->GetParentNode() : nullptr;
  // Without a viewer, a note or an attribute, nothing counts as the note's own and the text is
  // grey.
  const bool own = shown != nullptr && attribute != nullptr && shown->HasImmediate(attribute);
  const PColor text = own ? PColor::Black() : PColor(kInheritedGrey, kInheritedGrey, kInheritedGrey);
  // The fill must come first, or it would cover the triangle and the text.
  rect.Fill(dc.get(), CellIsSelected(cell) ? PColor::Gray(2) : PColor::White(), 1.0);
  DrawDisclosureTriangle(cell);
  // This second saved state keeps the clip to the pane's frame in force for the text and the
  // lines, up to the end of the method.
  StDrawingState clip(dc.get());
  SRect frame;
  CalcLocalFrameRect(frame);
  rect.Intersect(frame).Clip(dc.get());
  const std::string value = GetString(cell);
  if (!value.empty()) {
    SRect area = rect;
    // With a text indent of 10, the text starts 14 pixels inside the cell's left edge and ends 4
    // before its right.
    area.SetLeft(area.Left() + TextIndent(cell) + kTextInset);
    area.SetRight(area.Right() - kTextInset);
    TextBoxStyle style;
    style.italic = attribute == nullptr || !attribute->IsEditable();
    style.color = text;
    area.DrawLine(dc.get(), UnicodeString(value, true), 0, &style);
  }
  const double grey = kLineGrey / 65535.0;
  dc->SetRGBStrokeColor(grey, grey, grey, 1.0);
  dc->PenSize(1);
  dc->BeginPath();
  if (cell.col == kNameColumn) {
    // Half a pixel inwards puts the one-pixel line squarely on a pixel column: a right edge of 100
    // gives 99.5, covering 99 to 100.
    dc->MoveToPoint(rect.Right() - 0.5, rect.Top());
    dc->AddLineToPoint(rect.Right() - 0.5, rect.Bottom());
  }
  if (cell.row == CountRows()) {
    dc->MoveToPoint(rect.Left(), rect.Bottom() - 0.5);
    dc->AddLineToPoint(rect.Right(), rect.Bottom() - 0.5);
  }
  dc->StrokePath();
}

void AttributeTable::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
  // A repeated click ends here, so it neither starts a drag nor sends the click message, even when
  // no double-click message is set.
  if (event.clickCount > 1) {
    if (doubleClickMessage_ != msg_Nothing) BroadcastMessage(doubleClickMessage_, this);
    return;
  }
  auto* attribute = const_cast<Attribute*>(GetCellValue<const Attribute*>({cell.row, kNameColumn}));
  if (attribute != nullptr && ContextualMenu::CheckMouseMoved(event)) {
    SRect rect;
    GetLocalCellRect(cell, rect);
    AttributeDragTask drag(event.record, attribute, rect, nullptr);
    drag.DoDrag(GetWidget());
  }
  if (clickMessage_ != msg_Nothing) BroadcastMessage(clickMessage_, this);
}
