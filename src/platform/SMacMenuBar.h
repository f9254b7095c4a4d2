// The menu bar into which the program's menus are installed by number, in order.
// Windows show it in their own Qt menu bars (Attach), kept up to date as menus
// come and go. Menus installed with -1 are submenus: known by number to
// SMenu::FromMenuBar, shown in no bar. While one exists it is Current().
#pragma once

#include <QPointer>
#include <vector>

#include <QMenu>
#include <QMenuBar>

class SMacMenuBar {
 public:
  SMacMenuBar();
  ~SMacMenuBar();
  SMacMenuBar(const SMacMenuBar&) = delete;
  SMacMenuBar& operator=(const SMacMenuBar&) = delete;

  // The menu bar that exists; null when there is none.
  static SMacMenuBar* Current();

  // Shows the menu before the menu of number beforeId, at the end when there is
  // none (0 and unknown numbers); -1 installs it as a submenu. A menu installed
  // already stays where it is.
  void Install(QMenu* menu, short menuId, short beforeId);
  void Remove(QMenu* menu);
  // The installed menu of that number; null when there is none.
  QMenu* Fetch(short menuId) const;
  // The numbers of the menus shown in the bar, in order.
  std::vector<short> Shown() const;
  // Shows the installed menus in bar from now on.
  void Attach(QMenuBar* bar);

 private:
  struct Entry {
    short id;
    QPointer<QMenu> menu;
    bool shown;
  };

  void Refresh();

  std::vector<Entry> entries_;
  std::vector<QPointer<QMenuBar>> bars_;
};
