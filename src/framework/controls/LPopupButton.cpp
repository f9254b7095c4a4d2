/*
 * Joins a control pane and a menu controller over one QPushButton that opens the controller's
 * menu. A chosen item and a change made by the program both end in SetValue, and ShowValue then
 * marks the item and puts its text on the button.
 */
#include "framework/controls/LPopupButton.h"

#include <QPushButton>

#include "framework/controls/ControlText.h"

LPopupButton::LPopupButton(const SPaneInfo& info, MessageT valueMessage,
                           const std::vector<std::string>& items, int currentItem)
    : LControlPane(info, new QPushButton, valueMessage, 0, 0, 0), LMenuController(items) {
  Button()->setMenu(GetMacMenuH());
  Button()->setAutoDefault(false);
  MenuItemsChanged();
  if (currentItem >= 1 && currentItem <= CountMenuItems()) AdoptValue(currentItem);
}

void LPopupButton::SetValue(std::int32_t value) {
  // Drops 0 as well as numbers past the end: with three items only 1 to 3 pass.
  if (value < 1 || value > CountMenuItems()) return;
  LControlPane::SetValue(value);
}

void LPopupButton::SetCurrentMenuItem(int item) {
  SetValue(item);
}

void LPopupButton::ShowValue() {
  MarkCurrentMenuItem(GetValue());
  Button()->setText(ControlText(GetMenuItemText(GetValue())));
}

void LPopupButton::MenuItemChosen(int item) {
  SetValue(item);
}

void LPopupButton::MenuItemsChanged() {
  AdoptRange(0, CountMenuItems(), GetCurrentMenuItem());
}

QPushButton* LPopupButton::Button() const {
  return static_cast<QPushButton*>(GetWidget());
}
