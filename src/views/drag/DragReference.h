// The whole drag a drop pane is asked about: its data (not owned; it lives as
// long as the drop event), where the mouse is, the modifier keys and the drag
// attribute bits (Drag::kLeftSenderWindow, Drag::kInsideSenderApplication).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/SPoint.h"

class QDropEvent;
class QMimeData;
class QWidget;

struct DragReference {
  const QMimeData* data = nullptr;
  // The mouse in global (screen) coordinates.
  SPoint where;
  // EventRecord's modifier bits.
  std::uint16_t modifiers = 0;
  std::uint32_t attributes = 0;
  // The data's URL list (DragFlavors::URLs), read once for all the items of a
  // drop; Drag::Create reads it when it is null.
  std::shared_ptr<const std::vector<std::string>> urls;

  // The drag of an enter, move or drop event over the target widget.
  static DragReference FromEvent(const QDropEvent& event, const QWidget& target);
};
