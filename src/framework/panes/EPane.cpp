/*
 * Reads and changes the panes below an owner by their IDs. The typed lookups end in the virtual
 * GetPane, so a class that overrides it redirects the operations built on it. A dynamic cast then
 * picks out the kind of pane needed, and a null result ends the operation quietly. Texts for
 * descriptors pass through PString, which bounds their length.
 */
#include "framework/panes/EPane.h"

#include "foundation/text/PString.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LControlPane.h"
#include "framework/controls/LEditText.h"
#include "framework/commanders/LListener.h"
#include "framework/menus/LMenuController.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/URLPane.h"
#include "platform/Port.h"

LPane* EPane::GetPane(PaneIDT paneID) {
  // Without an owner each lookup finds nothing, so the operations fall back to their empty
  // answers.
  return owner_ != nullptr ? owner_->FindPaneByID(paneID) : nullptr;
}

LPopupButton* EPane::GetPopupButton(PaneIDT paneID) {
  return Get<LPopupButton>(paneID);
}

LControl* EPane::GetControl(PaneIDT paneID) {
  return Get<LControl>(paneID);
}

void EPane::SetPaneDescriptor(PaneIDT paneID, const unsigned char* text) {
  if (text == nullptr) return;
  SetPaneDescriptor(paneID, std::string(PString(text).c_str()));
}

void EPane::SetPaneDescriptor(PaneIDT paneID, const std::string& text) {
  if (LPane* pane = GetPane(paneID)) pane->SetDescriptor(PString(text).c_str());
}

void EPane::SetEditText(PaneIDT paneID, const std::string& text) {
  auto* field = Get<LEditText>(paneID);
  // The comparison keeps a refresh with the same text from disturbing the field while the user is
  // working in it.
  if (field != nullptr && field->GetText() != text) field->SetText(text);
}

void EPane::SetEditText(PaneIDT paneID, const UnicodeString& text) {
  if (auto* field = Get<LEditText>(paneID)) field->SetText(text.UTF8());
}

void EPane::SetEditText(PaneIDT paneID, int number) {
  // Goes through the std::string form, so a field that already shows 42 is left alone when set to
  // 42 again.
  SetEditText(paneID, std::to_string(number));
}

void EPane::SetCheckbox(PaneIDT paneID, bool on) {
  SetCtlValue(paneID, on ? 1 : 0);
}

std::string EPane::GetEditText(PaneIDT paneID) {
  auto* field = Get<LEditText>(paneID);
  return field != nullptr ? field->GetText() : std::string();
}

void EPane::SetStaticText(PaneIDT paneID, const std::string& text) {
  if (auto* caption = Get<LStaticText>(paneID)) caption->SetText(text);
}

std::string EPane::GetStaticText(PaneIDT paneID) {
  auto* caption = Get<LStaticText>(paneID);
  return caption != nullptr ? std::string(PString(caption->GetText()).c_str()) : std::string();
}

bool EPane::GetCheckbox(PaneIDT paneID) {
  // Each value but 0 counts as on, not only the 1 that SetCheckbox stores.
  return GetCtlValue(paneID) != 0;
}

int EPane::GetCurrentMenuItem(PaneIDT paneID) {
  auto* menu = Get<LMenuController>(paneID);
  // Items are numbered from 1, so 0 can stand for a missing menu.
  return menu != nullptr ? menu->GetCurrentMenuItem() : 0;
}

std::string EPane::GetPopupButtonChoice(PaneIDT paneID) {
  auto* menu = Get<LMenuController>(paneID);
  return menu != nullptr ? menu->GetMenuItemText(menu->GetCurrentMenuItem()) : std::string();
}

void EPane::SelectPopupButtonChoice(PaneIDT paneID, const std::string& text) {
  auto* menu = Get<LMenuController>(paneID);
  if (menu == nullptr) return;
  // An empty choice is looked up as a single space, so a menu that offers a blank item must hold "
  // " and not an empty text.
  const std::string wanted = text.empty() ? " " : text;
  // Both ends of the range count: a menu of three items is tried at 1, 2 and 3, and the first
  // match wins when two items read the same.
  for (int item = 1; item <= menu->CountMenuItems(); ++item) {
    if (menu->GetMenuItemText(item) == wanted) {
      menu->SetCurrentMenuItem(item);
      return;
    }
  }
  menu->SetCurrentMenuItem(1);
}

void EPane::SelectPopupButtonChoice(PaneIDT paneID, int item) {
  auto* menu = Get<LMenuController>(paneID);
  // Unlike the text form there is no falling back to item 1: with three items, 0 and 4 both leave
  // the choice as it was.
  if (menu != nullptr && item >= 1 && item <= menu->CountMenuItems()) {
    menu->SetCurrentMenuItem(item);
  }
}

void EPane::SetCtlValue(PaneIDT paneID, std::int32_t value) {
  if (LControl* control = GetControl(paneID)) control->SetValue(value);
}

std::int32_t EPane::GetCtlValue(PaneIDT paneID) {
  LControl* control = GetControl(paneID);
  return control != nullptr ? control->GetValue() : 0;
}

void EPane::Enable(PaneIDT paneID, bool on) {
  LControl* control = GetControl(paneID);
  if (control == nullptr) return;
  if (on) {
    control->Enable();
  } else {
    control->Disable();
  }
}

void EPane::EnablePane(PaneIDT paneID, bool on) {
  Enable(paneID, on);
}

void EPane::SetTitle(PaneIDT paneID, const std::string& text) {
  if (LControl* control = GetControl(paneID)) control->SetDescriptor(PString(text).c_str());
}

void EPane::SetCURLPane(PaneIDT paneID, const std::string& title, const std::string& url) {
  LPane* pane = GetPane(paneID);
  // The link and the pane are two views of one object: the address is set through URLPane, the
  // title through LPane. The cast also gives null for a null pane, so one test covers both cases.
  auto* link = dynamic_cast<URLPane*>(pane);
  if (link == nullptr) return;
  link->SetURL(url);
  pane->SetDescriptor(title);
}

void EPane::BeTransparent(PaneIDT paneID) {
  auto* control = Get<LControlPane>(paneID);
  if (control == nullptr) return;
  ControlFontStyle style;
  style.useForeColor = true;
  // The colours are read once, at this call. The port must already have the owner's colours, and a
  // later change of them needs another call.
  style.foreColor = PColor::GetForeground();
  style.useBackColor = true;
  style.backColor = PColor::GetBackground();
  control->SetFontStyle(style);
}

void EPane::ShowPane(PaneIDT paneID, bool show) {
  LPane* pane = GetPane(paneID);
  if (pane == nullptr) return;
  if (show) {
    pane->Show();
  } else {
    pane->Hide();
  }
}

void EPane::SelectAll(PaneIDT paneID) {
  if (auto* field = Get<LEditText>(paneID)) field->SelectAll();
}

void EPane::LatentSub(PaneIDT paneID) {
  auto* sub = Get<LCommander>(paneID);
  // EPane is no commander itself; the cast succeeds only when the class of the whole object also
  // derives from LCommander.
  auto* self = dynamic_cast<LCommander*>(this);
  if (sub != nullptr && self != nullptr) self->SetLatentSub(sub);
}

bool EPane::SwitchTargetTo(PaneIDT paneID) {
  auto* sub = Get<LCommander>(paneID);
  // The null test comes first, so a missing pane, or one that is no commander, leaves the present
  // target in place.
  return sub != nullptr && LCommander::SwitchTarget(sub);
}

void EPane::Redraw(PaneIDT paneID) {
  if (LPane* pane = GetPane(paneID)) pane->Refresh();
}

bool EPane::ListenToControl(PaneIDT paneID) {
  LControl* control = GetControl(paneID);
  // As in LatentSub, this looks at the whole object: it must derive from LListener beside EPane,
  // or nothing is connected and the answer is false.
  auto* listener = dynamic_cast<LListener*>(this);
  if (control == nullptr || listener == nullptr) return false;
  control->AddListener(listener);
  return true;
}
