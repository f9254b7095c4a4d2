/*
 * Broadcasts a repeated choice itself, leaving changed ones to LPopupButton.
 */
#include "views/export/TemplatePopup.h"

void TemplatePopup::MenuItemChosen(int item) {
  if (item == GetValue()) {
    BroadcastValueMessage();
  } else {
    LPopupButton::MenuItemChosen(item);
  }
}
