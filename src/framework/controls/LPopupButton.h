// A pop-up button: shows its current menu item and lets the user choose
// another. Its value is the current item (0: none), its maximum the number of
// items; a choice broadcasts the value message with the chosen item.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LControlPane.h"
#include "framework/menus/LMenuController.h"

class QPushButton;

class LPopupButton : public LControlPane, public LMenuController {
 public:
  LPopupButton(const SPaneInfo& info, MessageT valueMessage, const std::vector<std::string>& items,
               int currentItem = 1);

  void SetValue(std::int32_t value) override;
  void SetCurrentMenuItem(int item) override;

 protected:
  void ShowValue() override;
  void MenuItemChosen(int item) override;
  void MenuItemsChanged() override;

 private:
  QPushButton* Button() const;
};
