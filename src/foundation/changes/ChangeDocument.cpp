/*
 * Records notices in a shared set and delivers them to the views when the set is neither held nor
 * disabled. deliveries_ counts the deliveries in progress, and work put off through AfterDelivery
 * waits until it is back to 0. ReleaseChanges leaves changes_ null, so the methods test it before
 * use.
 */
#include "foundation/changes/ChangeDocument.h"

#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/changes/StChanges.h"

ChangeDocument::ChangeDocument() : changes_(std::make_shared<Change>()) {}

void ChangeDocument::AddChange(const Node* note, ChangeMask mask) {
  // Edits are counted even while notices are ignored or after they were released.
  if (!IsNoEdit(mask)) DocumentEdits::Add();
  if (changes_ != nullptr) changes_->Add(note, mask);
}

void ChangeDocument::Changed(const Node* note, ChangeMask mask) {
  AddChange(note, mask);
  DoChanges();
}

void ChangeDocument::Changed(const Change& other) {
  if (other.IsModified()) DocumentEdits::Add();
  if (changes_ != nullptr) changes_->Add(other);
  DoChanges();
}

// Views are told from a copy, while this document ignores changes: whatever a view
// raises while it is being told is dropped, and the live set is cleared afterwards.
void ChangeDocument::DoChanges() {
  const DocumentEdits::Reaction reaction;
  if (changes_ == nullptr || !changes_->Enabled() || changes_->Holding()) return;
  if (changes_->IsModified()) SetModified(true);
  // Copied before ignoring starts, because the copy takes the enabled flag too and a disabled set
  // delivers nothing.
  const Change delivery = *changes_;
  {
    StIgnoreChanges ignoring(this);
    ++deliveries_;
    try {
      delivery.ExecuteFor(Changeables(), *this);
    } catch (...) {
      // Without this, Delivering would stay true and later work would be put off for good. The
      // pending notices are not cleared on this path.
      --deliveries_;
      throw;
    }
    --deliveries_;
    // Tested again because a view may have caused the release of the notices while it was told.
    if (changes_ != nullptr) changes_->Clear();
  }
  if (!Delivering()) RunDeferred();
}

void ChangeDocument::AfterDelivery(const Changeable* view, std::function<void()> work) {
  if (!Delivering()) {
    if (HasView(view)) work();
    return;
  }
  deferred_.emplace_back(view, std::move(work));
}

// Each piece of work may close views, or deliver again: the list is taken first.
void ChangeDocument::RunDeferred() {
  while (!deferred_.empty()) {
    auto work = std::move(deferred_);
    deferred_.clear();
    // Asked just before each run, since earlier work may have closed the view.
    for (auto& [view, run] : work) {
      if (HasView(view)) run();
    }
  }
}

bool ChangeDocument::AccumulatingChanges() const {
  return changes_ != nullptr && changes_->Holding();
}

void ChangeDocument::AccumulateChanges(bool accumulate) {
  if (changes_ == nullptr || !HasRoot()) return;
  HoldChanges(accumulate);
  // The hold must be lifted first, or DoChanges would return without delivering.
  if (!accumulate) DoChanges();
}

void ChangeDocument::HoldChanges(bool hold) {
  if (changes_ != nullptr) changes_->Hold(hold);
}

bool ChangeDocument::IgnoringChanges() const {
  return changes_ != nullptr && !changes_->Enabled();
}

void ChangeDocument::IgnoreChanges(bool ignore) {
  if (changes_ != nullptr) changes_->Enable(!ignore);
}

void ChangeDocument::ReleaseChanges() {
  if (changes_ == nullptr) return;
  // Others may still share the set through Changes(), so it is left disabled and empty for them.
  changes_->Disable();
  changes_->Clear();
  changes_.reset();
}
