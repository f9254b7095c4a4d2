// The font map among the preferences, written in its text form; reading adds
// the entries to the map.
#pragma once

#include "prefs/preferences/Fontmap.h"
#include "prefs/preferences/PreferenceItem.h"

class PreferenceFontmapItem : public PreferenceItem {
 public:
  PreferenceFontmapItem(std::int16_t controlID, Fontmap* field, int pane, std::string key);

  void Put(std::ostream& out) const override;
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override { return field_->ToString(); }

 private:
  Fontmap* field_;
};
