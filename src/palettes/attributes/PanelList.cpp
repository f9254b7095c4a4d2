/*
 * Selects rows by their text and broadcasts each selection change with the list itself as the
 * parameter.
 */
#include "palettes/attributes/PanelList.h"

PanelList::PanelList(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LTextColumn(info, viewInfo), selectionMessage_(info.paneID) {}

bool PanelList::SelectText(const std::string& text) {
  // Rows count from 1, which leaves 0 to mean that no row is selected.
  for (std::uint32_t row = 1; row <= CountRows(); ++row) {
    if (GetText(row) != text) continue;
    SelectCell({row, 1});
    ScrollCellIntoFrame({row, 1});
    return true;
  }
  return false;
}

std::string PanelList::SelectedText() const {
  const std::uint32_t row = GetSelectedRow();
  return row != 0 ? GetText(row) : std::string();
}

void PanelList::SelectionChanged() { BroadcastMessage(selectionMessage_, this); }
