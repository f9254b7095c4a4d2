// The table a note shows in place of its text when its "TableExpression" is set:
// one row per child, each the expression evaluated for that child, cells
// separated by "|", under an optional "TableHeading". Made on the stack for one
// drawing; the first column is flush left, the others flush right.
#pragma once

#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"

class DC;
class Node;
struct TextBoxStyle;

class ChildTable {
 public:
  // The context and style are borrowed; the row height is the body text size.
  ChildTable(DC* dc, const SRect& bounds, int rowHeight, const TextBoxStyle* style);
  virtual ~ChildTable() = default;

  // Rows for the children of the note's original, heading and column widths.
  virtual void For(const Node* note);
  virtual void Draw();

  void Add(const std::string& row) { rows_.push_back(row); }
  // The columns: the cells of the first row, or of the text when it has more;
  // none without rows.
  int Cols(const std::string& text) const;
  // Widens the columns to hold the text's cells.
  void Measure(const std::string& text);
  // The rows that fit in whole row heights below the heading.
  int VisibleRows() const;
  SRect RowBounds(int i) const;

  const std::vector<std::string>& Rows() const { return rows_; }
  const std::vector<int>& ColumnWidths() const { return widths_; }
  const std::string& Heading() const { return heading_; }

 private:
  void DrawHeading();
  void DrawRow(int i);
  void DrawCells(const std::vector<std::string>& cells, const SRect& rect);
  void AddGaps();

  std::vector<std::string> rows_;
  std::vector<int> widths_;
  std::string heading_;
  SRect bounds_;
  int rowHeight_;
  DC* dc_;
  const TextBoxStyle* style_;
};
