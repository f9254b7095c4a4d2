#include "actions/BundleDeleteAction.h"

#include <memory>
#include <unordered_set>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

namespace {

using NoteSet = std::unordered_set<const Node*>;

// An alias whose original is deleted too goes with its original.
bool Redundant(Node* note, const NoteSet& notes) {
  return note->IsAlias() && note->GetOriginal() != note && notes.count(note->GetOriginal()) != 0;
}

}  // namespace

BundleDeleteAction::BundleDeleteAction(const NodeVector& notes)
    : NodeBundleAction(notes, kDelete, false, false) {
  const NoteSet given(notes.begin(), notes.end());
  NodeVector& kept = EditableNotes();
  kept.clear();
  for (Node* note : notes) {
    ThrowIfNot(note != nullptr, "deleting no note");
    // A hidden note is another edit's; the root cannot go.
    if (note->IsHidden() || note->IsRoot() || Redundant(note, given)) continue;
    double x = 0, y = 0;
    note->GetPosition(x, y);
    places_.emplace(note, Place{note->Father(), note->ElderBrother(), x, y});
    kept.push_back(note);
  }
}

BundleDeleteAction::~BundleDeleteAction() {
  if (IsDone()) Cleanup(TopNotes());
}

void BundleDeleteAction::StartDo() {
  hidden_.clear();
}

void BundleDeleteAction::DoOne(Node* note) {
  ThrowIfNot(note != nullptr, "deleting no note");
  // A note hidden meanwhile, by another edit or with an ancestor, is not ours.
  if (note->IsHidden()) return;
  note->Hide(true);
  if (note->IsHidden()) hidden_.insert(note);
}

void BundleDeleteAction::StartUndo() {
  order_.Reset();
  restoredCount_ = 0;
}

void BundleDeleteAction::UndoOne(Node* note) {
  // The parent and the elder sibling go back first when they were deleted too.
  order_.Visit(
      note,
      [this](Node* waiting) {
        const Place& where = places_.at(waiting);
        return PlacementOrder::Needs{where.parent, where.predecessor};
      },
      [this](Node* candidate) { return hidden_.count(candidate) != 0 && candidate->IsHidden(); },
      [this](Node* hidden) { Restore(hidden); });
}

bool BundleDeleteAction::CanDo(Node*) const {
  return true;
}

void BundleDeleteAction::Restore(Node* note) {
  const Place& where = places_.at(note);
  if (where.parent->IsHidden()) return;
  Node* after = where.predecessor;
  if (after != nullptr && (after->IsHidden() || after->Father() != where.parent)) after = nullptr;
  StChanges batch(note);
  note->DoMoveToInternal(where.parent, after, where.x, where.y);
  note->Hide(false);
  // An alias goes back by itself to where it was when it was hidden, which
  // need not be after its elder sibling.
  if (note->Father() != where.parent || note->ElderBrother() != after) {
    note->DoMoveToInternal(where.parent, after, where.x, where.y);
  }
  note->Select(restoredCount_ > 0);
  ++restoredCount_;
}

NodeVector BundleDeleteAction::TopNotes() const {
  NodeVector top;
  NoteSet listed;
  for (Node* note : Notes()) {
    if (hidden_.count(note) == 0 || !listed.insert(note).second) continue;
    bool below = false;
    for (Node* above = note; !below && !above->IsRoot(); above = above->Father()) {
      below = hidden_.count(above->Father()) != 0;
    }
    if (!below) top.push_back(note);
  }
  return top;
}

void BundleDeleteAction::Cleanup(const NodeVector& notes) {
  // Sorted before any goes: an original takes its own aliases with it.
  NodeVector aliases, others;
  for (Node* note : notes) {
    if (note->IsHidden() && note->Father() == nullptr) {
      (note->IsAlias() ? aliases : others).push_back(note);
    }
  }
  FinalizeDeletedAliases(aliases);
  FinalizeDeletedNotes(others);
}

void BundleDeleteAction::FinalizeDeletedAliases(const NodeVector& notes) {
  for (Node* note : notes) delete note;
}

void BundleDeleteAction::FinalizeDeletedNotes(const NodeVector& notes) {
  for (Node* note : notes) delete note;
}
