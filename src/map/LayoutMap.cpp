#include "map/LayoutMap.h"

#include "map/LayoutInfo.h"
#include "model/document/Hypertext.h"

LayoutInfo* LayoutMap::Get(const Node* note) const {
  auto found = records_.find(note);
  return found != records_.end() ? found->second : nullptr;
}

void LayoutMap::Set(const Node* note, LayoutInfo* record) {
  records_[note] = record;
}

LayoutInfo* LayoutMap::CreateFor(Node* note) {
  LayoutInfo*& entry = records_[note];
  if (entry != nullptr) {
    entry->frame = SRect();
    return entry;
  }
  entry = new LayoutInfo;
  return entry;
}

void LayoutMap::Remove(const Node* note) {
  auto found = records_.find(note);
  if (found == records_.end()) return;
  delete found->second;
  records_.erase(found);
}

void LayoutMap::Clear() {
  for (auto& [note, record] : records_) delete record;
  records_.clear();
}

void LayoutMap::Cleanup() {
  std::erase_if(records_, [](const auto& entry) { return entry.second == nullptr; });
}

void LayoutMap::Reset() {
  for (auto& [note, record] : records_) {
    record->titleOffset = 0;
    record->titleRect = SRect();
  }
}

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

void LayoutMap::Offset(int dh, int dv) {
  if (dh == 0 && dv == 0) return;
  for (auto& [note, record] : records_) {
    record->frame.Offset(dh, dv);
    record->titleRect.Offset(dh, dv);
  }
}
