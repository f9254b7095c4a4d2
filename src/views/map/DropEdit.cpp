#include "views/map/DropEdit.h"

#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/ReportException.h"
#include "framework/commanders/LAttachment.h"
#include "model/notes/Node.h"

namespace {

// Stands in for a gathered edit on its way on to the undo stack: the stack
// does it and lets it go at once, so it neither keeps it nor loses its
// history (an empty post would clear it).
class GatheredElsewhere : public LAction {
 public:
  GatheredElsewhere() : LAction(NodeAction::kTextList, NodeAction::kPaste) {}
  bool IsPostable() const override { return false; }

 protected:
  void RedoSelf() override {}
  void UndoSelf() override {}
};

}  // namespace

// Takes the edits posted to the document while a drop runs; it stands before
// the undo stack, which then sees only a stand-in.
class StDropEdit::Gatherer : public LAttachment {
 public:
  explicit Gatherer(DropEdit& edit) : LAttachment(msg_PostAction), edit_(edit) {}

 protected:
  void ExecuteSelf(MessageT, void* ioParam) override {
    // The parameter points at the poster's own pointer, so exchanging it changes what the undo
    // stack receives next.
    auto& posted = *static_cast<std::unique_ptr<LAction>*>(ioParam);
    if (posted == nullptr) return;
    std::unique_ptr<LAction> edit = std::exchange(posted, std::make_unique<GatheredElsewhere>());
    // An edit that DoPosted answers false for is not gathered and is destroyed here.
    if (TouchedNotes::DoPosted(*edit)) edit_.Gather(std::move(edit));
  }

 private:
  DropEdit& edit_;
};

DropEdit::DropEdit(Node* anchor)
    : NodeAction(anchor, kPaste, true),
      changedByMade_(anchor != nullptr ? anchor->GetHypertext() : nullptr) {}

DropEdit::~DropEdit() {
  // The edits go first, while the made notes they may refer to still exist.
  edits_.clear();
  if (!holding_) return;
  for (const MadeNote& made : made_) {
    // Only a hidden note without a father is deleted; one with a father still belongs to the
    // document.
    if (made.note->IsHidden() && made.note->Father() == nullptr) delete made.note;
  }
}

void DropEdit::Gather(std::unique_ptr<LAction> edit) {
  edits_.push_back(std::move(edit));
}

void DropEdit::Made(Node* note) {
  if (note == nullptr) return;
  made_.push_back(MadeNote{note});
  changedByMade_.Bring(note);
}

void DropEdit::Unmade(Node* note) {
  // Keeps undo and the destructor from reaching a destroyed note. Only addresses are compared, so
  // the note may already be gone.
  std::erase_if(made_, [note](const MadeNote& made) { return made.note == note; });
}

void DropEdit::Touching(Node* note) {
  if (note == nullptr) return;
  // A made note needs no snapshot, since undo takes it away whole. A note already recorded keeps
  // its first snapshot, the state before the drop.
  for (const MadeNote& made : made_) {
    if (made.note == note) return;
  }
  for (const Touched& touched : touched_) {
    if (touched.note == note) return;
  }
  touched_.push_back(Touched{note, NoteSnapshot(*note), NoteSnapshot()});
}

void DropEdit::Finish() {
  for (Touched& touched : touched_) touched.after = NoteSnapshot(*touched.note);
}

std::unique_ptr<LAction> DropEdit::TakeSoleEdit() {
  if (edits_.size() != 1 || !made_.empty() || !touched_.empty()) return nullptr;
  std::unique_ptr<LAction> edit = std::move(edits_.front());
  edits_.clear();
  return edit;
}

void DropEdit::Finalize() {
  for (const auto& edit : edits_) edit->Finalize();
  changedByMade_.Finalize();
}

void DropEdit::UndoSelf() {
  // What the made notes did goes first, while they are there.
  changedByMade_.Undo();
  for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit) (*edit)->Undo();
  // Newest first, so that an elder brother made earlier is still in place when it is recorded. If
  // A and then B after A were made, B is hidden first with A as its elder, and redo, going
  // forward, puts A back before B needs it.
  for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
    if (!InDocument(made->note)) continue;
    StChanges batch(made->note);
    made->father = made->note->Father();
    made->elder = made->note->ElderBrother();
    made->note->GetPosition(made->x, made->y);
    made->note->Hide(true);
  }
  holding_ = !made_.empty();
  for (const Touched& touched : touched_) {
    if (InDocument(touched.note)) touched.before.Restore(*touched.note);
  }
}

void DropEdit::RedoSelf() {
  // The made notes return before the edits are redone and the snapshots restored, and from then on
  // belong to the document again.
  if (holding_) {
    for (const MadeNote& made : made_) {
      if (made.father == nullptr || !InDocument(made.father)) continue;
      StChanges batch(made.father);
      made.note->DoMoveToInternal(made.father, made.elder, made.x, made.y);
      made.note->Hide(false);
    }
    holding_ = false;
  }
  for (const auto& edit : edits_) edit->Redo();
  for (const Touched& touched : touched_) {
    if (InDocument(touched.note)) touched.after.Restore(*touched.note);
  }
  changedByMade_.Redo();
}

StDropEdit::StDropEdit(HypertextDoc* document, Node* anchor)
    : document_(document), anchor_(anchor) {
  if (document_ == nullptr || anchor_ == nullptr) return;
  edit_ = std::make_unique<DropEdit>(anchor_);
  gatherer_ = std::make_unique<Gatherer>(*edit_);
  document_->AddAttachment(gatherer_.get(), document_->GetUndoer(), false);
}

StDropEdit::~StDropEdit() {
  if (edit_ == nullptr) return;
  // This must come before Post, or the finished edit would itself be gathered.
  document_->RemoveAttachment(gatherer_.get());
  try {
    Post();
  } catch (...) {
    ReportCurrentException();
  }
}

void StDropEdit::Post() {
  // The second snapshots are taken here, after the drop's last change; redo restores from them.
  edit_->Finish();
  if (edit_->IsEmpty()) return;
  if (std::unique_ptr<LAction> sole = edit_->TakeSoleEdit()) {
    document_->PostEdit(std::move(sole));
    return;
  }
  document_->PostEdit(std::move(edit_));
}
