/*
 * Creates a note and its two links on the first redo, and afterwards hides and shows that same
 * note. The constructors settle the parent, the preceding sibling and the position; RedoSelf calls
 * Make while created_ is null and otherwise moves the hidden note back, and both paths end in
 * OpenNote. holding_ tells who owns the note: true once an undo has hidden it, false while it
 * stands in the document.
 */
#include "actions/edits/notes/TovraNoteAction.h"

#include <string>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/text/UnicodeString.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

// The base gets a null node because the new note does not exist yet, so the model is set from the
// source note instead.
TovraNoteAction::TovraNoteAction(Node* note, long start, long length, NoteView* view)
    : NodeAction(nullptr, kNote), source_(note), start_(start), length_(length), view_(view) {
  if (note == nullptr) return;
  ThrowIfNot(note->Father() != nullptr, "a note from text needs a note with a parent");
  SetModel(note->GetHypertext());
  parent_ = note->Father();
  after_ = note;
  note->ChoosePositionNear(x_, y_);
}

TovraNoteAction::TovraNoteAction(Node* parent, Node* after, long start, long length,
                                 NoteView* view)
    : NodeAction(nullptr, kNote),
      source_(parent),
      start_(start),
      length_(length),
      parent_(parent),
      after_(after),
      view_(view) {
  if (parent != nullptr) SetModel(parent->GetHypertext());
  if (after != nullptr) after->ChoosePositionNear(x_, y_);
}

TovraNoteAction::~TovraNoteAction() {
  if (holding_) delete created_;
}

void TovraNoteAction::RedoSelf() {
  ThrowIfNil(source_, "a note from text needs its source note");
  if (created_ == nullptr) {
    Make();
  } else {
    if (!holding_ || !InDocument(parent_)) return;
    StChanges batch(created_);
    created_->DoMoveToInternal(parent_, InDocument(after_) ? after_ : nullptr, x_, y_);
    created_->Hide(false);
    // A note still without a father was not taken back into the outline, so the action goes on
    // owning it and does not open it.
    holding_ = created_->Father() == nullptr;
    if (holding_) return;
  }
  OpenNote();
}

void TovraNoteAction::Make() {
  Hypertext* model = ThrowIfNil(parent_ != nullptr ? parent_->GetHypertext() : nullptr,
                                "a note from text needs a document");
  std::string name;
  // For the text "The quick fox", start 4 and length 5 give the name "quick"; a negative start or
  // a length below 1 falls back to the source's name.
  if (start_ >= 0 && length_ >= 1) {
    name = source_->GetUnicodeText().substr(start_, length_).UTF8();
  } else {
    name = "Note for " + source_->Name();
  }
  StChanges batch(parent_);
  created_ = model->MakeNode(name, parent_, after_, x_, y_);
  ThrowIfNil(created_, "the note from text was not made");
  parent_->Changed(kChangeStructure);
  const auto start = static_cast<std::int32_t>(start_);
  const auto length = static_cast<std::int32_t>(length_);
  forward_ = MakeLink(kForwardLinkName, source_, start, length, created_, -1, 0);
  back_ = MakeLink(kBackLinkName, created_, -1, 0, source_, start, length);
}

Link* TovraNoteAction::MakeLink(const char* name, Node* from, std::int32_t fromStart,
                                std::int32_t fromLength, Node* to, std::int32_t toStart,
                                std::int32_t toLength) {
  Hypertext* model = from->GetHypertext();
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.sourceStart = fromStart;
  record.sourceLength = fromLength;
  record.destStart = toStart;
  record.destLength = toLength;
  record.name = name;
  std::unique_ptr<Link> link = model->CreateLink(record);
  ThrowIfNil(link.get(), "the link of a note from text was not made");
  return model->Links()->Add(std::move(link));
}

void TovraNoteAction::UndoSelf() {
  if (created_ == nullptr || holding_ || !InDocument(created_)) return;
  if (InDocument(source_)) source_->Select();
  created_->Hide(true);
  // Ownership follows the outcome: if the note did not end up hidden, the document keeps it and
  // the destructor must not delete it.
  holding_ = created_->IsHidden();
}

void TovraNoteAction::OpenNote() {
  created_->Select();
  // The view may have closed since the action was built, so view_ is used only after ViewIsOpen
  // accepts it.
  if (ViewIsOpen(view_)) {
    view_->NewlyCreatedNote(created_);
  } else if (Hypertext* model = Model(); model != nullptr && model->ViewMaker() != nullptr) {
    model->ViewMaker()->OpenView(Node::kTextView, created_);
  }
}
