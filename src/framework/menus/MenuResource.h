// The description of a menu that the program registers under the menu's
// number at start-up, in place of a menu resource: its title and its items.
// An item whose text is "-" is a separator line; an item may carry a command
// number and may open the menu with another number as its submenu, which the
// menu bar makes with it unless the submenu's owner installs it.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"

struct MenuResource {
  struct Item {
    std::string text;
    CommandT command = cmd_Nothing;
    ResIDT submenu = 0;
    // The submenu is one its owner installs while it wants it (a window's
    // Font menu): the menu bar makes no copy of its own.
    bool submenuInstalledByOwner = false;
  };

  std::string title;
  std::vector<Item> items;

  // Registers (or replaces) the menu with that number.
  static void Register(ResIDT menuId, MenuResource resource);
  // The registered menu; null when there is none.
  static const MenuResource* Find(ResIDT menuId);
};
