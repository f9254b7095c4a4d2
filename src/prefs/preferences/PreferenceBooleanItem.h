// A preference that is on or off, written as the number 0 or 1; reading takes
// the low byte of any number, so every value but a multiple of 256 is on. Its
// control is a check box (any control): on is a value other than 0.
#pragma once

#include "prefs/preferences/PreferenceItem.h"

class PreferenceBooleanItem : public PreferenceItem {
 public:
  PreferenceBooleanItem(std::int16_t controlID, bool* field, int pane, std::string key);

  void Get(LView* view) override;
  void Set(LView* view) override;
  void Put(std::ostream& out) const override;
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override;
  long Number() const override { return *field_ ? 1 : 0; }

 private:
  bool* field_;
};
