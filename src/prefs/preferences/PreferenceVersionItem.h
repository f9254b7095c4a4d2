// A program version among the preferences (the last version whose news the user
// has seen), written as major, minor and fix in decimal separated by blanks.
#pragma once

#include "foundation/core/Version.h"
#include "prefs/preferences/PreferenceItem.h"

class PreferenceVersionItem : public PreferenceItem {
 public:
  // Major numbers from this one up were never released: they read as 5.
  static constexpr long long kFirstUnknownMajor = 16;
  static constexpr int kSubstituteMajor = 5;

  PreferenceVersionItem(std::int16_t controlID, Version* field, int pane, std::string key);

  void Put(std::ostream& out) const override;
  // Up to three numbers, a missing one counting 0; nothing changes when the first
  // does not read.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  // "major.minor.fix".
  std::string Text() const override;

 private:
  Version* field_;
};
