/*
 * Holds the note list and runs redo and undo through one template, Pass, which differs only in the
 * hooks it is given. A subclass can work per note, or do everything in the start hook and leave
 * the rest empty.
 */
#include "actions/edits/bundles/NodeBundleAction.h"

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

NodeBundleAction::NodeBundleAction(const NodeVector& notes, std::int16_t descriptionIndex,
                                   bool alreadyDone, bool keepAliases)
    : LAction(kTextList, descriptionIndex, alreadyDone) {
  for (Node* note : notes) {
    if (note != nullptr && document_ == nullptr) document_ = note->GetHypertext();
    if (note != nullptr && !keepAliases) note = note->GetOriginal();
    notes_.push_back(note);
  }
}

template <typename Start, typename One, typename Finish>
void NodeBundleAction::Pass(Start start, One one, Finish finish) {
  // Returns before the batch is opened, so an empty set runs no hook.
  if (notes_.empty()) return;
  // Every notice of the pass reaches the views once, when it ends.
  StChanges batch(document_);
  start();
  for (Node* note : notes_) {
    // Tested at each note's turn, after the start hook has run.
    if (CanDo(note)) one(note);
  }
  finish();
}

void NodeBundleAction::RedoSelf() {
  Pass([this] { StartDo(); }, [this](Node* note) { DoOne(note); }, [this] { FinishDo(); });
}

void NodeBundleAction::UndoSelf() {
  Pass([this] { StartUndo(); }, [this](Node* note) { UndoOne(note); }, [this] { FinishUndo(); });
}

bool NodeBundleAction::CanDo(Node* note) const {
  // With no document known, null entries pass too, so per-note hooks must cope with null.
  return document_ == nullptr || document_->HasNode(note);
}
