#include "actions/edits/bundles/BundleDeleteAction.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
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
  // Deleting the selection, as the delete command does: let it go at once,
  // rather than one note at a time as each is hidden.
  SelectionPolicy* selection = GetDocument() != nullptr ? GetDocument()->Selection() : nullptr;
  if (selection == nullptr) return;
  const NoteSet deleting(Notes().begin(), Notes().end());
  const NodeVector selected = selection->GetSelectedCells();
  const bool allDeleted = std::all_of(selected.begin(), selected.end(), [&deleting](Node* note) {
    return deleting.count(note) != 0;
  });
  if (allDeleted) selection->ClearSelection();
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
  PutBack(note, where.parent, after, where.x, where.y);
  note->Hide(false);
  // An alias goes back by itself to where it was when it was hidden, which
  // need not be after its elder sibling.
  if (note->Father() != where.parent || note->ElderBrother() != after) {
    note->Unhook();
    PutBack(note, where.parent, after, where.x, where.y);
  }
  where.parent->Changed(kChangeStructure);
  note->Changed(kChangeDisplay);
  note->Select(restoredCount_ > 0);
  ++restoredCount_;
}

// Only the tree and the position: a note coming back is no note arriving, so
// neither its container's "OnAdd" nor its adornments' run again (they would
// change what undo must give back), and no container is searched for them.
void BundleDeleteAction::PutBack(Node* note, Node* parent, Node* after, double x, double y) {
  note->SetPosition(x, y);
  if (after != nullptr) {
    after->AddBrother(note);
  } else {
    parent->AddFirstSon(note);
  }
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
