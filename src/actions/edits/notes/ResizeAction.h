// Resizing a note on the map as one undoable edit: its width and height and,
// when the top-left corner was dragged, its map position, keeping its parent
// and its place among its siblings.
#pragma once

#include "actions/edits/notes/NodeAction.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/geometry/SPoint.h"

class ResizeAction : public NodeAction {
 public:
  // Raised when the size changes.
  static constexpr ChangeMask kResized = 0x200;

  // The corners are view coordinates at `scale` view units per map unit.
  ResizeAction(Node* note, double width, double height, const SPoint& newTopLeft,
               const SPoint& oldTopLeft, double scale);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Size(double width, double height, const SPoint& topLeft, const SPoint& otherTopLeft);

  double newWidth_;
  double newHeight_;
  double oldWidth_ = 0;
  double oldHeight_ = 0;
  SPoint newTopLeft_;
  SPoint oldTopLeft_;
  double scale_;
};
