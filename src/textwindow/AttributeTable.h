// The table of one note's attributes grouped by category: the names in the
// first column as an outline whose category rows open and close, the note's
// values in the second. A value the note holds itself is drawn black, an
// inherited or default one grey, and the name of a read-only attribute in
// italics. An attribute can be dragged out of the table. The note text
// window's sidebar and the note Info window fill it and listen to it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "framework/tables/LTextHierTable.h"
#include "textwindow/TextWindowMessages.h"

class Attribute;
class HypertextView;

class AttributeTable : public LTextHierTable, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Atbl");
  static constexpr std::int16_t kTextTraits = 135;
  static constexpr std::int32_t kRowHeight = 14;
  static constexpr std::int32_t kDefaultColumnWidth = 100;
  static void Register();

  AttributeTable(const SPaneInfo& info, const SViewInfo& viewInfo);

  virtual void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  virtual void SetDoubleClickMsg(MessageT message) { doubleClickMessage_ = message; }
  virtual void SetClickMsg(MessageT message) { clickMessage_ = message; }
  // Fills a (wide-open) row: the attribute, and its value unless it is a
  // category.
  virtual void Set(std::uint32_t row, const Attribute* attribute, const std::string& value);
  // The attribute of a shown row; null without a viewer.
  virtual const Attribute* GetAttribute(std::uint32_t row) const;
  // The attribute's name in the first column; else the cell's text.
  virtual std::string GetString(const STableCell& cell) const;
  // Scrolls the image by -delta pixels, within its bounds.
  virtual void MouseWheel(long delta);

 protected:
  void FinishCreateSelf() override;
  void SelectionChanged() override { Refresh(); }
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;

 private:
  HypertextView* viewer_ = nullptr;
  MessageT doubleClickMessage_ = msg_Nothing;
  MessageT clickMessage_ = msg_Nothing;
};
