// The numeric preferences: a slider's value (PreferenceSliderItem) and the
// number of the item chosen in a pop-up menu, counted from 1
// (PreferencePopupItem). Both are written in decimal; window positions are among
// them, so the numbers are 32-bit.
#pragma once

#include "prefs/PreferenceItem.h"

class PreferenceNumberItem : public PreferenceItem {
 public:
  void Put(std::ostream& out) const override;
  // A decimal number that fits in 32 bits; anything else changes nothing.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override { return std::to_string(*field_); }
  long Number() const override { return *field_; }

 protected:
  PreferenceNumberItem(std::int16_t controlID, int* field, int pane, std::string key);

 private:
  int* field_;
};

class PreferenceSliderItem : public PreferenceNumberItem {
 public:
  PreferenceSliderItem(std::int16_t controlID, int* field, int pane, std::string key)
      : PreferenceNumberItem(controlID, field, pane, std::move(key)) {}
};

class PreferencePopupItem : public PreferenceNumberItem {
 public:
  PreferencePopupItem(std::int16_t controlID, int* field, int pane, std::string key)
      : PreferenceNumberItem(controlID, field, pane, std::move(key)) {}
};
