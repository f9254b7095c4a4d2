// What the map's context menus ask of the pane they pop up over: the selection
// they act on, the link and note operations their added items stand for, the
// commands of their static items, and where the pane's points lie in its port.
// The map pane implements it; menus hold this face instead of the whole pane.
#pragma once

#include <cstddef>

#include "foundation/geometry/SPoint.h"
#include "foundation/seams/SMenu.h"
#include "model/notes/NodeVector.h"

class Link;
class Node;

class MapMenuUser {
 public:
  virtual ~MapMenuUser() = default;
  virtual std::size_t SelectionCount() const = 0;
  virtual NodeVector GetSelectedCells() const = 0;
  // Makes the note (null: none) the selection, scrolling to it when asked.
  virtual void Select(Node* note, bool scroll, bool extend) = 0;
  // Opens the link's editor; nothing for no link.
  virtual void EditLink(Link* link) = 0;
  // Selects the note where the pane shows it, else goes to it in the view;
  // nothing for no note.
  virtual void MenuSelect(Node* note) = 0;
  // A menu's command at a point of the pane (its local pixels).
  virtual void ProcessMenuCommand(CommandT command, const SPoint& point) = 0;
  // Where a menu pops up: the port point of a local one.
  virtual SPoint LocalToPortPoint(const SPoint& local) const = 0;
  virtual bool CanPastePicture() const { return false; }
};
