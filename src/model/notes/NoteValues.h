// The values a note holds: one entry per attribute definition, kept in one
// vector in the order of the definitions' names (AttributeComparator). A note's
// values cost one allocation instead of one per value, a lookup reads adjacent
// entries, and saving walks them in name order. Entries are found by name, so
// two definitions of one name share an entry, as AttributeComparator says.
//
// The values are lent: the note that holds the entries releases them.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/attributes/Attribute.h"

class Value;

class NoteValues {
 public:
  using value_type = std::pair<const Attribute*, const Value*>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The entry of the attribute's name; end() when none.
  iterator find(const Attribute* attribute);
  const_iterator find(const Attribute* attribute) const;
  std::size_t count(const Attribute* attribute) const { return find(attribute) != end() ? 1 : 0; }
  // The value stored under the attribute's name; a null one, put in its place,
  // when there is none. The reference holds until the next entry is added.
  const Value*& operator[](const Attribute* attribute);
  iterator erase(const_iterator entry) { return entries_.erase(entry); }
  void swap(NoteValues& other) noexcept { entries_.swap(other.entries_); }
  void clear() { entries_.clear(); }

 private:
  // The first entry whose name does not sort before the attribute's.
  const_iterator LowerBound(const Attribute* attribute) const;

  std::vector<value_type> entries_;
};
