/*
 * Gives the panels their shared behaviour: palette messages become virtual calls, table rows
 * become text and then registry definitions, and edits are announced through the document's root.
 * A subclass supplies the list to scroll through Scroller and the typeahead. The document or a
 * pane may be absent; the lookups then give an empty string or null, and the other calls do
 * nothing.
 */
#include "palettes/attributes/AttributeViewPanel.h"

#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/attributes/AttributeView.h"

AttributeViewPanel::AttributeViewPanel(const SPaneInfo& info, const SViewInfo& viewInfo,
                                       LCommander* commander)
    : LView(info, viewInfo), EPane(this), LCommander(commander) {}

void AttributeViewPanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case msg_Typeahead: return DoTypeahead();
    case msg_ScrollDown: return ScrollDown();
    case msg_ScrollUp: return ScrollUp();
    default: return;
  }
}

std::string AttributeViewPanel::GetStringFromTable(const LTableView* table, const STableCell& cell) const {
  if (table == nullptr || cell.row == 0) return {};
  const std::string bytes = table->GetCellData(cell);
  // Cell text ends at the first zero byte; without one, find gives npos and substr keeps all the
  // bytes.
  return bytes.substr(0, bytes.find('\0'));
}

std::string AttributeViewPanel::GetStringFromTable(PaneIDT tableID) {
  const LTableView* table = Get<LTableView>(tableID);
  return GetStringFromTable(table, table != nullptr ? table->GetFirstSelectedCell() : STableCell{});
}

Attribute* AttributeViewPanel::GetSelectedAttribute(PaneIDT tableID) {
  const std::string name = GetStringFromTable(tableID);
  // Stopping at an empty name keeps "nothing selected" (null) apart from an unknown name, which
  // reaches the registry.
  if (name.empty() || document_ == nullptr) return nullptr;
  return document_->Attributes()->GetAttribute(name);
}

void AttributeViewPanel::ListenTo(PaneIDT paneID) {
  if (auto* broadcaster = dynamic_cast<LBroadcaster*>(GetPane(paneID))) broadcaster->AddListener(this);
}

void AttributeViewPanel::ScrollDown() {
  if (LView* list = Scroller()) list->ScrollPinnedImageBy(0, kScrollStep, true);
}

void AttributeViewPanel::ScrollUp() {
  if (LView* list = Scroller()) list->ScrollPinnedImageBy(0, -kScrollStep, true);
}

void AttributeViewPanel::Show() {
  if (LView* super = GetSuperView()) {
    const SRect frame = GetFrame();
    const SRect room = super->GetFrame();
    // The change is a difference: a panel 414 wide in a view 500 wide grows by 86.
    ResizeFrameBy(room.Width() - frame.Width(), room.Height() - frame.Height(), false);
  }
  LView::Show();
}

void AttributeViewPanel::DefinitionsChanged() {
  Node* root = document_ != nullptr ? document_->Root() : nullptr;
  if (root != nullptr) root->Changed(AttributeView::kDefinitionChanges);
}
