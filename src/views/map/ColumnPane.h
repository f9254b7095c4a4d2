// What the column header asks of the pane whose columns it shows: the pane's
// column layout, adding and deleting columns through the pane (which keeps its
// column string), the width a column's values need, and laying the map out
// again after the columns changed. The map pane implements it.
#pragma once

#include <string>

class ColumnLayout;

class ColumnPane {
 public:
  virtual ~ColumnPane() = default;

  virtual ColumnLayout* GetColumnLayout() = 0;
  // A column of the first user attribute after column `index`.
  virtual void AddColumn(int index) = 0;
  virtual void DeleteColumn(int index) = 0;
  // Pixels the attribute's values need across.
  virtual int ChooseColumnWidth(const std::string& attribute) = 0;
  // Lays the map out again and redraws it.
  virtual void ColumnsChanged() = 0;
};
