/*
 * Reads and writes a program version as three decimal numbers, bringing what it reads into the
 * range a version can hold.
 */
#include "prefs/preferences/PreferenceVersionItem.h"

#include <climits>
#include <sstream>

#include "prefs/preferences/PreferenceText.h"

PreferenceVersionItem::PreferenceVersionItem(std::int16_t controlID, Version* field, int pane,
                                             std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceVersionItem::Put(std::ostream& out) const {
  out << Name() << ' ';
  PutValue(out);
}

void PreferenceVersionItem::FromStream(std::istream& in) {
  long long major = 0, minor = 0, fix = 0;
  if (!PreferenceText::ReadNumber(in, 0, LLONG_MAX, major)) return;
  // The third number is tried only after the second was read, so "4" gives 4.0.0.
  if (PreferenceText::ReadNumber(in, 0, LLONG_MAX, minor)) {
    PreferenceText::ReadNumber(in, 0, LLONG_MAX, fix);
  }
  // The major number is replaced before it is narrowed to int, so a huge one cannot overflow. "20
  // 3 260" becomes 5.3.4, as 260 % 256 is 4.
  if (major >= kFirstUnknownMajor) major = kSubstituteMajor;
  *field_ = Version(int(major), int(minor % 256), int(fix % 256));
}

void PreferenceVersionItem::PutValue(std::ostream& out) const {
  out << int(field_->Major()) << ' ' << int(field_->Minor()) << ' ' << int(field_->Fix());
}

std::string PreferenceVersionItem::Text() const {
  std::ostringstream out;
  out << *field_;
  return out.str();
}
