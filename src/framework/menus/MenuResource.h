// The description of a menu that the program registers under the menu's
// number at start-up, in place of a menu resource: its title and its items.
// An item whose text is "-" is a separator line; an item may carry a command
// number and may open the menu with another number as its submenu.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"

struct MenuResource {
  struct Item {
    std::string text;
    CommandT command = cmd_Nothing;
    ResIDT submenu = 0;
  };

  std::string title;
  std::vector<Item> items;

  // Registers (or replaces) the menu with that number.
  static void Register(ResIDT menuId, MenuResource resource);
  // The registered menu; null when there is none.
  static const MenuResource* Find(ResIDT menuId);
};
