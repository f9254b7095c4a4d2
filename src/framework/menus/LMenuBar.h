// The application's menu bar: the ordered list of installed menus, those shown
// in the bar and the hierarchical ones that open as submenus of items. It finds
// menus by number and items by command, brings every installed menu's command
// status up to date, and shows its menus in the QMenuBars attached to it.
// Every window keeps a bar of its own on this desktop: the bar of a window
// behind keeps the menus it showed in front, whatever the window in front
// installs and removes meanwhile.
#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "framework/commanders/Commands.h"

class LCommander;
class LMenu;
class QMenuBar;

class LMenuBar {
 public:
  // Installs the menus of a hierarchical menu's number this way.
  static constexpr ResIDT kHierarchical = -1;

  // An empty menu bar.
  LMenuBar();
  // The menus registered for this menu bar (RegisterResource), with the
  // submenus their items open; Failure 'nilP' when a menu is missing.
  explicit LMenuBar(ResIDT menuBarId);
  // Deletes the menus it made; installed menus of others stay.
  ~LMenuBar();

  LMenuBar(const LMenuBar&) = delete;
  LMenuBar& operator=(const LMenuBar&) = delete;

  // Registers (or replaces) the numbers of the menus of a menu bar, in order.
  static void RegisterResource(ResIDT menuBarId, std::vector<ResIDT> menuIds);
  // The menu bar made last and still alive; null when there is none.
  static LMenuBar* GetCurrentMenuBar() { return sCurrent; }

  // Installs the menu before the menu with number `beforeId` (0, or a number
  // not in the bar: at the end; kHierarchical: as a submenu). A menu installed
  // already stays where it is.
  void InstallMenu(LMenu* menu, ResIDT beforeId);
  void RemoveMenu(LMenu* menu);
  // The installed menu with that number; null when none.
  LMenu* FetchMenu(ResIDT menuId) const;
  // The installed menus in the bar's order, submenus after them.
  std::vector<LMenu*> InstalledMenus() const;
  // The command of an item of an installed menu; cmd_Nothing when there is
  // no such menu or item.
  CommandT FindCommand(ResIDT menuId, int item) const;
  // The first installed menu with an item for the command, and that item;
  // null when none has one.
  LMenu* FindMenuItem(CommandT command, int& item) const;

  // Brings the command status of every installed menu up to date.
  void UpdateMenus(LCommander* target);

  // Shows the bar's menus in a QMenuBar (a window's), again when attached
  // again; kept in step with every later install and removal while its
  // window is active (always, for a bar of no window).
  void AttachTo(QMenuBar* bar);

 private:
  struct Installed {
    LMenu* menu;
    bool hierarchical;
  };

  void MakeMenu(ResIDT menuId, ResIDT beforeId);
  bool IsInstalled(const LMenu* menu) const;
  void LinkSubmenus();
  void FillBars();
  void FillBar(QMenuBar& bar) const;

  static LMenuBar* sCurrent;

  std::vector<Installed> menus_;
  std::vector<std::unique_ptr<LMenu>> owned_;
  std::vector<QPointer<QMenuBar>> bars_;
};
