#include "model/notes/NoteValues.h"

#include <algorithm>

namespace {
// Most notes hold a handful of values: room for them at the first, so that
// making a note seldom moves its entries.
constexpr std::size_t kFirstCapacity = 4;
}  // namespace

NoteValues::const_iterator NoteValues::LowerBound(const Attribute* attribute) const {
  return std::lower_bound(entries_.begin(), entries_.end(), attribute,
                          [](const value_type& entry, const Attribute* key) {
                            return AttributeComparator()(entry.first, key);
                          });
}

NoteValues::const_iterator NoteValues::find(const Attribute* attribute) const {
  const const_iterator found = LowerBound(attribute);
  if (found == entries_.end() || AttributeComparator()(attribute, found->first)) return end();
  return found;
}

NoteValues::iterator NoteValues::find(const Attribute* attribute) {
  const const_iterator found = std::as_const(*this).find(attribute);
  return entries_.begin() + (found - entries_.cbegin());
}

const Value*& NoteValues::operator[](const Attribute* attribute) {
  const const_iterator place = LowerBound(attribute);
  const auto at = place - entries_.cbegin();
  if (place != entries_.end() && !AttributeComparator()(attribute, place->first)) {
    return entries_[std::size_t(at)].second;
  }
  if (entries_.capacity() == 0) entries_.reserve(kFirstCapacity);
  return entries_.insert(entries_.begin() + at, {attribute, nullptr})->second;
}
