// The pop-up of a template menu. Its first item asks for a file and is also
// what it shows while no template is in force, so choosing the item already
// shown must still reach the window: every choice is broadcast, changed or
// not.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LPopupButton.h"

class TemplatePopup : public LPopupButton {
 public:
  TemplatePopup(const SPaneInfo& info, MessageT valueMessage, const std::vector<std::string>& items)
      : LPopupButton(info, valueMessage, items) {}

 protected:
  void MenuItemChosen(int item) override;
};
