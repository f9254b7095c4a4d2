// A list of texts in one column as wide as the list: each row one text, one
// row selected at a time, drawn highlighted. A double click broadcasts the
// double-click message with the list.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/LBroadcaster.h"
#include "framework/tables/LTableView.h"

class LTextColumn : public LTableView, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("txcl");

  LTextColumn(const SPaneInfo& info, const SViewInfo& viewInfo = {});

  // Replaces the rows by the texts, one row each.
  void SetTexts(const std::vector<std::string>& texts);
  std::string GetText(std::uint32_t row) const { return GetCellData({row, 1}); }
  // The selected row; 0 when none is.
  std::uint32_t GetSelectedRow() const { return GetFirstSelectedCell().row; }
  void SetDoubleClickMessage(MessageT message) { doubleClickMessage_ = message; }

 protected:
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;

 private:
  MessageT doubleClickMessage_ = msg_Nothing;
};
