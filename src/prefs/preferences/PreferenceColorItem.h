// A colour preference, written as its red, green and blue channels in decimal
// separated by single blanks; its control is a colour swatch.
#pragma once

#include "prefs/preferences/PreferenceItem.h"

class PreferenceColorItem : public PreferenceItem {
 public:
  PreferenceColorItem(std::int16_t controlID, RGBColor* field, int pane, std::string key);

  void Get(LView* view) override;
  void Set(LView* view) override;
  void Put(std::ostream& out) const override;
  // Three numbers from 0 to 65535; the field changes only when all three read.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override;
  PColor Color() const override { return PColor(*field_); }

 private:
  RGBColor* field_;
};
