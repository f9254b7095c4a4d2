// The menu of a pop-up control (a pop-up button, a bevel button with a menu):
// items numbered from 1 with their texts, and the current item, which the
// menu marks. The user's choice of an item goes to MenuItemChosen.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

class LMenuController {
 public:
  explicit LMenuController(const std::vector<std::string>& items = {});
  virtual ~LMenuController();

  LMenuController(const LMenuController&) = delete;
  LMenuController& operator=(const LMenuController&) = delete;

  // The platform menu.
  QMenu* GetMacMenuH() const { return menu_.get(); }

  int CountMenuItems() const;
  // The item's text; empty outside 1...CountMenuItems().
  std::string GetMenuItemText(int item) const;
  // Appends an item. With metacharacters honoured, a lone "-" is a
  // separator line (a disabled item); otherwise every text is shown as it is.
  void AppendMenu(const std::string& text, bool ignoreMetachars = true);
  // Inserts an item after item `afterItem` (0: first; past the end: last).
  void InsertMenuItem(const std::string& text, int afterItem, bool ignoreMetachars = true);
  void DeleteMenuItem(int item);
  void DeleteAllMenuItems();

  // 0 when there is none.
  int GetCurrentMenuItem() const { return currentItem_; }
  // Makes the item current; an index outside the items changes nothing.
  virtual void SetCurrentMenuItem(int item);

 protected:
  // The user chose the item; by default it becomes current.
  virtual void MenuItemChosen(int item) { SetCurrentMenuItem(item); }
  // Items came or went (the current item may have moved with them).
  virtual void MenuItemsChanged() {}
  // Marks the item as current without further ado.
  void MarkCurrentMenuItem(int item);

 private:
  QAction* ItemAction(int item) const;
  int IndexOf(const QAction* action) const;

  std::unique_ptr<QMenu> menu_;
  int currentItem_ = 0;
};
