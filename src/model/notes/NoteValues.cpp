#include "model/notes/NoteValues.h"

#include <algorithm>
#include <memory>

#include "model/notes/ValueMoves.h"

NoteValues::~NoteValues() {
  if (entries_ != inPlace_) delete[] entries_;
}

NoteValues::const_iterator NoteValues::LowerBound(const Attribute* attribute) const {
  return std::lower_bound(begin(), end(), attribute,
                          [](const value_type& entry, const Attribute* key) {
                            return AttributeComparator()(entry.first, key);
                          });
}

NoteValues::const_iterator NoteValues::Search(const Attribute* attribute) const {
  // The search's steps depend on one another: the lines of the entries are all
  // asked for at once, so that a note read for the first time waits for them once.
  constexpr std::uint32_t kPerLine = 64 / sizeof(value_type);
  for (std::uint32_t at = 0; at < size_; at += kPerLine) __builtin_prefetch(entries_ + at);
  // Reads mostly pass the definition the entry was stored under: a few
  // addresses compare faster than the names a search would.
  if (size_ <= kScannedByAddress) {
    for (const_iterator entry = begin(); entry != end(); ++entry) {
      if (entry->first == attribute) return entry;
    }
  }
  const const_iterator found = LowerBound(attribute);
  if (found == end() || AttributeComparator()(attribute, found->first)) return end();
  return found;
}

NoteValues::iterator NoteValues::find(const Attribute* attribute) {
  return entries_ + (std::as_const(*this).find(attribute) - entries_);
}

const Value*& NoteValues::operator[](const Attribute* attribute) {
  // A note being read is given its values in name order: each goes after the last.
  const bool last = size_ == 0 || AttributeComparator()(entries_[size_ - 1].first, attribute);
  const std::ptrdiff_t at = last ? std::ptrdiff_t(size_) : LowerBound(attribute) - entries_;
  if (at != std::ptrdiff_t(size_) && !AttributeComparator()(attribute, entries_[at].first)) {
    return entries_[at].second;
  }
  if (size_ == capacity_) Grow();
  if (attribute != nullptr) attribute->MarkHeld();
  names_ |= NameBit(attribute);
  if (at != std::ptrdiff_t(size_)) ValueMoves::Add(size_ - std::size_t(at));
  std::move_backward(entries_ + at, end(), end() + 1);
  ++size_;
  entries_[at] = {attribute, nullptr};
  return entries_[at].second;
}

NoteValues::iterator NoteValues::erase(const_iterator entry) {
  const iterator place = entries_ + (entry - entries_);
  std::move(place + 1, end(), place);
  --size_;
  // Another name may share the bit of the one removed.
  names_ = 0;
  for (const value_type& kept : *this) names_ |= NameBit(kept.first);
  return place;
}

void NoteValues::Grow() {
  auto block = std::make_unique<value_type[]>(std::size_t(capacity_) * 2);
  std::copy(begin(), end(), block.get());
  if (entries_ != inPlace_) delete[] entries_;
  entries_ = block.release();
  capacity_ *= 2;
}
