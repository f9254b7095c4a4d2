#include "actions/edits/notes/TouchedNotes.h"

#include <algorithm>

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void TouchedNotes::Bring(Node* note) {
  if (note == nullptr) return;
  brought_.insert(note);
  Watch(note);
}

bool TouchedNotes::Brought(const Node& note) const {
  for (const Node* step = &note; step != nullptr; step = step->Father()) {
    if (brought_.count(step) != 0) return true;
  }
  return false;
}

bool TouchedNotes::InDocument(const Node* note) const {
  return model_ != nullptr && model_->HasNode(note);
}

void TouchedNotes::WillChange(Node& note) {
  if (Brought(note) || !InDocument(&note)) return;
  const bool kept = std::any_of(touched_.begin(), touched_.end(),
                                [&note](const Touched& touched) { return touched.note == &note; });
  if (!kept) touched_.push_back(Touched{&note, NoteSnapshot(note), NoteSnapshot()});
}

void TouchedNotes::Undo() {
  for (auto touched = touched_.rbegin(); touched != touched_.rend(); ++touched) {
    if (!InDocument(touched->note)) continue;
    touched->after = NoteSnapshot(*touched->note);
    touched->before.Restore(*touched->note);
  }
}

void TouchedNotes::Redo() {
  for (Touched& touched : touched_) {
    if (InDocument(touched.note)) touched.after.Restore(*touched.note);
  }
}
