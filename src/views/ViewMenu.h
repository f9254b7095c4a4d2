// The pop-up menus of map panes, and the View menu of the menu bar.
//
// An instance is one pop-up menu over a map pane (the background's, a note's,
// a note's links'): a subclass builds it from a menu resource and adds items
// for notes or links at run time; Do pops it up at the mouse and answers the
// choice in two steps. A static command, or a choice in one of the submenus
// (colours, borders, shapes, menu-bar submenus), goes to the pane as a menu
// command; an item added at run time is answered by the menu object itself
// (MenuAction). Menu objects live for one pop-up.
//
// The static part is the View menu of the menu bar (menu 132), shared by the
// view windows: each active view window installs it (when the preferences
// allow views) and removes it as it deactivates; it stays in the bar while
// some window still wants it.
#pragma once

#include <memory>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/Commands.h"

class MapMenuUser;

class ViewMenu {
 public:
  static constexpr short kMenuId = 132;
  // The Map menu, which the View menu goes before.
  static constexpr short kInstallBefore = 137;
  // The text style of the pop-ups.
  static constexpr ResIDT kTextTraits = 129;
  // The submenus a choice can come from besides the menu itself.
  static constexpr ResIDT kMenuBarColorMenu = 134;
  static constexpr ResIDT kContextualColorMenu = 207;
  static constexpr ResIDT kBorderMenu = 202;
  static constexpr ResIDT kMenuBarSubmenu = 203;
  static constexpr ResIDT kOtherMenuBarSubmenu = 208;
  static constexpr ResIDT kShapeMenu = 206;
  static constexpr ResIDT kFillMenu = 211;

  // The View menu. Null when its resource cannot be made.
  static SMenu* GetMenu();
  // The first install gives the expand and collapse items their arrow keys
  // (Up to Container Alt+Up) and the zoom items Ctrl with plus and minus, and
  // puts the menu before the Map menu; later ones only count.
  static void Install();
  static void Remove();
  static int InstallCount();

  // A menu over the pane that asked for it (not owned), with nothing built.
  explicit ViewMenu(MapMenuUser* user);
  virtual ~ViewMenu();
  ViewMenu(const ViewMenu&) = delete;
  ViewMenu& operator=(const ViewMenu&) = delete;

  // Pops the menu up at the point (the pane's local pixels) and answers the
  // choice: MenuAction runs only when DoMenu left the choice to it.
  virtual void Do(const SPoint& point, bool immediate);
  // Enables (or retitles) the item carrying the command; nothing when none does.
  virtual void Enable(SMenu* menu, CommandT command, bool on);
  virtual void ContextualMenuTitle(SMenu* menu, CommandT command, const std::string& text);
  // Keeps the built menu, deleting the one kept before.
  virtual void SetMenu(std::unique_ptr<SMenu> menu);
  // Pops the menu up and answers what is not an item added at run time; true
  // when the choice was answered (choosing nothing counts). A press no longer
  // held gives no choice unless `immediate`.
  virtual bool DoMenu(const SPoint& point, bool immediate);
  // Acts on an item added at run time; nothing here.
  virtual void MenuAction() {}

  SMenu* Built() const { return menu_.get(); }
  // The item chosen in the last pop-up (0: none) and the menu it came from.
  int ChosenItem() const { return chosenItem_; }
  ResIDT ChosenMenu() const { return chosenMenu_; }
  CommandT ChosenCommand() const { return chosenCommand_; }
  int FirstAddedItem() const { return firstAddedItem_; }

  // A note's name or a link's description made fit for a menu item: line
  // breaks and other control characters become spaces, and a text beginning
  // with "-" gets a leading space so that it never reads as a separator.
  static std::string ItemText(const std::string& text);

 protected:
  MapMenuUser* User() const { return user_; }
  // Items appended after this call are the ones added at run time.
  void StartAddedItems(SMenu& menu) { firstAddedItem_ = menu.GetCount() + 1; }
  // The chosen item's place among the added ones (0 for the first); -1 when
  // the choice was none of them.
  int ChosenAddedIndex() const;

 private:
  // The notes the selection holds get the colour of the chosen name.
  void PostColor(const std::string& name) const;

  MapMenuUser* user_;
  std::unique_ptr<SMenu> menu_;
  int firstAddedItem_ = 1;
  int chosenItem_ = 0;
  ResIDT chosenMenu_ = 0;
  CommandT chosenCommand_ = cmd_Nothing;
  // The choice was made in the menu itself, not in a submenu.
  bool chosenInMenu_ = false;
};
