// The attribute columns an outline-like pane shows to the right of the notes'
// names: which attribute each shows and how wide it is, read from and written to
// the stored column string ("Name(120);Created(100);"), the division of the
// pane's width, and which column or column edge lies under a point. Column 0 is
// the outline column itself, with no attribute; columns 1 to Columns() are the
// attribute columns. The map pane owns one; the map's drawing keeps copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class ColumnLayout {
 public:
  // Widths a column can take: the outline column's least, an attribute
  // column's least, and the most any column takes.
  static constexpr std::int32_t kMinOutlineWidth = 200;
  static constexpr std::int32_t kMinColumnWidth = 25;
  static constexpr std::int32_t kMaxWidth = 1000000;
  static constexpr std::int32_t kNewColumnWidth = 100;

  // Reads the column string for a pane of that frame.
  ColumnLayout(const std::string& text, const SRect& paneFrame);
  // Reads the column string for no pane (a pane width of 0).
  explicit ColumnLayout(const std::string& text);
  ColumnLayout(const ColumnLayout&) = default;
  ColumnLayout& operator=(const ColumnLayout&) = default;
  virtual ~ColumnLayout() = default;

  // Takes the pane's frame and reads the column string again.
  virtual void For(const SRect& paneFrame);
  // Takes the pane's frame only: widths survive, the outline column's too.
  virtual void Using(const SRect& paneFrame);
  // Reads the column string again, the outline column getting OutlineWidth().
  virtual void Initialize();

  // Inserts a column of the attribute after column `position` (clamped to the
  // columns there are), narrowing the outline column when the columns reach
  // the pane's right edge.
  virtual void AddColumn(const std::string& name, int position);
  virtual void DeleteColumn(int column);

  // The number of attribute columns.
  virtual int Columns() const;
  // The width of all the columns; the pane's without attribute columns.
  virtual std::int32_t xWidth() const;
  virtual std::int32_t GetWidth(int column) const;
  virtual std::int32_t GetLeft(int column) const;
  // The empty string for the outline column and beyond the columns.
  virtual std::string GetAttribute(int column) const;
  virtual void SetAttribute(int column, const std::string& name);
  // The stored form; empty without attribute columns.
  virtual std::string ColumnString() const;
  virtual void SetWidth(int column, long width);
  // The column whose left edge lies within 4 pixels of the point (Columns() + 1
  // for the last column's right edge); 0 when none.
  virtual int EdgeOfColumn(const SPoint& point) const;
  // The column under the point; Columns() + 1 beyond them all.
  virtual int WhichColumn(const SPoint& point) const;
  // What the outline column gets when the string is read: the pane width less
  // 100 for each attribute column, but at least 200.
  virtual std::int32_t OutlineWidth() const;

  // Pixels the columns need across, for the layout engine's image bounds.
  virtual int TotalWidth() const { return xWidth(); }

 private:
  SRect paneFrame_;
  std::vector<std::string> items_;
  std::vector<std::string> names_;
  std::vector<std::int32_t> widths_;
};
