// The list of names in a panel of the Attributes palette: a text column whose
// selection changes are told to its listeners with the selection message (the
// pane's own number unless set), so that the panel fills its fields from the
// row chosen, whether the user clicked it or the panel selected it.
#pragma once

#include <string>

#include "framework/tables/LTextColumn.h"

class PanelList : public LTextColumn {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cpnl");

  PanelList(const SPaneInfo& info, const SViewInfo& viewInfo = {});

  void SetSelectionMessage(MessageT message) { selectionMessage_ = message; }
  // Selects the first row reading exactly the text; false when none does.
  bool SelectText(const std::string& text);
  // The selected row's text; empty when none is selected.
  std::string SelectedText() const;

 protected:
  void SelectionChanged() override;

 private:
  MessageT selectionMessage_;
};
