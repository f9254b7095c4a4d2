/*
 * Makes a note out of a stretch of another note's text, files it in a container beside the source
 * and links the two both ways. The constructor finds or makes the container and works out the
 * places; the note itself is made by the first RedoSelf, through Make. Later redos and undos show
 * and hide that same note. holding_ says whether the action or the document owns it at the moment.
 */
#include "actions/edits/notes/NoteAction.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

NoteAction::NoteAction(Node* source, long start, long length)
    : NodeAction(nullptr, kNote),
      source_(source),
      start_(start),
      length_(length),
      parent_(source != nullptr ? source->Father() : nullptr) {
  ThrowIfNot(parent_ != nullptr, "a note from text needs a source with a parent");
  Hypertext* model = ThrowIfNil(source->GetHypertext(), "a note from text needs a document");
  SetModel(model);
  container_ = parent_->FindChildNamed(kNoteContainerName);
  // A container found by name is reused and madeContainer_ is left unset, so undo does not hide it
  // and the destructor does not delete it.
  if (container_ == nullptr) {
    containerAfter_ = parent_->YoungestSon();
    if (containerAfter_ != nullptr) {
      containerAfter_->CalculateMapPosition(parent_, containerAfter_, nullptr, containerX_,
                                            containerY_);
    }
    container_ = model->MakeNode(kNoteContainerName, parent_, containerAfter_, containerX_,
                                 containerY_);
    ThrowIfNil(container_, "the notes container was not made");
    madeContainer_ = true;
  }
  // The new note goes last in the container; in an empty one after_ is null and the note comes
  // first.
  after_ = container_->YoungestSon();
  if (after_ != nullptr) after_->CalculateMapPosition(container_, after_, nullptr, x_, y_);
}

NoteAction::~NoteAction() {
  // While the note is shown it is the document's, and deleting it here would leave the tree with a
  // dangling pointer.
  if (!holding_) return;
  delete created_;
  if (madeContainer_) delete container_;
}

void NoteAction::RedoSelf() {
  ThrowIfNil(source_, "a note from text needs its source note");
  ThrowIfNil(container_, "a note from text needs its container");
  if (created_ == nullptr) Make();
  if (!holding_ || !InDocument(parent_)) return;
  StChanges batch(Model());
  // The container is put back first, because the note is moved into it next.
  if (madeContainer_) Show(container_, parent_, containerAfter_, containerX_, containerY_);
  Show(created_, container_, after_, x_, y_);
  // Ownership passes to the document only if the note really got a father; otherwise the action
  // keeps it and neither selects nor opens it.
  holding_ = created_->Father() == nullptr;
  if (holding_) return;
  created_->Select();
  if (OpenViews* views = Model()->ViewMaker()) views->OpenView(Node::kTextView, created_);
}

// The note is made hidden, so that the first doing shows it as a redo does.
void NoteAction::Make() {
  std::string name = "Note for " + source_->Name();
  if (start_ >= 0 && length_ >= 1) {
    const std::string text = source_->GetText();
    // From "Hello world", start 6 and length 5 give "world". The start is capped at the text's
    // size because substr throws beyond it; start 20 becomes 11 here and gives an empty name. A
    // length running past the end stops at the end.
    name = text.substr(std::min<std::size_t>(start_, text.size()), length_);
  }
  created_ = Model()->MakeNode(name, container_, after_, 0, 0);
  ThrowIfNil(created_, "the note from text was not made");
  // One link leads from the chosen stretch to the new note and the other back to that stretch. The
  // -1 and 0 on the new note's side give no stretch of text, as the range test above shows.
  MakeLink(source_, start_, length_, created_, -1, 0);
  MakeLink(created_, -1, 0, source_, start_, length_);
  created_->Hide(true);
  holding_ = true;
}

void NoteAction::Show(Node* note, Node* parent, Node* after, double x, double y) {
  // An elder sibling that has gone since is replaced by null, which puts the note first.
  note->DoMoveToInternal(parent, InDocument(after) ? after : nullptr, x, y);
  note->Hide(false);
}

void NoteAction::MakeLink(Node* from, long fromStart, long fromLength, Node* to, long toStart,
                          long toLength) {
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.sourceStart = static_cast<std::int32_t>(fromStart);
  record.sourceLength = static_cast<std::int32_t>(fromLength);
  record.destStart = static_cast<std::int32_t>(toStart);
  record.destLength = static_cast<std::int32_t>(toLength);
  std::unique_ptr<Link> link = Model()->CreateLink(record);
  ThrowIfNil(link.get(), "the link of a note from text was not made");
  Model()->Links()->Add(std::move(link));
}

void NoteAction::UndoSelf() {
  // Does nothing if the note was never made, is already held by the action or has left the
  // document.
  if (created_ == nullptr || holding_ || !InDocument(created_)) return;
  StChanges batch(Model());
  // The selection goes to the source before the new note is hidden.
  if (InDocument(source_)) source_->Select();
  created_->Hide(true);
  if (madeContainer_ && InDocument(container_)) container_->Hide(true);
  // Read back from the note, so that the destructor deletes it only if it was really hidden.
  holding_ = created_->IsHidden();
}
