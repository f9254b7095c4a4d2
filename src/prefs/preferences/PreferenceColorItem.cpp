/*
 * Moves a colour between the field it points to, a swatch control and the text form. Put and
 * PutValue share the form of three numbers that FromStream reads back, while Text uses PColor's
 * own form.
 */
#include "prefs/preferences/PreferenceColorItem.h"

#include <cstdint>

#include "framework/controls/LGAColorSwatchControl.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceColorItem::PreferenceColorItem(std::int16_t controlID, RGBColor* field, int pane,
                                         std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceColorItem::Get(LView* view) {
  // A view without the swatch leaves the field as it was.
  if (const auto* swatch = FindControl<LGAColorSwatchControl>(view)) {
    *field_ = swatch->GetSwatchColor();
  }
}

void PreferenceColorItem::Set(LView* view) {
  if (auto* swatch = FindControl<LGAColorSwatchControl>(view)) swatch->SetSwatchColor(*field_);
}

void PreferenceColorItem::Put(std::ostream& out) const {
  out << Name() << ' ';
  PutValue(out);
}

void PreferenceColorItem::FromStream(std::istream& in) {
  long long red = 0, green = 0, blue = 0;
  // The channels are read into locals first, so "65535 0" with no third number changes nothing.
  // The range check also makes the narrowing to 16 bits below lossless.
  if (PreferenceText::ReadNumber(in, 0, UINT16_MAX, red) &&
      PreferenceText::ReadNumber(in, 0, UINT16_MAX, green) &&
      PreferenceText::ReadNumber(in, 0, UINT16_MAX, blue)) {
    *field_ = RGBColor{std::uint16_t(red), std::uint16_t(green), std::uint16_t(blue)};
  }
}

void PreferenceColorItem::PutValue(std::ostream& out) const {
  out << field_->red << ' ' << field_->green << ' ' << field_->blue;
}

std::string PreferenceColorItem::Text() const {
  return PColor::ToString(*field_);
}
