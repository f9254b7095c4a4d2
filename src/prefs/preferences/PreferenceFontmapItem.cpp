/*
 * Ties a font map to its key in both file forms; Get and Set stay the base class's empty ones, so
 * no control shows or changes the map.
 */
#include "prefs/preferences/PreferenceFontmapItem.h"

PreferenceFontmapItem::PreferenceFontmapItem(std::int16_t controlID, Fontmap* field, int pane,
                                             std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceFontmapItem::Put(std::ostream& out) const {
  out << Name() << ' ';
  PutValue(out);
}

void PreferenceFontmapItem::FromStream(std::istream& in) {
  field_->Read(in);
}

void PreferenceFontmapItem::PutValue(std::ostream& out) const {
  out << ToUnicode(field_->ToString());
}
