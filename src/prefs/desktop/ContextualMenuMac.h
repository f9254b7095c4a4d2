// The platform half of ContextualMenu: pops a menu up with Qt, follows a
// press through SMouse. One instance is shared by
// every tracker and goes with the last of them.
#pragma once

#include <memory>

#include "foundation/seams/SMenu.h"
#include "foundation/geometry/SPoint.h"
#include "framework/commanders/Commands.h"

struct SMouseDownEvent;

class ContextualMenuMac {
 public:
  // The shared instance, made when no tracker holds one.
  static std::shared_ptr<ContextualMenuMac> Shared();

  virtual ~ContextualMenuMac() = default;

  // As ContextualMenu::CheckMouseMoved says; the mouse is read in the
  // coordinates of the event's local point.
  virtual bool CheckMouseMoved(const SMouseDownEvent& event, int limit);
  virtual bool IsStaticCommand(CommandT command);
  // Pops the menu up with the item at the point (the current port's
  // coordinates), in the text traits' font when there are such traits, and
  // answers the chosen item (0: none) with the chosen menu's number and item.
  // Failure 'nilP' when the menu has no platform menu.
  virtual int HandlePopupMenuSelect(SMenu* menu, SPoint point, short item, ResIDT textTraitsID,
                                    short& chosenMenu, short& chosenItem);
};
