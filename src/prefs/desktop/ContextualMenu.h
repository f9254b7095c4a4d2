// A pop-up contextual menu for one interaction: pops the menu up at a point
// and tells which item, command and menu were chosen. The platform half
// (ContextualMenuMac) does the pop-up; it is shared by every tracker.
// CheckMouseMoved tells a press that starts a drag from one that asks for the
// menu.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/seams/SMenu.h"
#include "foundation/geometry/SPoint.h"
#include "framework/commanders/Commands.h"

class ContextualMenuMac;
struct SMouseDownEvent;

class ContextualMenu {
 public:
  // A tracker for the menu (not owned; may be null).
  explicit ContextualMenu(SMenu* menu);
  virtual ~ContextualMenu();
  ContextualMenu(const ContextualMenu&) = delete;
  ContextualMenu& operator=(const ContextualMenu&) = delete;

  // Pops the menu up with item 1 at the point (the current port's
  // coordinates), its items in the text traits' font when there are such
  // traits; answers the chosen item, 0 for none. Without a menu, or when the
  // mouse button is already up and `force` is false, nothing pops up: 0.
  virtual int Track(SPoint point, ResIDT textTraitsID, bool force);
  // The menu's command for the item; 0 for item 0 or without a menu.
  virtual CommandT ChosenCommand(int item) const;
  // The number of the menu the last choice came from (0: none).
  virtual ResIDT ChosenMenu() const { return chosenMenu_; }
  // Whether the command is a real command number rather than one that
  // stands for a menu and item.
  virtual bool IsStaticCommand(CommandT command) const;

  // Whether the press is the start of a drag: the mouse, still down, leaves
  // the square reaching 4 pixels around the press within the limit (ticks
  // from the press; 0: twice the double-click time), judged by the desktop's
  // times of the press and the moves (SMouseImpl::FollowPress). A
  // Control-press (a contextual click) is never a drag.
  static bool CheckMouseMoved(const SMouseDownEvent& event, int limit = 0);

 private:
  SMenu* menu_;
  std::int16_t chosenMenu_ = 0;
  std::int16_t chosenItem_ = 0;
  std::shared_ptr<ContextualMenuMac> platform_;
};
