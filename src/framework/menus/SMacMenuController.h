// The menu of a popup control (MenuController) behind SMenu. Popup items carry no
// commands and the menu is no menu of the menu bar: the operations that go
// through the framework's menu (commands, insertion, the menu bar) find none and
// do nothing. What it adds is the control's current item.
#pragma once

#include <memory>

#include "framework/menus/SMacMenu.h"

class MenuController;

class SMacMenuController : public SMacMenu {
 public:
  // A wrapper over the control's menu; an SNoMenu for null.
  static std::unique_ptr<SMenu> Create(MenuController* controller);

  explicit SMacMenuController(MenuController* controller);

  // The control's menu; throws Failure 'nilP' when there is none.
  QMenu* GetHandle() const override;
  void Clear() override;
  void Remove(int index) override;
  // The command is not kept; a leading hyphen shows as a dash, as in any menu.
  void Add(const std::string& text, CommandT command) override;
  void SetCurrentItem(int index) override;
  int GetCurrentItem() const override;
  using SMacMenu::Add;
  using SMacMenu::Remove;
  using SMenu::SetCurrentItem;

 protected:
  void AppendText(const std::string& text) override;
  void AppendSeparator() override;

 private:
  MenuController* controller_;
};
