// The application's border colour menu (menu 202), a submenu of the map's
// menu 131: ten fixed items, then the colour names of the menu configuration.
// One menu for the whole application, made on first use.
#pragma once

#include <string>

#include "framework/commanders/Commands.h"

class SMenu;

class BorderMenu {
 public:
  static constexpr ResIDT kMenuID = 202;
  // The menu whose item of command kMenuID opens the border menu.
  static constexpr ResIDT kParentMenuID = 131;
  // The fixed items that ClearColors keeps.
  static constexpr int kFixedItems = 10;

  // The menu; Failure 'nilP' when it cannot be made.
  static SMenu* GetBorderMenu();
  static bool IsBorderMenuID(ResIDT id) { return id == kMenuID; }
  static std::string ChosenColorName(int item);
  // Known to the menu bar as a submenu, shown in no bar of its own.
  static void Install();
  static void Remove();
  // Removes every item after the fixed ones.
  static void ClearColors();
  // Appends an item of that text, unless it is empty or the menu lists it
  // already; a leading "-" is shown, never a separator.
  static void Add(const std::string& name);
  // Makes the border menu the submenu of menu 131's item for it, when the menu
  // bar has that menu and item.
  static void Update();
};
