/*
 * Reads and writes an int that belongs to someone else, through the pointer given at construction,
 * so that pointer must outlive the item.
 */
#include "prefs/PreferenceNumberItem.h"

#include <cstdint>

#include "prefs/PreferenceText.h"

PreferenceNumberItem::PreferenceNumberItem(std::int16_t controlID, int* field, int pane,
                                           std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceNumberItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_;
}

void PreferenceNumberItem::FromStream(std::istream& in) {
  // The wider type lets 2147483648 be read and then refused, where an int could not hold it.
  long long value = 0;
  if (PreferenceText::ReadNumber(in, INT32_MIN, INT32_MAX, value)) *field_ = int(value);
}

void PreferenceNumberItem::PutValue(std::ostream& out) const {
  out << *field_;
}
