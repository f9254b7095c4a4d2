/*
 * Puts pasted notes into the tree and takes them out again, with Place as the shared placing loop.
 * The clip constructor makes and places its notes at once and marks the edit done, while the other
 * two constructors only fill unplaced_ and leave the placing to the first RedoSelf. Undo hides the
 * notes and keeps their pointers in pasted_, so a later redo shows the same objects. Definitions
 * and side effects on other notes travel along through declared_ and touched_.
 */
#include "actions/edits/notes/NodePasteAction.h"

#include <cstddef>

#include "actions/edits/attributes/EditAttributeAction.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/PastedTextImporter.h"

namespace {
// Pasted notes stand this far apart on the map.
constexpr double kGap = 0.5;
// A first sentence longer than this is cut at a word.
constexpr std::size_t kLongestSentence = 256;

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The length of text[0 .. end] without a UTF-8 sequence cut in two.
std::size_t WholeCharacters(const std::string& text, std::size_t end) {
  // `end` is the last byte wanted. If the byte after it continues a character, the cut backs up to
  // before that character: for "a" followed by a two-byte letter and end 1, length goes from 2 to
  // 1 and only "a" is kept.
  std::size_t length = end + 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    --length;
  }
  return length;
}
}  // namespace

NodePasteAction::NodePasteAction(const std::string& clip, Node* parent, Node* after)
    : NodeAction(nullptr, kPaste),
      parent_(parent),
      after_(after),
      touched_(parent != nullptr ? parent->GetHypertext() : nullptr) {
  Hypertext* model = parent != nullptr ? parent->GetHypertext() : nullptr;
  if (model == nullptr) return;
  SetModel(model);
  StChanges batch(model);
  Node* next = after != nullptr ? after->Brother() : parent->Son();
  parent->FindAPlaceNear(after, next, x_, y_);
  NodeVector made;
  // Set up before FromScrap and gathered right after it, so that the definitions the clip brings
  // can be told from those the document had already.
  declared_.emplace(*model->Attributes());
  model->FromScrap(clip, parent, after, made);
  declared_->Gather();
  for (Node* note : made) {
    pasted_.Add(note);
    touched_.Bring(note);
  }
  if (!pasted_.empty()) SetNode(pasted_.at(0));
  // The watch must be open while Place runs, since setting prototypes and running the add actions
  // there can change other notes, and undo relies on touched_ to put those back.
  const NoteWatch::Scope watched(&touched_);
  Place(true);
  // The notes already stand in the document, so the edit counts as done from here and the
  // destructor leaves them alone.
  SetDone(true);
}

NodePasteAction::NodePasteAction(const std::string& text, const Bytes* style, Node* parent,
                                 Node* after)
    : NodeAction(nullptr, kPaste), parent_(parent), after_(after),
      touched_(parent != nullptr ? parent->GetHypertext() : nullptr) {
  Hypertext* model = parent != nullptr ? parent->GetHypertext() : nullptr;
  if (model == nullptr || text.empty()) return;
  SetModel(model);
  unplaced_ = model->MakeNode();
  const Bytes bytes(text.begin(), text.end());
  const bool styled = style != nullptr && !style->empty();
  unplaced_->SetText(&bytes, styled ? style : nullptr, nullptr);
  unplaced_->SetName(ChooseName(text));
  // The importer gets a note that already has its text and name; with none installed the note
  // stays as it is.
  if (PastedTextImporter* importer = PastedTextImporter::Installed()) {
    importer->ImportText(unplaced_.get(), text);
  }
  pasted_.Add(unplaced_.get());
  SetNode(unplaced_.get());
}

NodePasteAction::NodePasteAction(std::unique_ptr<Node> note, Node* parent, Node* after)
    : NodeAction(nullptr, kPaste), parent_(parent), after_(after),
      touched_(parent != nullptr ? parent->GetHypertext() : nullptr) {
  Hypertext* model = parent != nullptr ? parent->GetHypertext() : nullptr;
  if (model == nullptr || note == nullptr) return;
  SetModel(model);
  Node* next = after != nullptr ? after->Brother() : parent->Son();
  parent->FindAPlaceNear(after, next, x_, y_);
  // The action owns the note from here until a redo has given it a father.
  unplaced_ = std::move(note);
  pasted_.Add(unplaced_.get());
  SetNode(unplaced_.get());
}

NodePasteAction::~NodePasteAction() {
  // The notes of a done edit belong to the document. After an undo, only notes that are hidden and
  // have no father are deleted here.
  if (IsDone()) return;
  NodeVector aliases;
  NodeVector others;
  for (Node* note : pasted_) {
    // unplaced_ is freed by its own unique_ptr, so deleting it here too would free it twice.
    if (note == unplaced_.get() || !note->IsHidden() || note->Father() != nullptr) continue;
    (note->IsAlias() ? aliases : others).Add(note);
  }
  // A note takes its aliases with it, so they go first.
  for (Node* alias : aliases) delete alias;
  for (Node* note : others) delete note;
}

std::string NodePasteAction::ChooseName(const std::string& text) {
  std::size_t cut = text.find_first_of(".?!");
  // With the first stop at byte 300 and the first space from byte 256 on at 260, bytes 0 to 260
  // are taken and trimming drops the space, which leaves 260 bytes. A text with no stop is used
  // whole, whatever its length.
  if (cut != std::string::npos && cut > kLongestSentence) {
    cut = text.find(' ', kLongestSentence);
    if (cut == std::string::npos) cut = kLongestSentence - 1;
  }
  if (cut == std::string::npos || cut >= text.size()) return Trimmed(text);
  return Trimmed(text.substr(0, WholeCharacters(text, cut)));
}

void NodePasteAction::Place(bool fromClip) {
  Hypertext* model = Model();
  // If the sibling to follow has gone, the first pasted note becomes the parent's first child.
  Node* previous = InDocument(after_) ? after_ : nullptr;
  double x = x_;
  bool first = true;
  for (Node* note : pasted_) {
    if (fromClip) {
      model->NewlyCreated(note);
    } else {
      // Shown before it is placed: a shown alias would otherwise go back to
      // where it was hidden.
      note->Hide(false);
    }
    note->DoMoveToInternal(parent_, previous, x, y_);
    if (fromClip) {
      // A prototype pasted along is the note's already; only one left
      // behind is looked up by its name.
      const std::string prototype = note->GetPrototypeRequest();
      if (!prototype.empty() && note->GetPrototype() == nullptr) note->Set("Prototype", prototype);
      note->OnAddAction(parent_);
    }
    // The next note starts past this one's width and the gap: from x = 1, notes 3 and 2 wide stand
    // at 1 and 4.5, and a third at 7. All share y_.
    x += note->GetWidth() + kGap;
    note->Select(!first);
    first = false;
    previous = note;
  }
}

void NodePasteAction::RedoSelf() {
  if (pasted_.empty() || !InDocument(parent_)) return;
  StChanges batch(Model());
  // The definitions come back before the notes that may use them, and the recorded side effects
  // are replayed last, when the notes are in place.
  HideDeclared(false);
  Place(false);
  touched_.Redo();
  // Once placed, the note is its parent's.
  if (unplaced_ != nullptr && unplaced_->Father() != nullptr) static_cast<void>(unplaced_.release());
}

void NodePasteAction::UndoSelf() {
  if (pasted_.empty()) return;
  StChanges batch(Model());
  // What the pasted notes did goes first, while the notes are there.
  touched_.Undo();
  if (InDocument(after_)) after_->Select();
  for (Node* note : pasted_) {
    if (InDocument(note)) note->Hide(true);
  }
  HideDeclared(true);
}

void NodePasteAction::Finalize() {
  touched_.Finalize();
}

void NodePasteAction::HideDeclared(bool hidden) {
  // Pasted text and single notes have no declared_, so for them this does nothing.
  if (!declared_ || declared_->empty()) return;
  declared_->Hide(hidden);
  Model()->Root()->Changed(EditAttributeAction::kDefinitionChanged);
  Model()->UpdateAllViews();
}
