// The menu of a pop-up control (a pop-up button, a bevel button with a menu)
// behind SMenu, so that portable code fills and reads it as any menu. Items go
// through the control's own menu (LMenuController), so that choosing one
// reaches the control and the control knows its items. Such items carry no
// commands and the menu is never in the menu bar: those operations do nothing.
#pragma once

#include <memory>

#include "framework/menus/SMacMenu.h"

class LMenuController;

class SMacControlMenu : public SMacMenu {
 public:
  // A wrapper over the control's menu; an SNoMenu for null.
  static std::unique_ptr<SMenu> Create(LMenuController* controller);

  explicit SMacControlMenu(LMenuController& controller);

  QMenu* GetHandle() const override;
  void Clear() override;
  void Remove(int index) override;
  // The command is not kept; a leading hyphen shows as a dash.
  void Add(const std::string& text, CommandT command) override;
  void Insert(const std::string& text, CommandT command, int afterIndex) override;
  void SetCurrentItem(int index) override;
  int GetCurrentItem() const override;
  using SMacMenu::Add;
  using SMacMenu::Remove;
  using SMenu::SetCurrentItem;

 protected:
  void AppendText(const std::string& text) override;
  void AppendSeparator() override;

 private:
  LMenuController& controller_;
};
