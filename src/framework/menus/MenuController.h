// What a popup control offers the wrapper of its menu (SMacMenuController): the
// menu it pops up and its current item. The framework's popup controls implement it.
#pragma once

class QMenu;

class MenuController {
 public:
  virtual ~MenuController() = default;

  // The popup's menu; null when it has none.
  virtual QMenu* GetMenu() const = 0;
  // The current item, numbered from 1; 0 when none.
  virtual int GetCurrentMenuItem() const = 0;
  virtual void SetCurrentMenuItem(int index) = 0;
  // Removes every item; no item is current afterwards.
  virtual void DeleteAllMenuItems();
};
