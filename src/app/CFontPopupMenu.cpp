/*
 * Offers the desktop's font families in a pop-up button and translates between item numbers, font
 * numbers and names through FontMenu. Register makes the pane from a dialog's resource; each
 * change of value then goes through SetValue, which broadcasts the font's name.
 */
#include "app/CFontPopupMenu.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "foundation/drawing/SFont.h"
#include "foundation/text/PString.h"
#include "framework/commanders/URegistrar.h"
#include "views/FontMenu.h"

// Made by a dialog's resource: the desktop's font families, the pane's number
// as the message that sends the chosen name.
void CFontPopupMenu::Register() {
  URegistrar::RegisterPaneCreator(
      class_ID, [](const SPaneInfo& info, const SViewInfo&, LCommander*) -> LPane* {
        std::vector<std::string> families;
        for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
        return new CFontPopupMenu(info, info.paneID, families);
      });
}

// The base class gets msg_Nothing, and the real message is kept in fontMessage_ to be sent with a
// name.
CFontPopupMenu::CFontPopupMenu(const SPaneInfo& info, MessageT valueMessage,
                               const std::vector<std::string>& fontNames)
    : LPopupButton(info, msg_Nothing, fontNames), fontMessage_(valueMessage) {}

int CFontPopupMenu::GetFontValue() const {
  return FontMenu::GetFNum(GetMenuItemText(GetValue()));
}

void CFontPopupMenu::SetInitialValue(int fontNumber) {
  int chosen = 0;
  int fallback = 0;
  for (int item = 1; item <= CountMenuItems(); ++item) {
    const int number = FontMenu::GetFNum(GetMenuItemText(item));
    if (number == fontNumber) chosen = item;
    if (number == SFont::kApplicationFont) fallback = item;
  }
  // Items count from 1, so 0 means no match.
  if (chosen == 0) chosen = fallback;
  if (chosen == 0) {
    qWarning("Can't determine font item");
    return;
  }
  SetValue(chosen);
}

void CFontPopupMenu::SetValue(std::int32_t value) {
  const std::int32_t before = GetValue();
  LPopupButton::SetValue(value);
  // Compares the value after the base class has set it, so choosing the same item again sends
  // nothing.
  if (GetValue() != before) BroadcastValueMessage();
}

void CFontPopupMenu::BroadcastValueMessage() {
  if (fontMessage_ == msg_Nothing) return;
  // The name is a local: a listener must copy it before the broadcast returns.
  PString name(GetMenuItemText(GetValue()));
  BroadcastMessage(fontMessage_, &name);
}
