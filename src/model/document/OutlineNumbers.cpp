#include "model/document/OutlineNumbers.h"

#include <algorithm>
#include <cstdint>

#include "model/notes/Node.h"

// A walk meets a note only after every note before it, so while those notes'
// sons stand, so does the walk up to that note. A note not numbered here (a
// new one, or one from elsewhere) is not in the walk as numbered: it was
// linked in under a note that is. A note made where a deleted one stood may
// match its number, but the deletion came under an earlier note.
void OutlineNumbers::SonsChanged(const Node* father) {
  const std::size_t place = father->GetOutlineOrder();
  if (place < firstChanged_ && numbered_[place] == father) firstChanged_ = place;
}

void OutlineNumbers::Update(Node* root) {
  if (root == nullptr) return;
  if (root != root_) {
    firstChanged_ = 0;
  } else if (firstChanged_ >= numbered_.size()) {
    return;
  }
  Node* const from = firstChanged_ == 0 ? root : numbered_[firstChanged_];
  numbered_.resize(firstChanged_);
  for (Node* note = from; note != nullptr; note = note->Next()) {
    note->SetOutlineOrder(static_cast<std::uint32_t>(numbered_.size()));
    numbered_.push_back(note);
  }
  root_ = root;
  firstChanged_ = numbered_.size();
}
