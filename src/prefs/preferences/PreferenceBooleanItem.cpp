/*
 * Moves an on-or-off value between the field it points to, a control and the text form. Put writes
 * the name and leaves the value to PutValue, so both share one number form.
 */
#include "prefs/preferences/PreferenceBooleanItem.h"

#include <climits>

#include "framework/controls/LControl.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceBooleanItem::PreferenceBooleanItem(std::int16_t controlID, bool* field, int pane,
                                             std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceBooleanItem::Get(LView* view) {
  // Without the control in this view the field keeps its value.
  if (const LControl* box = FindControl<LControl>(view)) *field_ = box->GetValue() != 0;
}

void PreferenceBooleanItem::Set(LView* view) {
  if (LControl* box = FindControl<LControl>(view)) box->SetValue(*field_ ? 1 : 0);
}

void PreferenceBooleanItem::Put(std::ostream& out) const {
  out << Name() << ' ';
  PutValue(out);
}

void PreferenceBooleanItem::FromStream(std::istream& in) {
  long long value = 0;
  // Only the low byte counts: 256 gives 0 and is off, 257 gives 1 and -1 gives 255, both on. A
  // number that does not read leaves the field unchanged.
  if (PreferenceText::ReadNumber(in, LLONG_MIN, LLONG_MAX, value)) *field_ = (value & 0xFF) != 0;
}

void PreferenceBooleanItem::PutValue(std::ostream& out) const {
  out << (*field_ ? 1 : 0);
}

std::string PreferenceBooleanItem::Text() const {
  return *field_ ? "true" : "false";
}
