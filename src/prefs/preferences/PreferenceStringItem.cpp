/*
 * Moves texts between fields, files and controls. Pop-up kinds match the field against the menu's
 * item texts, while typed kinds copy the edit field's text. Reading drops one leading character,
 * the blank written after the key or the opening tag. The font kind adds a marked menu item for a
 * missing font, and the password kind keeps what it reads apart from its field.
 */
#include "prefs/preferences/PreferenceStringItem.h"

#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceStringItem::PreferenceStringItem(std::int16_t controlID, std::string* field, int pane,
                                           std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key), kLineLimit) {}

PreferenceStringItem::PreferenceStringItem(std::int16_t controlID, std::string* field, int pane,
                                           std::string key, std::size_t lineLimit)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field), lineLimit_(lineLimit) {}

void PreferenceStringItem::Get(LView* view) {
  const LPopupButton* popup = FindControl<LPopupButton>(view);
  // Menu items count from 1, so a value below 1 means that none is chosen.
  if (popup == nullptr || popup->GetValue() < 1) return;
  *field_ = popup->GetMenuItemText(popup->GetValue());
}

void PreferenceStringItem::Set(LView* view) {
  LPopupButton* popup = FindControl<LPopupButton>(view);
  if (popup == nullptr) return;
  for (int item = 1; item <= popup->CountMenuItems(); ++item) {
    if (popup->GetMenuItemText(item) == *field_) {
      popup->SetValue(item);
      return;
    }
  }
}

void PreferenceStringItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_ << '\n';
}

// The line is cut before the blank is dropped, so a limit of 1022 leaves at most 1021 bytes of
// text, and the font limit of 254 leaves 253.
void PreferenceStringItem::FromStream(std::istream& in) {
  *field_ = PreferenceText::DropFirstCharacter(PreferenceText::ReadLine(in, lineLimit_));
}

void PreferenceStringItem::PutValue(std::ostream& out) const {
  out << ToUnicode(*field_);
}

// Does not go through FromStream, which would stop at the first line feed and cut the text to the
// line limit.
void PreferenceStringItem::FromXML(const std::string& text) {
  if (!text.empty()) *field_ = PreferenceText::DropFirstCharacter(text);
}

PreferenceFontItem::PreferenceFontItem(std::int16_t controlID, std::string* field, int pane,
                                       std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key), kFontLineLimit) {}

void PreferenceFontItem::Get(LView* view) {
  const LPopupButton* popup = FindControl<LPopupButton>(view);
  // With "Foo" missing, the item "Foo (not installed)" puts back plain "Foo"; the base Get would
  // store the mark as part of the name.
  if (popup != nullptr && !missing_.empty() &&
      popup->GetMenuItemText(popup->GetValue()) == missing_ + kNotInstalled) {
    Field() = missing_;
    return;
  }
  PreferenceStringItem::Get(view);
}

void PreferenceFontItem::Set(LView* view) {
  LPopupButton* popup = FindControl<LPopupButton>(view);
  if (popup == nullptr) return;
  const std::string marked = Field() + kNotInstalled;
  for (int item = 1; item <= popup->CountMenuItems(); ++item) {
    const std::string text = popup->GetMenuItemText(item);
    // Matching the marked text too lets a later Set find the item added earlier instead of adding
    // another.
    if (text == Field() || text == marked) {
      popup->SetValue(item);
      return;
    }
  }
  // An empty name is no missing font, so it gets no marked item and the button stays as it was.
  if (Field().empty()) return;
  missing_ = Field();
  // Inserting after position 0 puts the item at the top, which makes its number 1 in the next
  // line.
  popup->InsertMenuItem(marked, 0);
  popup->SetValue(1);
}

PreferenceEditStringItem::PreferenceEditStringItem(std::int16_t controlID, std::string* field,
                                                   int pane, std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceEditStringItem::Get(LView* view) {
  // The cut applies only to what is taken from the control; Set shows the field's text whole.
  if (const LEditText* edit = FindControl<LEditText>(view)) {
    *field_ = PreferenceText::CutToLimit(edit->GetText(), kTextLimit);
  }
}

void PreferenceEditStringItem::Set(LView* view) {
  if (LEditText* edit = FindControl<LEditText>(view)) edit->SetText(*field_);
}

void PreferenceEditStringItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_;
}

void PreferenceEditStringItem::FromStream(std::istream& in) {
  *field_ = PreferenceText::DropFirstCharacter(
      PreferenceText::ReadLine(in, PreferenceStringItem::kLineLimit));
}

void PreferenceEditStringItem::PutValue(std::ostream& out) const {
  out << ToUnicode(*field_);
}

void PreferencePasswordItem::Set(LView* view) {
  // Hiding is turned on before the text goes in, so the password is not put into a field that
  // still shows it.
  if (LEditText* edit = FindControl<LEditText>(view)) edit->SetPasswordField(true);
  PreferenceEditStringItem::Set(view);
}

void PreferencePasswordItem::FromStream(std::istream& in) {
  // Stays here until TakeFilePassword empties it; a later read replaces it.
  filePassword_ = PreferenceText::DropFirstCharacter(
      PreferenceText::ReadLine(in, PreferenceStringItem::kLineLimit));
}
