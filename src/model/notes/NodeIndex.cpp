#include "model/notes/NodeIndex.h"

#include <string>
#include <utility>
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

NodeIndex::NodeIndex(const NodeIndex& other)
    : owner_(other.owner_),
      firstByNumber_(other.firstByNumber_, &entries_),
      sharing_(other.sharing_),
      members_(other.members_, &entries_),
      byName_(other.byName_),
      namesBuilt_(other.namesBuilt_) {}

// The tables keep this index's pool: a pool's allocator is not handed on.
NodeIndex& NodeIndex::operator=(const NodeIndex& other) {
  if (this == &other) return *this;
  owner_ = other.owner_;
  firstByNumber_ = other.firstByNumber_;
  sharing_ = other.sharing_;
  members_ = other.members_;
  byName_ = other.byName_;
  namesBuilt_ = other.namesBuilt_;
  return *this;
}

bool NodeIndex::Add(Node* note) {
  // One hashed walk tells a member and makes one: a document being read adds every note.
  if (!members_.insert(note).second) return false;
  if (owner_ == nullptr) owner_ = note->GetHypertext();
  auto [first, added] = firstByNumber_.try_emplace(note->GetQuennscapeID(), note);
  if (!added) sharing_.emplace(first->first, note);
  ForgetNames();
  return true;
}

void NodeIndex::Remove(Node* note) {
  members_.erase(note);
  ForgetNames();
  const std::uint64_t number = note->GetQuennscapeID();
  auto [first, last] = sharing_.equal_range(number);
  while (first != last) {
    first = first->second == note ? sharing_.erase(first) : std::next(first);
  }
  auto found = firstByNumber_.find(number);
  if (found != firstByNumber_.end() && found->second == note) Promote(number);
}

void NodeIndex::Promote(std::uint64_t number) {
  auto next = sharing_.find(number);
  if (next == sharing_.end()) {
    firstByNumber_.erase(number);
    return;
  }
  firstByNumber_[number] = next->second;
  sharing_.erase(next);
}

Node* NodeIndex::Find(std::uint64_t id) const {
  auto found = firstByNumber_.find(id);
  return found != firstByNumber_.end() ? found->second : nullptr;
}

Node* NodeIndex::Find(std::uint64_t id, const std::string& creator) const {
  auto found = firstByNumber_.find(id);
  if (found == firstByNumber_.end()) return nullptr;
  if (found->second->Creator() == creator) return found->second;
  auto [first, last] = sharing_.equal_range(id);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second->Creator() == creator) return entry->second;
  }
  return nullptr;
}

Node* NodeIndex::Find(const std::string& name) {
  if (!namesBuilt_) BuildNames();
  auto found = byName_.find(name);
  return found != byName_.end() ? found->second : nullptr;
}

void NodeIndex::Clear() {
  owner_ = nullptr;
  // The tables' storage goes too, and the pool's blocks with it: a closing
  // document frees these large blocks before its many small notes, since a
  // large block freed after them makes the allocator sweep all their chunks.
  decltype(firstByNumber_)(&entries_).swap(firstByNumber_);
  sharing_.clear();
  decltype(members_)(&entries_).swap(members_);
  entries_.release();
  ForgetNames();
}

// The table goes with its buckets: a cleared table keeps them, and clearing
// it again sweeps them all, so after one lookup in a large document every note
// added, removed or renamed would cost as much as the document has names.
void NodeIndex::ForgetNames() {
  if (!namesBuilt_) return;
  decltype(byName_)().swap(byName_);
  namesBuilt_ = false;
}

// One walk of the tree in outline order; the first note met keeps its name.
void NodeIndex::BuildNames() {
  byName_.clear();
  if (owner_ == nullptr) return;
  for (Node* note = owner_->FirstNode(); note != nullptr; note = note->Next()) {
    if (note->IsAlias()) continue;
    std::string name = note->Name();
    if (!name.empty()) byName_.emplace(std::move(name), note);
  }
  namesBuilt_ = true;
}
