/*
 * Keeps the layout records in an ordered map and finds them through a hash index holding iterators
 * into that map. Inserting or erasing other entries leaves such iterators valid, so each change
 * need only update the same note in both containers. Records are plain pointers, deleted by
 * Remove, Clear and the two filtered cleanups; after any of these, a copy of the map that shares
 * the records must not use them.
 */
#include "map/LayoutMap.h"

#include "map/LayoutInfo.h"
#include "model/document/Hypertext.h"

LayoutMap::LayoutMap(const LayoutMap& other)
    : timeline(other.timeline), extraBounds(other.extraBounds), records_(other.records_) {
  Reindex();
}

LayoutMap& LayoutMap::operator=(const LayoutMap& other) {
  if (this == &other) return *this;
  timeline = other.timeline;
  extraBounds = other.extraBounds;
  records_ = other.records_;
  Reindex();
  return *this;
}

// A copied index would hold iterators into the other map's tree, so each copy builds its own from
// its own entries.
void LayoutMap::Reindex() {
  index_.clear();
  index_.reserve(records_.size());
  for (auto entry = records_.begin(); entry != records_.end(); ++entry) {
    index_.emplace(entry->first, entry);
  }
}

// One hash lookup serves both cases. A new note gets its tree entry at once, as the index slot
// would otherwise hold an iterator that points nowhere.
LayoutMap::Records::iterator LayoutMap::Entry(const Node* note) {
  auto [found, added] = index_.try_emplace(note);
  if (added) found->second = records_.emplace(note, nullptr).first;
  return found->second;
}

LayoutInfo* LayoutMap::Get(const Node* note) const {
  auto found = index_.find(note);
  return found != index_.end() ? found->second->second : nullptr;
}

void LayoutMap::Set(const Node* note, LayoutInfo* record) {
  Entry(note)->second = record;
}

// A reused record keeps everything but its frame. A new one has no note set yet; the caller must
// do that.
LayoutInfo* LayoutMap::CreateFor(Node* note) {
  LayoutInfo*& entry = Entry(note)->second;
  if (entry != nullptr) {
    entry->frame = SRect();
    return entry;
  }
  entry = new LayoutInfo;
  return entry;
}

void LayoutMap::Remove(const Node* note) {
  auto found = index_.find(note);
  if (found == index_.end()) return;
  delete found->second->second;
  records_.erase(found->second);
  index_.erase(found);
}

void LayoutMap::Clear() {
  for (auto& [note, record] : records_) delete record;
  records_.clear();
  index_.clear();
}

void LayoutMap::Cleanup() {
  for (auto entry = records_.begin(); entry != records_.end();) {
    if (entry->second != nullptr) {
      ++entry;
      continue;
    }
    // The index goes first, while the entry's key can still be read.
    index_.erase(entry->first);
    entry = records_.erase(entry);
  }
}

void LayoutMap::Reset() {
  for (auto& [note, record] : records_) {
    record->titleOffset = 0;
    record->titleRect = SRect();
  }
}

// Nulls the doomed records during the walk and leaves erasing to Cleanup, which also removes
// entries that were null before.
template <typename Doomed>
void LayoutMap::DeleteWhere(Doomed doomed) {
  for (auto& [note, record] : records_) {
    if (record != nullptr && doomed(note, *record)) {
      delete record;
      record = nullptr;
    }
  }
  Cleanup();
}

// Expects MarkAllNodesUnused before the layout pass and the pass to set used on what it keeps;
// other records are deleted.
void LayoutMap::CleanupUnusedEntries() {
  DeleteWhere([](const Node*, const LayoutInfo& record) { return !record.used; });
}

void LayoutMap::CleanupDeletedNodes(const Hypertext* hypertext) {
  if (hypertext == nullptr) return;
  DeleteWhere([hypertext](const Node* note, const LayoutInfo&) { return !hypertext->HasNode(note); });
}

void LayoutMap::MarkAllNodesUnused() {
  for (auto& [note, record] : records_) record->used = false;
}

namespace {
void Shift(LayoutInfo& record, int dh, int dv) {
  record.frame.Offset(dh, dv);
  record.titleRect.Offset(dh, dv);
}
}  // namespace

void LayoutMap::Offset(int dh, int dv) {
  if (dh == 0 && dv == 0) return;
  for (auto& [note, record] : records_) Shift(*record, dh, dv);
}

// Notes without a record are skipped, and a note listed twice moves twice.
void LayoutMap::Offset(const std::vector<const Node*>& notes, int dh, int dv) {
  if (dh == 0 && dv == 0) return;
  for (const Node* note : notes) {
    if (LayoutInfo* record = Get(note)) Shift(*record, dh, dv);
  }
}
