// One menu of the program over a QMenu: items numbered from 1, each a QAction
// that carries its command number. An item without a command number stands for
// the synthetic command of its menu and item. While the menu is installed in
// the menu bar, it asks the current target for the status of every item just
// before it shows, and a chosen item sends its command to the target; a menu
// that is not installed (a pop-up) leaves the choice to whoever shows it, and
// so does an installed one while a pop-up shows it as a submenu.
#pragma once

#include <memory>
#include <string>

#include "framework/commanders/Commands.h"

class LCommander;
class LMenuBar;
class QAction;
class QMenu;

class LMenu {
 public:
  // The menu registered under that number (MenuResource); Failure 'nilP' when
  // none is registered.
  explicit LMenu(ResIDT menuId);
  // An empty menu.
  LMenu(ResIDT menuId, const std::string& title);
  // Leaves the menu bar it is installed in.
  ~LMenu();

  LMenu(const LMenu&) = delete;
  LMenu& operator=(const LMenu&) = delete;

  // Lives while a pop-up menu is open: its caller carries out the choice,
  // also one made in a bar's menu the pop-up shows as a submenu, which would
  // otherwise send its command to the target a second time.
  class StPopup {
   public:
    StPopup() { ++sPopupsOpen; }
    ~StPopup() { --sPopupsOpen; }
    StPopup(const StPopup&) = delete;
    StPopup& operator=(const StPopup&) = delete;
  };

  ResIDT GetMenuID() const { return menuId_; }
  // The platform menu, for the item attributes that only it knows (command
  // keys, marks, icons, styles).
  QMenu* GetQMenu() const { return menu_.get(); }
  LMenuBar* GetMenuBar() const { return menuBar_; }

  int CountItems() const;
  // The item's action; null outside 1...CountItems().
  QAction* GetItemAction(int index) const;
  // The item's command number, or its synthetic command when it has none (or
  // cmd_UseMenuItem); cmd_Nothing outside the items.
  CommandT CommandFromIndex(int index) const;
  // The first item with that command number (synthetic ones included); 0 when
  // none.
  int IndexFromCommand(CommandT command) const;
  // The menu that the item opens (0: none).
  ResIDT GetSubmenuID(int index) const;
  // Whether the menu bar makes that menu with this one (not when the
  // submenu's owner installs it).
  bool MakesSubmenu(int index) const;

  // Inserts an item after item `afterIndex` (0: first; past the end: last).
  // The text is shown literally: no character in it has a meaning.
  void InsertCommandNoMetachars(const std::string& text, CommandT command, int afterIndex);
  void InsertSeparator(int afterIndex);
  void RemoveItem(int index);
  // Removes the first item with that command number.
  void RemoveCommand(CommandT command);

  std::string GetItemText(int index) const;
  void SetItemText(int index, const std::string& text);

  // Asks the target (none: everything is disabled) for the status of every
  // item and shows it: enabled, the mark as a check, the new text.
  void UpdateCommandStatus(LCommander* target);

 private:
  friend class LMenuBar;

  QAction* InsertAction(int afterIndex);
  int IndexOf(const QAction* action) const;
  void SetSubmenuID(int index, ResIDT submenuId, bool installedByOwner);
  void AboutToShow();
  void ItemChosen(QAction* action);

  ResIDT menuId_;
  std::unique_ptr<QMenu> menu_;
  LMenuBar* menuBar_ = nullptr;

  static int sPopupsOpen;
};
