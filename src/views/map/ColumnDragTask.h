// The drag of a column title out of an outline's column header. It carries a
// token of the task alone, so only a header of this process, during this drag,
// can read which column moves (its attribute and number); what follows the
// mouse is the title's outline with the attribute's name drawn beside it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/panes/LDragTask.h"
#include "views/drag/DragSenders.h"

class ColumnDragTask : public LDragTask, public ColumnDragSender {
 public:
  // The image is drawn this far left of the title.
  static constexpr int kImageOffset = 20;
  // Titles narrower than this drag a darker image.
  static constexpr int kNarrowTitle = 32;

  // The title's rectangle is in the coordinates of the header's port.
  ColumnDragTask(const EventRecord& event, const SRect& title, const std::string& name,
                 std::int32_t column);

  std::string Name() const override { return name_; }
  std::int32_t Value() const override { return column_; }

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  SRect title_;
  std::string name_;
  std::int32_t column_;
};
