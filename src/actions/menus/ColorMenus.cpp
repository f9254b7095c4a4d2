/*
 * Ties a colour pop-up, a modifier pop-up and a swatch together as one colour text. Set splits a
 * text over the controls and Get joins it again; a user's change comes in through ListenToMessage,
 * is read with Get, shown again with Set so that all the controls agree, and then broadcast.
 * Initialize runs lazily from Set and from the methods that offer or withdraw items, so the
 * document must be in place before the first of these calls.
 */
#include "actions/menus/ColorMenus.h"

#include <memory>
#include <optional>

#include "foundation/seams/Dialogs.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/StDontListen.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/menus/SMacControlMenu.h"
#include "framework/panes/EPane.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"

namespace {
// The swatch of "normal": the grey of no colour chosen.
constexpr RGBColor kNormalSwatch{0xC000, 0xC000, 0xC000};
}  // namespace

ColorMenus::ColorMenus(EPane* pane, Hypertext* document, PaneIDT colorMenuID, PaneIDT modMenuID,
                       PaneIDT swatchID)
    : pane_(pane),
      document_(document),
      colorMenuID_(colorMenuID),
      modMenuID_(modMenuID),
      swatchID_(swatchID) {}

// Swaps only the pointer. Once Initialize has run, the pop-up is not filled again for the new
// document.
ColorMenus& ColorMenus::ForHypertext(Hypertext* document) {
  document_ = document;
  return *this;
}

LPopupButton* ColorMenus::GetColorMenu() {
  return pane_ != nullptr ? pane_->GetPopupButton(colorMenuID_) : nullptr;
}

LPopupButton* ColorMenus::GetModMenu() {
  return pane_ != nullptr ? pane_->GetPopupButton(modMenuID_) : nullptr;
}

LGAColorSwatchControl* ColorMenus::GetColorSwatch() {
  if (pane_ == nullptr || swatchID_ == 0) return nullptr;
  return pane_->Get<LGAColorSwatchControl>(swatchID_);
}

void ColorMenus::Initialize() {
  // The flag is set before the checks below, so the first call counts even when it finds no
  // document or colour pop-up. It also keeps the listeners from being added twice.
  if (initialized_) return;
  initialized_ = true;
  const Colors* colors = document_ != nullptr ? document_->GetColors() : nullptr;
  LPopupButton* colorMenu = GetColorMenu();
  if (colors == nullptr || colorMenu == nullptr) return;
  colors->BuildMenu(SMacControlMenu::Create(colorMenu).get());
  colorMenu->AddListener(this);
  if (LPopupButton* modMenu = GetModMenu()) modMenu->AddListener(this);
  if (LGAColorSwatchControl* swatch = GetColorSwatch()) swatch->AddListener(this);
}

int ColorMenus::ItemOf(LPopupButton& popup, const std::string& text) {
  for (int item = 1; item <= popup.CountMenuItems(); ++item) {
    if (popup.GetMenuItemText(item) == text) return item;
  }
  return 0;
}

void ColorMenus::CanBeAutomatic() {
  Initialize();
  LPopupButton* colorMenu = GetColorMenu();
  // "automatic" has a fixed place: it goes in after item 2, the custom colour item, and is looked
  // for only as item 3.
  if (colorMenu == nullptr || colorMenu->GetMenuItemText(3) == kAutomatic) return;
  colorMenu->InsertMenuItem(kAutomatic, 2);
}

void ColorMenus::CannotBeAutomatic() {
  Initialize();
  LPopupButton* colorMenu = GetColorMenu();
  if (colorMenu != nullptr && colorMenu->GetMenuItemText(3) == kAutomatic) colorMenu->DeleteMenuItem(3);
}

void ColorMenus::CanBeTransparent() {
  Initialize();
  LPopupButton* colorMenu = GetColorMenu();
  // Found by its text, not by a position, because adding or removing "automatic" at item 3 shifts
  // this item.
  if (colorMenu != nullptr && ItemOf(*colorMenu, kTransparent) == 0) {
    colorMenu->InsertMenuItem(kTransparent, 3);
  }
}

void ColorMenus::CannotBeTransparent() {
  Initialize();
  LPopupButton* colorMenu = GetColorMenu();
  if (colorMenu == nullptr) return;
  if (const int item = ItemOf(*colorMenu, kTransparent)) colorMenu->DeleteMenuItem(item);
}

// The blank goes in at index 3 and so becomes item 4, which Update selects by number. This needs
// at least three entries in kModifiers, and a change to their order or count must keep the blank
// in step with kNoModifierItem.
std::vector<std::string> ColorMenus::ModifierItems() {
  std::vector<std::string> items;
  for (const std::string_view modifier : Colors::kModifiers) items.emplace_back(modifier);
  // No modifier, between the lighter and the darker ones.
  items.insert(items.begin() + kNoModifierItem - 1, " ");
  return items;
}

bool ColorMenus::IsCustomColor(const std::string& text) const {
  return text.find("custom") != std::string::npos || (!text.empty() && text.front() == '#');
}

void ColorMenus::Set(const std::string& text) {
  // Selecting items below would otherwise come back through ListenToMessage as if the user had
  // made the choice.
  StDontListen quiet(this);
  Initialize();
  const Colors* colors = document_ != nullptr ? document_->GetColors() : nullptr;
  if (colors == nullptr || pane_ == nullptr) return;
  const std::string modifier = colors->GetColorModifier(text);
  pane_->SelectPopupButtonChoice(modMenuID_, modifier);
  std::string name = text;
  // Drops the modifier and the space after it: for "dark red" with modifier "dark", 0 + 4 + 1
  // gives position 5 and the name "red". The min covers a text that ends with its modifier, where
  // substr would otherwise start past the end and throw.
  if (!modifier.empty() && text.find(modifier) != std::string::npos) {
    name = text.substr(std::min(text.size(), text.find(modifier) + modifier.size() + 1));
  }
  if (name == "auto") name = kAutomatic;
  if (name == "custom") {
    const std::optional<PColor> picked = PickStartingAtSwatch();
    // The modifier pop-up has already changed by now, so a cancelled pick shows the earlier colour
    // through a whole new Set instead of just returning.
    if (!picked) return Set(shown_.empty() ? "normal" : shown_);
    name = picked->AsString();
  }
  if (name == "normal") {
    pane_->SelectPopupButtonChoice(colorMenuID_, 1);
  } else if (IsCustomColor(name)) {
    if (LPopupButton* colorMenu = GetColorMenu()) {
      // The custom item takes the colour's own text, so that Get reads the colour back from the
      // pop-up.
      SMacControlMenu::Create(colorMenu)->SetText(kCustomItem, name);
      colorMenu->SetCurrentMenuItem(kCustomItem);
    }
  } else {
    pane_->SelectPopupButtonChoice(colorMenuID_, name);
  }
  ShowSwatch(text, name);
  // A picked colour is remembered by its own text, not as "custom", so that cancelling a later
  // pick brings it back without opening the picker again.
  shown_ = IsCustomColor(name) ? name : text;
  Update();
}

std::optional<PColor> ColorMenus::PickStartingAtSwatch() {
  // Without installed dialogs the pick counts as cancelled.
  if (!Dialogs::Installed()) return std::nullopt;
  // The swatch still shows the colour shown before "custom".
  const LGAColorSwatchControl* swatch = GetColorSwatch();
  const RGBColor start = swatch != nullptr ? swatch->GetSwatchColor() : RGBColor{};
  const std::optional<Dialogs::RGB> chosen =
      Dialogs::Current().PickColor("Color:", {start.red, start.green, start.blue});
  if (!chosen) return std::nullopt;
  return PColor(chosen->red, chosen->green, chosen->blue);
}

// The name without its modifier decides the special cases, while the whole text is translated, so
// that "dark red" is looked up with its modifier.
void ColorMenus::ShowSwatch(const std::string& text, const std::string& name) {
  LGAColorSwatchControl* swatch = GetColorSwatch();
  if (swatch == nullptr || document_ == nullptr) return;
  RGBColor shown = kNormalSwatch;
  if (name == kTransparent || name == kAutomatic) {
    shown = PColor::White().Channels();
  } else if (name != "normal") {
    shown = document_->TranslateColor(text).Channels();
  }
  swatch->SetSwatchColor(shown);
}

std::string ColorMenus::Get() {
  const std::string color = pane_ != nullptr ? pane_->GetPopupButtonChoice(colorMenuID_) : "";
  const std::string modifier = pane_ != nullptr ? pane_->GetPopupButtonChoice(modMenuID_) : "";
  // "dark" and "red" give "dark red". A custom colour stands alone, and the item " " means no
  // modifier.
  if (!IsCustomColor(color) && !modifier.empty() && modifier != " ") return modifier + " " + color;
  return color;
}

void ColorMenus::Update() {
  LPopupButton* modMenu = GetModMenu();
  if (modMenu == nullptr) return;
  StDontListen quiet(this);
  const std::string color = Get();
  if (IsCustomColor(color)) {
    modMenu->Disable();
  } else if (color.find("normal") != std::string::npos || color.find(kTransparent) != std::string::npos) {
    // Get joins the old modifier to the new colour, so going from "dark red" to "normal" reads
    // "dark normal" here; the test searches within the text to catch that. Selecting the blank
    // item then makes Get return plain "normal".
    modMenu->SetValue(kNoModifierItem);
    modMenu->Disable();
  } else {
    modMenu->Enable();
  }
}

bool ColorMenus::Says(const LControl* control, MessageT message) {
  return control != nullptr && control->GetValueMessage() == message;
}

void ColorMenus::ListenToMessage(MessageT message, void* ioParam) {
  if (Says(GetColorMenu(), message) || Says(GetModMenu(), message)) {
    // Not a wasted round trip: Set opens the picker when "custom" was chosen and brings the swatch
    // and modifier into line. The broadcast follows even when the picker was cancelled.
    Set(Get());
    Update();
    BroadcastMessage(colorMenuID_);
  } else if (swatchID_ != 0 && Says(GetColorSwatch(), message) && ioParam != nullptr) {
    // The swatch's message carries the chosen colour as an RGBColor in ioParam.
    Pick(*static_cast<const RGBColor*>(ioParam));
  }
}

void ColorMenus::Pick(const RGBColor& color) {
  Set(PColor::ToString(color));
  BroadcastMessage(colorMenuID_);
}
