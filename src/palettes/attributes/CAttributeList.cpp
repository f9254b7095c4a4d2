/*
 * Shows definitions as rows of pointers and turns clicks, drags and drops on them into messages
 * and document actions. Fill loads the rows; clicks pass ClickSelect before they can select, and
 * ClickCell then tells a double click from the start of a drag. Drops come in two kinds kept apart
 * by the viewer: without one the list takes whole definitions for its document, with one it passes
 * attribute names on to it. In both, Accept repeats IsAcceptable's test before acting.
 */
#include "palettes/attributes/CAttributeList.h"

#include <memory>

#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "actions/edits/attributes/CreateAttributeAction.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "palettes/PaneDropFilter.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/AttributeDragTask.h"
#include "views/HypertextView.h"
#include "views/drag/DragKinds.h"

namespace {
// The shade of category rows.
constexpr const char* kCategoryShade = "hsv(0,0,80)";
}  // namespace

CAttributeList::CAttributeList(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LTableView(info, viewInfo), selectionMessage_(info.paneID) {
  // The single column starts as wide as the frame; ResizeFrameBy keeps it so.
  SetDefaultColWidth(info.frame.Width());
  InsertCols(1, 0);
  PaneDropFilter::Attach(*this, *this);
}

void CAttributeList::Set(const STableCell& cell, Attribute* attribute) {
  // With null refused here, a null from GetAttribute in a filled list means there is no such row.
  ThrowIfNot(attribute != nullptr, "a row of the attribute list without a definition");
  SetCellValue(cell, attribute);
}

bool CAttributeList::Find(STableCell& cell, const Attribute* attribute) const {
  // Rows count from 1. Definitions are matched by address and not by name; the first match wins,
  // and cell is left untouched when there is none.
  for (std::uint32_t row = 1; row <= CountRows(); ++row) {
    if (GetAttribute({row, 1}) != attribute) continue;
    cell = {row, 1};
    return true;
  }
  return false;
}

Attribute* CAttributeList::ChosenAttribute() const { return GetAttribute(GetFirstSelectedCell()); }

Attribute* CAttributeList::GetAttribute(const STableCell& cell) const {
  if (cell.row == 0) return nullptr;
  return GetCellValue<Attribute*>(cell);
}

bool CAttributeList::Select(const Attribute* attribute) {
  STableCell cell;
  if (attribute == nullptr || !Find(cell, attribute)) return false;
  ScrollCellIntoFrame(cell);
  SelectCell(cell);
  return true;
}

void CAttributeList::Fill(const std::vector<Attribute*>& attributes) {
  // Taken before the rows go, as the selection goes with them. From here on the pointer is
  // compared, not read.
  const Attribute* chosen = ChosenAttribute();
  {
    // Listeners are muted while the list is rebuilt, or they would hear of a selection lost and
    // restored. When the chosen definition is no longer listed, the list ends with no selection
    // and no message, so the caller must update what depends on it.
    const StDontBroadcast quiet(this);
    RemoveAllRows();
    InsertRows(std::uint32_t(attributes.size()), 0);
    // Rows count from 1 and the vector from 0: row 3 gets attributes[2].
    for (std::uint32_t row = 1; row <= attributes.size(); ++row) Set({row, 1}, attributes[row - 1]);
    Select(chosen);
  }
  Refresh();
}

bool CAttributeList::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
  const Attribute* attribute = GetAttribute(cell);
  // A definition with children is a category. Refusing before the base class is called leaves the
  // present selection as it was.
  if (attribute != nullptr && attribute->HasChildren()) return false;
  return LTableView::ClickSelect(cell, event);
}

void CAttributeList::DrawCell(const STableCell& cell, const SRect& rect) {
  const Attribute* attribute = GetAttribute(cell);
  if (attribute == nullptr) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  const bool category = attribute->HasChildren();
  // Selection is tested first, so its grey wins over the category shade.
  const PColor fill = CellIsSelected(cell) ? PColor::Gray(2)
                      : category           ? PColor(std::string(kCategoryShade))
                                           : PColor::White();
  rect.Fill(dc.get(), fill, 1.0);
  SRect area = rect;
  area.Inset(kInset, 0);
  // In a row starting at 0, a category's name begins at 4 and a definition's at 4 + 16 = 20. A
  // flat list drops both the indent and the italics.
  const bool definition = !category && !flat_;
  if (definition) area.SetLeft(area.Left() + kIndent);
  // A definition the user cannot edit shows it by its slanted name.
  TextBoxStyle style;
  style.italic = definition && !attribute->IsEditable();
  area.DrawLine(dc.get(), UnicodeString(attribute->Name(), true), 0, &style);
}

void CAttributeList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
  // The later clicks of a multiple click end here even with no message set, so they never start a
  // drag.
  if (event.clickCount > 1) {
    if (doubleClickMessage_ != msg_Nothing) BroadcastMessage(doubleClickMessage_, this);
    return;
  }
  Attribute* attribute = GetAttribute(cell);
  if (attribute == nullptr || !ContextualMenu::CheckMouseMoved(event)) return;
  SRect rect;
  GetLocalCellRect(cell, rect);
  AttributeDragTask drag(event.record, attribute, rect, nullptr);
  drag.DoDrag(GetWidget());
}

bool CAttributeList::IsAcceptable(AttributeDrag* drag) {
  const Attribute* attribute = drag->GetAttribute();
  // A list with a viewer refuses definitions; it takes names through the other overload.
  return acceptDrops_ && viewer_ == nullptr && document_ != nullptr && attribute != nullptr &&
         !document_->Attributes()->Has(attribute);
}

bool CAttributeList::Accept(AttributeDrag* drag, std::uint32_t, const SRect&) {
  if (!IsAcceptable(drag)) return false;
  const Attribute* attribute = drag->GetAttribute();
  // The action gets the name, type, sequential flag and default value as XML, not the dragged
  // pointer, which belongs to another document. No row is added here; rows change when Fill is
  // called.
  document_->PostAction(std::make_unique<CreateAttributeAction>(document_, attribute->Name(), attribute->GetType(),
                                                                attribute->IsSequential(),
                                                                attribute->GetDefaultValueAsXML(document_)));
  return true;
}

Attribute* CAttributeList::NamedIn(const AttributeTableDrag* drag) const {
  Hypertext* document = viewer_ != nullptr ? viewer_->GetHypertext() : nullptr;
  if (document == nullptr) return nullptr;
  Attribute* attribute = document->GetAttribute(drag->Get());
  // A lookup can give an object that stands for an unknown name, so validity is tested as well as
  // null.
  return attribute != nullptr && attribute->IsValid() ? attribute : nullptr;
}

bool CAttributeList::IsAcceptable(AttributeTableDrag* drag) {
  Attribute* attribute = acceptDrops_ ? NamedIn(drag) : nullptr;
  // NamedIn gives null without a viewer, so viewer_ is set whenever this call is reached.
  return attribute != nullptr && viewer_->CanReceiveAttribute(this, attribute);
}

bool CAttributeList::Accept(AttributeTableDrag* drag, std::uint32_t, const SRect& bounds) {
  if (!IsAcceptable(drag)) return false;
  viewer_->ReceiveDraggedAttribute(this, NamedIn(drag), SPoint(bounds.Left(), bounds.Top()));
  return true;
}

void CAttributeList::SelectionChanged() { BroadcastMessage(selectionMessage_, this); }

void CAttributeList::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LTableView::ResizeFrameBy(dWidth, dHeight, refresh);
  // The base class must resize first, since the column takes its width from the new frame.
  SetColWidth(GetFrame().Width(), 1, 1);
}
