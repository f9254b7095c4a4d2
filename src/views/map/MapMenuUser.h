// What the map's context menus ask of the pane they pop up over: the selection
// they act on and whether a picture may be pasted there. The map pane
// implements it; menus hold this face instead of the whole pane.
#pragma once

#include <cstddef>

#include "model/notes/NodeVector.h"

class Node;

class MapMenuUser {
 public:
  virtual ~MapMenuUser() = default;
  virtual std::size_t SelectionCount() const = 0;
  virtual NodeVector GetSelectedCells() const = 0;
  // Makes the note (null: none) the selection, scrolling to it when asked.
  virtual void Select(Node* note, bool scroll, bool extend) = 0;
  virtual bool CanPastePicture() const { return false; }
};
