#include "model/notes/NodeIndex.h"

#include <string>
#include <utility>
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void NodeIndex::Add(Node* note) {
  if (owner_ == nullptr) owner_ = note->GetHypertext();
  byNumber_.emplace(note->GetQuennscapeID(), note);
  members_.insert(note);
  ForgetNames();
}

void NodeIndex::Remove(Node* note) {
  members_.erase(note);
  ForgetNames();
  auto [first, last] = byNumber_.equal_range(note->GetQuennscapeID());
  while (first != last) {
    first = first->second == note ? byNumber_.erase(first) : std::next(first);
  }
}

Node* NodeIndex::Find(std::uint64_t id) const {
  auto found = byNumber_.find(id);
  return found != byNumber_.end() ? found->second : nullptr;
}

Node* NodeIndex::Find(std::uint64_t id, const std::string& creator) const {
  auto [first, last] = byNumber_.equal_range(id);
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

void NodeIndex::ForgetNames() {
  byName_.clear();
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
