/*
 * Lists macros by name and moves them by drag in both directions. Fill keeps the texts in a map
 * keyed by name, from which a dragged row takes its value; a dropped macro goes to the acceptor,
 * which does the storing.
 */
#include "palettes/attributes/MacroListView.h"

#include <vector>

#include "framework/panes/SMouseDownEvent.h"
#include "model/document/MacroList.h"
#include "palettes/PaneDropFilter.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/MacroDragTask.h"
#include "views/drag/DragKinds.h"

MacroListView::MacroListView(const SPaneInfo& info, const SViewInfo& viewInfo) : PanelList(info, viewInfo) {
  PaneDropFilter::Attach(*this, *this);
}

void MacroListView::Fill(const MacroList& macros) {
  std::vector<std::string> names;
  // Texts of macros that are gone must not linger from the previous filling.
  texts_.clear();
  for (const auto& [name, text] : macros) {
    names.push_back(name);
    texts_[name] = text;
  }
  SetTexts(names);
}

bool MacroListView::Accept(MacroDrag* drag, std::uint32_t, const SRect&) {
  if (acceptor_ == nullptr) return false;
  acceptor_->AddMacro(drag->GetName(), drag->GetValue());
  return true;
}

void MacroListView::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
  if (event.clickCount > 1) return PanelList::ClickCell(cell, event);
  // The macro comes from the selected row but the rectangle from the pressed cell, so the row must
  // already be selected when this runs.
  const std::string name = SelectedText();
  if (name.empty() || !ContextualMenu::CheckMouseMoved(event)) return;
  SRect rect;
  GetLocalCellRect(cell, rect);
  MacroDragTask drag(event.record, name, texts_[name], rect, nullptr);
  drag.DoDrag(GetWidget());
}
