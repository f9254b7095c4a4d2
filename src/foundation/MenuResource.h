// Menu resources: the title and items that a menu of a given number is made from
// (SMenu::Create). The program registers them at start-up, as its resource file
// once held them; an item whose text is "-" is a separator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/SMenu.h"

struct MenuItemResource {
  std::string text;
  CommandT command = 0;
  char16_t key = 0;
  std::uint8_t modifiers = 0;
};

class MenuResource {
 public:
  std::string title;
  std::vector<MenuItemResource> items;

  // Registers the resource under the number, replacing an earlier one.
  static void Register(short menuId, MenuResource resource);
  // The resource of that number; null when none is registered.
  static const MenuResource* Find(short menuId);
};
