// The text style menu (menu 1009): text sizes (and one the user types), and
// the colour submenu (menu
// 134) filled with the colour names of the menu configuration while the menu
// is installed. Translates the size and colour commands chosen in it. The
// menu and its list of colour names are shared by the whole application.
#pragma once

#include <memory>
#include <string>

#include "actions/ActionCommands.h"
#include "foundation/drawing/PColor.h"

class SMenu;

class StyleMenu {
 public:
  static constexpr ResIDT kMenuID = 1009;
  static constexpr ResIDT kColorMenuID = 134;

  virtual ~StyleMenu() = default;

  // The menu; Failure 'nilP' when it cannot be made.
  virtual SMenu* Get();
  // Puts the menu into the menu bar (as the Text menu's Size submenu) and
  // refills its colour submenu from the
  // colour list (left alone while the list is empty).
  virtual void Install();
  virtual void Remove();
  // The points of a size command; 0 for any other.
  virtual int ChosenSize(CommandT command) const;
  // The classic colour of a fixed colour command; black for any other.
  virtual RGBColor ChosenColor(CommandT command) const;
  virtual bool Is(ResIDT id) const { return id == kColorMenuID; }
  // A wrapper of menu 134 as found in the menu bar; null when it is not there.
  virtual std::unique_ptr<SMenu> GetColorMenu() const;
  // The item's text of menu 134 in the menu bar; empty when it is not there.
  virtual std::string ChosenColorName(ResIDT menu, int item) const;
  // The colour list, used at the next Install.
  virtual void ClearColors();
  virtual void AddColor(const std::string& name);
  // Menu 134 in the menu bar: emptied, and given one colour ("normal" carries
  // cmd_NormalColor; the first colours get Control keys).
  virtual void DoClearColors();
  virtual void DoAddColor(const std::string& name);
};
