// What a running drag task answers to the panes its drag reaches. A task
// registers itself (LiveObjects, under its flavour) as the one of these it is,
// and the drag's token leads the reading side back to it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "model/notes/NodeVector.h"

class Link;
class Node;

// A drag of notes ('Sdrg').
class NoteDragSender {
 public:
  // The note the drag began on.
  virtual Node* DraggedNode() const = 0;
  // The other selected notes, without that one.
  virtual NodeVector AlsoDragged() const = 0;
  // The point the note was grabbed by, in pixels from its top-left corner;
  // (0, 0) where the drag does not know it.
  virtual SPoint GrabOffset() const { return SPoint(); }

 protected:
  ~NoteDragSender() = default;
};

// A drag of a link ('Link').
class LinkDragSender {
 public:
  virtual Link* GetLink() const = 0;

 protected:
  ~LinkDragSender() = default;
};

// A drag of a macro ('Smcr').
class MacroDragSender {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Value() const = 0;

 protected:
  ~MacroDragSender() = default;
};

// A drag of an outline column ('Tcol').
class ColumnDragSender {
 public:
  virtual std::int32_t Value() const = 0;
  // The column's attribute name.
  virtual std::string Name() const = 0;

 protected:
  ~ColumnDragSender() = default;
};
