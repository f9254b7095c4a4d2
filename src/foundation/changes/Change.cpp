/*
 * Collects change notices and picks the one call that each view gets for them. notes_ keeps the
 * order and index_ maps a note to its slot there, so the two must change together; the
 * whole-document notice lives apart in whole_ and wholeMask_. The queries read through ForEach,
 * which passes over the slots that Remove blanked. Delivery walks a snapshot instead, because the
 * views it calls may change the set.
 */
#include "foundation/changes/Change.h"

#include "foundation/changes/ChangeDocument.h"
#include "foundation/changes/Changeable.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/ToolbarUpdater.h"

template <typename Visit>
void Change::ForEach(Visit visit) const {
  if (whole_) visit(static_cast<const Node*>(nullptr), wholeMask_);
  for (const Notice& notice : notes_) {
    if (notice.note != nullptr) visit(notice.note, notice.mask);
  }
}

// Leaves enabled_ out, unlike the copy constructor, which copies it as well.
Change& Change::operator=(const Change& other) {
  whole_ = other.whole_;
  wholeMask_ = other.wholeMask_;
  notes_ = other.notes_;
  index_ = other.index_;
  holding_ = other.holding_;
  return *this;
}

void Change::Clear() {
  whole_ = false;
  wholeMask_ = 0;
  notes_.clear();
  index_.clear();
}

void Change::AddNote(const Node* note, ChangeMask mask) {
  if (note == nullptr) {
    whole_ = true;
    wholeMask_ |= mask;
    return;
  }
  // The size is the slot the new notice will take, so the append must follow at once. A note
  // noticed with masks 1 and then 4 keeps one slot with mask 5.
  auto [entry, added] = index_.try_emplace(note, notes_.size());
  if (added) {
    notes_.push_back({note, mask});
  } else {
    notes_[entry->second].mask |= mask;
  }
}

void Change::Add(const Node* note, ChangeMask mask) {
  if (enabled_) AddNote(note, mask);
}

void Change::Add(const Change& other) {
  if (!enabled_) return;
  // Checked before the first notice is merged, so a refused set leaves this one unchanged.
  ThrowIfNot(!other.whole_, "a whole-document notice cannot be merged");
  other.ForEach([this](const Node* note, ChangeMask mask) { AddNote(note, mask); });
}

void Change::Remove(const Node* note) {
  auto entry = index_.find(note);
  if (entry == index_.end()) return;
  // The slot is blanked, not erased, since erasing would shift the later slots away from their
  // positions in index_. A note noticed again after this gets a new slot at the end.
  notes_[entry->second] = {nullptr, 0};
  index_.erase(entry);
}

bool Change::HasChange(ChangeMask bits) const {
  bool has = false;
  ForEach([&](const Node*, ChangeMask mask) { has = has || (mask & bits) != 0; });
  return has;
}

void Change::AddChangedNodesTo(std::set<const Node*>& notes) const {
  if (!enabled_) return;
  ForEach([&](const Node* note, ChangeMask mask) {
    // Compares the whole mask, so a note that was hidden and also changed in another way is still
    // added.
    if (mask != kChangeHidden) notes.insert(note);
  });
}

// A view gets the layout of the first note (in notice order) that needs one; else a
// layout of everything when the whole document changed; else the update of the
// first note that needs one; else nothing, and the toolbar is not told either.
void Change::ExecuteFor(Changeable* view) const {
  if (!enabled_ || view == nullptr) return;
  const bool wholeDocument = whole_;
  const std::vector<Notice> notices = notes_;  // the view may raise notices while told
  const auto told = [&] {
    std::vector<Changeable::Notice> all;
    all.reserve(notices.size() + 1);
    if (wholeDocument) all.emplace_back(nullptr, wholeMask_);
    for (const auto& [note, mask] : notices) {
      if (note != nullptr) all.emplace_back(note, mask);
    }
    return all;
  };
  const Node* updateNote = nullptr;
  for (const auto& [note, mask] : notices) {
    if (note == nullptr || mask == 0) continue;
    // Only remembered here, because a later note that needs a layout takes precedence. If A needs
    // an update and B a layout, the view gets just the layout for B, with both notices in the
    // list.
    if (updateNote == nullptr && view->IsUpdateNeeded(note, mask)) updateNote = note;
    if (view->IsLayoutNeeded(note, mask)) {
      view->RefreshLayoutFor(note, told());
      UpdateToolbar(note);
      return;
    }
  }
  // Reached only when no single note asked for a layout.
  if (wholeDocument) {
    view->RefreshLayoutFor(nullptr, told());
    UpdateToolbar(nullptr);
  } else if (updateNote != nullptr) {
    view->Update(updateNote);
    UpdateToolbar(nullptr);
  }
}

void Change::ExecuteFor(const std::vector<Changeable*>& views,
                        const ChangeDocument& document) const {
  if (empty()) return;
  const std::vector<Changeable*> told = views;  // views may open or close while told
  for (Changeable* view : told) {
    // HasView comes first and is asked anew for each view: one told earlier may have closed this
    // one, and then its pointer must not be followed.
    if (document.HasView(view) && !view->IgnoringChanges()) ExecuteFor(view);
  }
}

bool Change::IsModified() const {
  bool modified = false;
  ForEach([&](const Node*, ChangeMask mask) {
    // A notice with an empty mask does not count as a modification.
    modified = modified || (mask != 0 && !IsNoEdit(mask));
  });
  return modified;
}

void Change::UpdateToolbar(const Node* note) const {
  ToolbarUpdater::Update(note);
}
