// The menu of a popup control (MenuController) behind SMenu. Popup items carry no
// commands, and the menu is not one of the menu bar's; what it adds is the
// control's current item.
#pragma once

#include <memory>

#include "platform/SMacMenu.h"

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
  int FindCommand(CommandT command) const override { return 0; }
  CommandT GetCommand(int index) const override { return 0; }
  void Insert(const std::string& text, CommandT command, int afterIndex) override {}
  void RemoveCommand(CommandT command) override {}
  void Install(short beforeMenuId) override {}
  void Remove() override {}
  using SMacMenu::Add;
  using SMenu::SetCurrentItem;

 private:
  MenuController* controller_;
};
