// The values a note holds: one entry per attribute definition, kept in the
// order of the definitions' names (AttributeComparator). The first few entries
// live inside the note itself, so that most notes hold their values without an
// allocation and a read finds them beside the note; a note with more moves them
// all to one block. Saving walks them in name order. Entries are found by name,
// so two definitions of one name share an entry, as AttributeComparator says.
//
// The values are lent: the note that holds the entries releases them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "model/attributes/Attribute.h"

class Value;

class NoteValues {
 public:
  using value_type = std::pair<const Attribute*, const Value*>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  NoteValues() = default;
  ~NoteValues();
  NoteValues(const NoteValues&) = delete;
  NoteValues& operator=(const NoteValues&) = delete;

  iterator begin() { return entries_; }
  iterator end() { return entries_ + size_; }
  const_iterator begin() const { return entries_; }
  const_iterator end() const { return entries_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // The entry of the attribute's name; end() when none.
  iterator find(const Attribute* attribute);
  const_iterator find(const Attribute* attribute) const { return Find(attribute, NameBit(attribute)); }
  // The value stored under the attribute's name, whose NameBit is `bit`; null
  // when none. A walk along prototypes works the bit out once for all its notes.
  const Value* ValueOf(const Attribute* attribute, std::uint64_t bit) const {
    const const_iterator found = Find(attribute, bit);
    return found != end() ? found->second : nullptr;
  }
  std::size_t count(const Attribute* attribute) const { return find(attribute) != end() ? 1 : 0; }
  // The value stored under the attribute's name; a null one, put in its place,
  // when there is none. The reference holds until the next entry is added.
  const Value*& operator[](const Attribute* attribute);
  // The entry after the one removed.
  iterator erase(const_iterator entry);
  // No entries; a block already taken is kept.
  void clear() {
    size_ = 0;
    names_ = 0;
  }

  // The bit of the summary of names that stands for the attribute's name: from
  // its length and its first and last bytes, which a read has at hand.
  static std::uint64_t NameBit(const Attribute* attribute) {
    if (attribute == nullptr || attribute->Name().empty()) return 1;
    const std::string& name = attribute->Name();
    const std::size_t mix = name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
                            static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << (mix & 63);
  }

 private:
  // Room for the entries of a note as a document's notes commonly are.
  static constexpr std::uint32_t kInPlace = 8;
  // Up to this many entries a read looks for its definition's address first.
  static constexpr std::uint32_t kScannedByAddress = 16;

  // find with the name's bit at hand: a name the summary lacks is answered
  // inline, from the note's own memory.
  const_iterator Find(const Attribute* attribute, std::uint64_t bit) const {
    return (names_ & bit) != 0 ? Search(attribute) : end();
  }
  // The entry of a name the summary may hold.
  const_iterator Search(const Attribute* attribute) const;
  // The first entry whose name does not sort before the attribute's.
  const_iterator LowerBound(const Attribute* attribute) const;
  // Moves the entries to a block twice as large.
  void Grow();

  value_type* entries_ = inPlace_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  // The NameBit of every entry's name: a read of a name the note holds no value
  // of, as each read through a prototype begins, is answered here without
  // touching the entries, which for most notes lie in memory not yet read.
  std::uint64_t names_ = 0;
  value_type inPlace_[kInPlace];
};
