// The attribute columns some views lay out beside their notes. The layout engine
// needs only their total width here; the columns themselves come with the views
// that show them.
#pragma once

class ColumnLayout {
 public:
  virtual ~ColumnLayout() = default;
  // Pixels the columns need across.
  virtual int TotalWidth() const = 0;
};
