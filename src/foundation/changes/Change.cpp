#include "foundation/changes/Change.h"

#include <functional>

#include "foundation/changes/ChangeDocument.h"
#include "foundation/changes/Changeable.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/ToolbarUpdater.h"

bool Change::NoteOrder::operator()(const Node* a, const Node* b) const {
  if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
  return std::less<const Node*>()(a, b);
}

Change& Change::operator=(const Change& other) {
  notices_ = other.notices_;
  holding_ = other.holding_;
  return *this;
}

void Change::Add(const Node* note, ChangeMask mask) {
  if (enabled_) notices_[note] |= mask;
}

void Change::Add(const Change& other) {
  if (!enabled_) return;
  for (const auto& [note, mask] : other.notices_) {
    ThrowIfNot(note != nullptr, "a whole-document notice cannot be merged");
    notices_[note] |= mask;
  }
}

void Change::Remove(const Node* note) {
  if (note != nullptr) notices_.erase(note);
}

bool Change::HasChange(ChangeMask bits) const {
  for (const auto& [note, mask] : notices_) {
    if ((mask & bits) != 0) return true;
  }
  return false;
}

void Change::AddChangedNodesTo(std::set<const Node*>& notes) const {
  if (!enabled_) return;
  for (const auto& [note, mask] : notices_) {
    if (mask != kChangeHidden) notes.insert(note);
  }
}

// A view gets the layout of the first note (in key order) that needs one; else a
// layout of everything when the whole document changed; else the update of the
// first note that needs one; else nothing, and the toolbar is not told either.
void Change::ExecuteFor(Changeable* view) const {
  if (!enabled_ || view == nullptr) return;
  const Notices notices = notices_;  // the view may raise notices while told
  bool wholeDocument = false;
  const Node* updateNote = nullptr;
  for (const auto& [note, mask] : notices) {
    if (note == nullptr) {
      wholeDocument = true;
      continue;
    }
    if (mask == 0) continue;
    if (updateNote == nullptr && view->IsUpdateNeeded(note, mask)) updateNote = note;
    if (view->IsLayoutNeeded(note, mask)) {
      view->RefreshLayout(note);
      UpdateToolbar(note);
      return;
    }
  }
  if (wholeDocument) {
    view->RefreshLayout(nullptr);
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
    if (document.HasView(view) && !view->IgnoringChanges()) ExecuteFor(view);
  }
}

bool Change::IsModified() const {
  for (const auto& [note, mask] : notices_) {
    if (mask != 0 && mask != kChangeSelection) return true;
  }
  return false;
}

void Change::UpdateToolbar(const Node* note) const {
  ToolbarUpdater::Update(note);
}
