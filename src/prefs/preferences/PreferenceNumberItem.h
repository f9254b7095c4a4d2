// The numeric preferences: a slider's value (PreferenceSliderItem) and the
// number of the item chosen in a pop-up button, counted from 1
// (PreferencePopupItem). Both are written in decimal; window positions are among
// them, so the numbers are 32-bit. The control's value is the field: a value
// outside the control's range is shown as the control keeps it.
#pragma once

#include "foundation/text/NumberText.h"
#include "prefs/preferences/PreferenceItem.h"

class LControl;

class PreferenceNumberItem : public PreferenceItem {
 public:
  void Get(LView* view) override;
  void Set(LView* view) override;
  void Put(std::ostream& out) const override;
  // A decimal number that fits in 32 bits; anything else changes nothing.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override { return NumberText::Write(*field_); }
  long Number() const override { return *field_; }

 protected:
  PreferenceNumberItem(std::int16_t controlID, int* field, int pane, std::string key);

  // The kind's control in the view; null when there is none.
  virtual LControl* Control(LView* view) const = 0;

 private:
  int* field_;
};

class PreferenceSliderItem : public PreferenceNumberItem {
 public:
  PreferenceSliderItem(std::int16_t controlID, int* field, int pane, std::string key)
      : PreferenceNumberItem(controlID, field, pane, std::move(key)) {}

 protected:
  LControl* Control(LView* view) const override;
};

class PreferencePopupItem : public PreferenceNumberItem {
 public:
  PreferencePopupItem(std::int16_t controlID, int* field, int pane, std::string key)
      : PreferenceNumberItem(controlID, field, pane, std::move(key)) {}

 protected:
  LControl* Control(LView* view) const override;
};
