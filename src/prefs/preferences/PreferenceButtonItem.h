// A dialog button among the preferences (such as restoring the ping defaults):
// it has no field, and writes and reads nothing; its pane handles the button.
#pragma once

#include "prefs/preferences/PreferenceItem.h"

class PreferenceButtonItem : public PreferenceItem {
 public:
  PreferenceButtonItem(std::int16_t controlID, int pane, std::string key)
      : PreferenceItem(controlID, pane, std::move(key)) {}

  void Put(std::ostream&) const override {}
  void FromStream(std::istream&) override {}
  std::string ToXML() const override { return {}; }
  void PutValue(std::ostream&) const override {}
  void FromXML(const std::string&) override {}
  std::string Text() const override { return {}; }
};
