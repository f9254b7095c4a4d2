/*
 * Passes font styles both ways between the command target and the font panel. DoSet and DoShowHide
 * reach the panel through Panel(), which names this object as the listener; the user's choices
 * then come back through FontPanelChose. Get() makes the bridge on first use, while the status and
 * visibility queries work without making it.
 */
#include "textwindow/FontWindow.h"

#include <QString>

#include "framework/commanders/LCommander.h"
#include "platform/FontRegistry.h"
#include "textwindow/FontPanelData.h"

FontWindow* FontWindow::theFontWindow = nullptr;

FontWindow* FontWindow::Get() {
  if (theFontWindow == nullptr) {
    theFontWindow = new FontWindow;
    theFontWindow->Panel();  // the panel's choices come here from now on
  }
  return theFontWindow;
}

bool FontWindow::ObeyCommand(CommandT command, void*) {
  if (command != cmd_ShowFontPanel) return false;
  Get()->DoShowHide();
  return true;
}

bool FontWindow::FindCommandStatus(CommandT command, bool& enabled, bool&, std::uint16_t&,
                                   std::string& name) {
  if (command != cmd_ShowFontPanel) return false;
  // Until something has called Get() the item is disabled and its name is left as it was.
  const bool available = theFontWindow != nullptr && theFontWindow->available_ &&
                         Dialogs::Installed() != nullptr;
  enabled = available;
  if (available) name = theFontWindow->Visible() ? kHideFonts : kShowFonts;
  return true;
}

int FontWindow::Set(const TextStyle& style) {
  return Get()->DoSet(style);
}

bool FontWindow::IsVisible() {
  return theFontWindow != nullptr && theFontWindow->Visible();
}

Dialogs* FontWindow::Panel() {
  Dialogs* dialogs = available_ ? Dialogs::Installed() : nullptr;
  // Set again on each call, so a Dialogs installed later also reports here.
  if (dialogs != nullptr) dialogs->SetFontPanelListener(this);
  return dialogs;
}

int FontWindow::DoSet(const TextStyle& style) {
  Dialogs* dialogs = Panel();
  if (dialogs == nullptr) return -1;
  Dialogs::FontStyle panelStyle;
  panelStyle.family = FontRegistry::Installed().Family(style.font).toStdString();
  panelStyle.face = style.face;
  panelStyle.size = style.size;
  panelStyle.colour = Dialogs::RGB{style.color.red, style.color.green, style.color.blue};
  dialogs->SetFontPanelStyle(panelStyle);
  return 0;
}

int FontWindow::DoShowHide() {
  Dialogs* dialogs = Panel();
  if (dialogs == nullptr) return -1;
  dialogs->ShowFontPanel(!dialogs->IsFontPanelVisible());
  return 0;
}

bool FontWindow::Visible() const {
  const Dialogs* dialogs = Dialogs::Installed();
  return available_ && dialogs != nullptr && dialogs->IsFontPanelVisible();
}

void FontWindow::FontPanelChose(const Dialogs::FontStyle& style) {
  LCommander* target = LCommander::GetTarget();
  if (target == nullptr) return;
  // The choice is a local, so the target must copy what it keeps before ProcessCommand returns.
  FontPanelData choice = FontPanelData::FromEvent(FontPanelData::Event::FromStyle(style));
  target->ProcessCommand(cmd_FontPanelSelection, &choice);
}

void FontWindow::FontPanelClosed() {
  Closing();
  // Requests a fresh command status, so that the menu item can change from Hide Fonts back to Show
  // Fonts.
  LCommander::SetUpdateCommandStatus(true);
}
