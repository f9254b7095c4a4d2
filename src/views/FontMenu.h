// The Font menu of the menu bar (the Text menu's submenu): the installed font
// families, shared by the text windows that install it while active, with a
// check mark on the font of the current selection. An item chosen in it reaches the views as a synthetic
// command of its menu number, turned back into a font number here.
#pragma once

#include <string>

class SMenu;

class FontMenu {
 public:
  static constexpr short kMenuId = 1010;
  // Installed as a submenu: the Text menu's Font item opens it.
  static constexpr short kBeforeMenuId = -1;

  // The menu, filled with the installed fonts when first made; 'asrt' when it
  // cannot be made.
  static SMenu* GetFontMenu();
  static bool IsFontMenu(short menuId) { return menuId == kMenuId; }
  // Counted: the menu leaves the bar when the last window removes it.
  static void Install();
  static void Remove();
  static int InstallCount();
  // The font family number of a font name.
  static int GetFNum(const std::string& name);
  // The font number of the item; 0 before the menu exists.
  static int ChosenFont(int item);
  // Puts the check mark on the first item showing the font, and takes it off
  // the item that had it; nothing when that font is marked already.
  static void MarkItem(int fontNumber);
};
