// The application's colour menu (menu 134): the colour names of the menu
// configuration, chosen to colour the selected notes. Also shown as the map's
// contextual colour menu, rebuilt from one document's colour table. One menu
// for the whole application, made on first use.
#pragma once

#include <string>

#include "actions/ActionCommands.h"
#include "foundation/drawing/PColor.h"

class Hypertext;
class SMenu;

class ColorMenu {
 public:
  static constexpr ResIDT kMenuID = 134;
  // The menu; Failure 'nilP' when it cannot be made.
  static SMenu* GetColorMenu();
  // The menu refilled from the document's colour table, when it has one.
  static SMenu* GetContextualColorMenu(Hypertext* document);
  static bool IsColorMenuID(ResIDT id) { return id == kMenuID; }
  // The item's text.
  static std::string ChosenColorName(int item);
  // The classic colour of a fixed colour command; black for any other.
  static RGBColor ChosenColor(CommandT command);
  // In the menu bar, the colour menu is the Style menu's colour submenu.
  static void Install();
  static void Remove();
  static void Clear();
  static void AddSeparator();
  // "-" appends a separator; any other name an item of that text.
  static void Add(const std::string& name);
};
