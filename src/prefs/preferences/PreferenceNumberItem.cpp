/*
 * Moves an int between its field, its text and a control. The shared Get and Set ask the virtual
 * Control for the slider or pop-up and do nothing when it returns null.
 */
#include "prefs/preferences/PreferenceNumberItem.h"

#include <cstdint>

#include "framework/controls/LPopupButton.h"
#include "framework/controls/LSlider.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceNumberItem::PreferenceNumberItem(std::int16_t controlID, int* field, int pane,
                                           std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceNumberItem::Get(LView* view) {
  if (const LControl* control = Control(view)) *field_ = control->GetValue();
}

void PreferenceNumberItem::Set(LView* view) {
  if (LControl* control = Control(view)) control->SetValue(*field_);
}

void PreferenceNumberItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_;
}

void PreferenceNumberItem::FromStream(std::istream& in) {
  long long value = 0;
  // The number is read wide and checked before it is narrowed: 3000000000 is above 2147483647, so
  // the field keeps its value.
  if (PreferenceText::ReadNumber(in, INT32_MIN, INT32_MAX, value)) *field_ = int(value);
}

void PreferenceNumberItem::PutValue(std::ostream& out) const {
  out << *field_;
}

// A pane with the right ID but another class gives null.
LControl* PreferenceSliderItem::Control(LView* view) const {
  return FindControl<LSlider>(view);
}

LControl* PreferencePopupItem::Control(LView* view) const {
  return FindControl<LPopupButton>(view);
}
