// A table of cells in rows and columns, drawn and clicked cell by cell: the
// base of the lists and tables of the program's windows. Every row has the
// same height; each column has its own width. Each cell keeps a block of
// bytes that its subclass gives meaning to, and at most one cell is selected.
// The table's image is as large as its cells, so a scroller around it
// scrolls them; panes put inside the table (editors hosted in cells) move
// with the cells they sit on.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/panes/LView.h"

// A cell by row and column, both from 1; (0, 0) is no cell.
struct STableCell {
  std::uint32_t row = 0;
  std::uint32_t col = 0;
  bool operator==(const STableCell&) const = default;
  bool IsNullCell() const { return row == 0 || col == 0; }
};

class LTableView : public LView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("tabv");

  LTableView(const SPaneInfo& info, const SViewInfo& viewInfo = {});

  // Geometry.
  void SetRowHeight(std::int32_t height);
  std::int32_t GetRowHeight() const { return rowHeight_; }
  // The width new columns get.
  void SetDefaultColWidth(std::int32_t width) { defaultColWidth_ = width; }
  void SetColWidth(std::int32_t width, std::uint32_t fromCol, std::uint32_t toCol);
  std::int32_t GetColWidth(std::uint32_t col) const;
  std::uint32_t CountRows() const { return std::uint32_t(cells_.size()); }
  std::uint32_t CountCols() const { return std::uint32_t(colWidths_.size()); }
  bool IsValidCell(const STableCell& cell) const;
  // The cell's rectangle in the table's local (image) coordinates; false for
  // no cell of the table.
  bool GetLocalCellRect(const STableCell& cell, SRect& rect) const;
  // The cell under the local point; false when the point hits none.
  bool GetCellHitBy(SPoint local, STableCell& cell) const;
  void ScrollCellIntoFrame(const STableCell& cell);

  // Rows and columns. Rows inserted after row 0 come first; inserting after
  // a row beyond the last appends.
  virtual void InsertRows(std::uint32_t count, std::uint32_t afterRow);
  virtual void RemoveRows(std::uint32_t count, std::uint32_t fromRow);
  void RemoveAllRows() { RemoveRows(CountRows(), 1); }
  virtual void InsertCols(std::uint32_t count, std::uint32_t afterCol);
  virtual void RemoveAllCols();

  // Cell data: a block of bytes, or one plain value copied in.
  void SetCellData(const STableCell& cell, const std::string& bytes);
  std::string GetCellData(const STableCell& cell) const;
  template <class T>
  void SetCellValue(const STableCell& cell, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    SetCellData(cell, std::string(reinterpret_cast<const char*>(&value), sizeof(T)));
  }
  // The value copied in; a value-initialised T when the cell holds no such value.
  template <class T>
  T GetCellValue(const STableCell& cell) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    const std::string bytes = GetCellData(cell);
    if (bytes.size() == sizeof(T)) std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
  }

  // Selection: one cell at most.
  virtual void SelectCell(const STableCell& cell);
  virtual void UnselectAllCells();
  bool CellIsSelected(const STableCell& cell) const { return !cell.IsNullCell() && cell == selected_; }
  // The selected cell; the null cell when none is.
  STableCell GetFirstSelectedCell() const { return selected_; }

 protected:
  // Draws every cell the frame shows, then the selected one's highlight.
  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  virtual void DrawCell(const STableCell& cell, const SRect& localRect) {}
  virtual void HiliteCellActively(const STableCell& cell, bool hilite) {}
  virtual void HiliteCellInactively(const STableCell& cell, bool hilite) {}
  // Whether the click selects: by default it selects the cell and answers true,
  // so that ClickCell follows.
  virtual bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event);
  virtual void ClickCell(const STableCell& cell, const SMouseDownEvent& event) {}
  virtual void SelectionChanged() {}

 private:
  // The image follows the cells.
  void AdaptImage();
  std::int32_t ColLeft(std::uint32_t col) const;

  std::vector<std::vector<std::string>> cells_;
  std::vector<std::int32_t> colWidths_;
  std::int32_t rowHeight_ = 16;
  std::int32_t defaultColWidth_ = 100;
  STableCell selected_;
};
