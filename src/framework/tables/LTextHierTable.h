// A table whose rows form an outline: each row has a nesting level, and a
// row that can be opened shows a disclosure triangle in the first column; a
// click on the triangle opens or closes it, showing or hiding the rows below
// it. Rows are numbered two ways: "wide-open" numbers count every row as if
// all were open (they stay put when rows open and close; insertion answers
// them), and the table's own (exposed) numbers count the rows shown. Cells
// of the first column draw their text indented by the level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/LTableView.h"

class LTextHierTable : public LTableView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("hitb");
  static constexpr std::int32_t kFlagSide = 12;

  LTextHierTable(const SPaneInfo& info, const SViewInfo& viewInfo = {});

  // The text styles (resource numbers) of rows without and with children.
  void SetTextTraits(std::int16_t leafTraits, std::int16_t parentTraits);
  std::int16_t GetLeafTextTraits() const { return leafTraits_; }
  std::int16_t GetParentTextTraits() const { return parentTraits_; }
  void SetFirstIndent(std::int32_t pixels) { firstIndent_ = pixels; }
  std::int32_t GetFirstIndent() const { return firstIndent_; }
  void SetLevelIndent(std::int32_t pixels) { levelIndent_ = pixels; }
  std::int32_t GetLevelIndent() const { return levelIndent_; }

  // Inserts rows after the wide-open row and all the rows below it, at its
  // level (at the top level after row 0); answers the last new row's
  // wide-open number. New collapsible rows start closed.
  std::uint32_t InsertSiblingRows(std::uint32_t count, std::uint32_t afterRow, bool collapsible);
  // Adds a row as the last child of the wide-open row; answers its number.
  std::uint32_t AddLastChildRow(std::uint32_t parentRow, bool collapsible);
  void RemoveRows(std::uint32_t count, std::uint32_t fromRow) override;
  std::uint32_t CountAllRows() const { return std::uint32_t(rows_.size()); }

  // Data of a wide-open row's cell, shown or not.
  void SetRowData(std::uint32_t wideOpenRow, std::uint32_t col, const std::string& bytes);
  std::string GetRowData(std::uint32_t wideOpenRow, std::uint32_t col) const;
  template <class T>
  void SetRowValue(std::uint32_t wideOpenRow, std::uint32_t col, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    SetRowData(wideOpenRow, col, std::string(reinterpret_cast<const char*>(&value), sizeof(T)));
  }

  std::uint32_t GetWideOpenIndex(std::uint32_t exposedRow) const;
  // 0 when the row is hidden inside a closed one.
  std::uint32_t GetExposedIndex(std::uint32_t wideOpenRow) const;
  std::uint32_t GetNestingLevel(std::uint32_t wideOpenRow) const;
  bool IsCollapsable(std::uint32_t wideOpenRow) const;
  bool IsExpanded(std::uint32_t wideOpenRow) const;
  void ExpandRow(std::uint32_t wideOpenRow);
  void CollapseRow(std::uint32_t wideOpenRow);

  // Where the disclosure triangle of the (exposed) cell is, in local
  // coordinates; empty for a cell without one.
  virtual SRect CalcCellFlagRect(const STableCell& cell) const;
  // The left indent of the cell's text: the first indent and the levels in
  // the first column, none in the others.
  std::int32_t TextIndent(const STableCell& cell) const;

 protected:
  // The triangle (first column) and the cell's bytes as text.
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  void DrawDisclosureTriangle(const STableCell& cell);
  // A click on a triangle opens or closes its row and selects nothing.
  void ClickSelf(const SMouseDownEvent& event) override;

 private:
  struct Row {
    std::uint32_t level = 0;
    bool collapsible = false;
    bool expanded = false;
    std::vector<std::string> data;
  };
  // The index past the wide-open row's last descendant.
  std::size_t EndOfSubtree(std::size_t index) const;
  // Shows the rows of every open branch, keeping the selection on its row.
  void Expose();

  std::vector<Row> rows_;
  // Wide-open number of each exposed row.
  std::vector<std::uint32_t> exposed_;
  std::int16_t leafTraits_ = 0;
  std::int16_t parentTraits_ = 0;
  std::int32_t firstIndent_ = 16;
  std::int32_t levelIndent_ = 16;
};
