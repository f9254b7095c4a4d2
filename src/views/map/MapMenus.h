// The context menus a map pane pops up for a press: over a note, a link, a
// badge or a prototype tab, and the contextual menu of the background. The
// map's menus implement it and are handed to the pane; without them a press
// that asks for a menu opens none.
#pragma once

#include "foundation/geometry/SPoint.h"

class LayoutInfo;
class SEvent;

class MapMenus {
 public:
  virtual ~MapMenus() = default;
  virtual void DoItemMenu(const SPoint& where, LayoutInfo* info, bool control) = 0;
  virtual void DoLinkMenu(const SPoint& where, LayoutInfo* info, bool control) = 0;
  virtual void DoBadgeMenu(const SPoint& where, LayoutInfo* info) = 0;
  virtual void DoPrototypeMenu(const SPoint& where, LayoutInfo* info) = 0;
  // Shows the background's menu for a Control-press or a press held still;
  // false when the press asks for none.
  virtual bool DoContextualMenu(const SEvent& event) = 0;
};
