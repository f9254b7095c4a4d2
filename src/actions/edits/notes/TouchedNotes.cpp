/*
 * Records side effects on older notes while an edit runs, through the NoteWatch callbacks, in
 * three lists: touched notes, link changes and kept edits. Undo walks notes, links and edits in
 * that order, each list newest first; Redo walks edits, links and notes, each oldest first. The
 * two orders mirror each other so that notes made by a kept edit are back before the links and
 * moves that refer to them are replayed.
 */
#include "actions/edits/notes/TouchedNotes.h"

#include <algorithm>
#include <utility>

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

TouchedNotes::~TouchedNotes() {
  // Newest first: a kept edit may hold a note made inside one made before.
  while (!edits_.empty()) edits_.pop_back();
}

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

bool TouchedNotes::Kept(const Node& note) const {
  return std::any_of(touched_.begin(), touched_.end(),
                     [&note](const Touched& touched) { return touched.note == &note; });
}

bool TouchedNotes::Between(const Link& link) const {
  // A link that touches a brought note goes and comes back with it; a
  // prototype link with the note's snapshot. A note kept was there before,
  // even once moved into a brought one.
  if (link.IsPrototype()) return false;
  for (const Node* end : {link.SourceNode(), link.DestNode()}) {
    if (end == nullptr || !InDocument(end) || (Brought(*end) && !Kept(*end))) return false;
  }
  return true;
}

TouchedNotes::Place TouchedNotes::PlaceOf(const Node& note) {
  Place place{note.Father(), note.ElderBrother()};
  note.GetPosition(place.x, place.y);
  return place;
}

void TouchedNotes::WillChange(Node& note) {
  // Kept stops a second record, so `before` holds the state ahead of the first change; the after
  // fields stay empty until Undo fills them.
  if (Brought(note) || !InDocument(&note) || Kept(note)) return;
  touched_.push_back(Touched{&note, NoteSnapshot(note), PlaceOf(note), {}, {}});
}

void TouchedNotes::LinkMade(const Link& link) {
  if (Between(link)) links_.push_back(LinkChange{LinkRecord(&link), true});
}

void TouchedNotes::LinkGoing(const Link& link) {
  if (Between(link)) links_.push_back(LinkChange{LinkRecord(&link), false});
}

bool TouchedNotes::DoPosted(LAction& edit) {
  if (!edit.IsPostable()) {
    edit.DoAndFinalize();
    return false;
  }
  try {
    edit.Redo();
  } catch (...) {
    edit.FinalizeAfterFailure();
    throw;
  }
  return true;
}

void TouchedNotes::Keep(std::unique_ptr<LAction>&& edit) {
  // Only the push moves the pointer, so when DoPosted throws or returns false the edit stays with
  // the caller.
  if (edit != nullptr && DoPosted(*edit)) edits_.push_back(std::move(edit));
}

void TouchedNotes::MoveTo(Node& note, const Place& place) const {
  if (place.father == nullptr || note.Father() == place.father || !InDocument(place.father)) return;
  StChanges batch(place.father);
  // The elder may have gone or moved to another container since the place was recorded; it is
  // passed on only while it is still a child of the same father, else null is.
  const bool elderThere = InDocument(place.elder) && place.elder->Father() == place.father;
  note.DoMoveToInternal(place.father, elderThere ? place.elder : nullptr, place.x, place.y);
}

void TouchedNotes::Make(const LinkRecord& record) const {
  if (!InDocument(record.SourceNode()) || !InDocument(record.DestNode())) return;
  model_->Links()->Add(model_->CreateLink(record));
}

void TouchedNotes::Remove(const LinkRecord& record) const {
  if (!InDocument(record.SourceNode())) return;
  // The walk runs from the end so that, of two links with the same name and destination, the later
  // one goes; passages are not compared.
  const LinkBundle from = model_->Links()->ListLinksFrom(record.source, true);
  for (auto link = from.end(); link != from.begin();) {
    --link;
    if ((*link)->Dest() == record.dest && (*link)->Name() == record.name) {
      model_->Links()->Delete(*link);
      return;
    }
  }
}

void TouchedNotes::Undo() {
  for (auto touched = touched_.rbegin(); touched != touched_.rend(); ++touched) {
    if (!InDocument(touched->note)) continue;
    // Both after fields must be filled before MoveTo and Restore run, or Redo would give back the
    // old state instead of the edit's result.
    touched->after = NoteSnapshot(*touched->note);
    touched->placeAfter = PlaceOf(*touched->note);
    MoveTo(*touched->note, touched->placeBefore);
    touched->before.Restore(*touched->note);
  }
  for (auto change = links_.rbegin(); change != links_.rend(); ++change) {
    if (change->made) {
      Remove(change->record);
    } else {
      Make(change->record);
    }
  }
  for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit) (*edit)->Undo();
}

void TouchedNotes::Redo() {
  for (const auto& edit : edits_) edit->Redo();
  for (const LinkChange& change : links_) {
    if (change.made) {
      Make(change.record);
    } else {
      Remove(change.record);
    }
  }
  // Notes come last because a recorded place may lie in a note that a kept edit has just brought
  // back, and MoveTo does nothing while that father is outside the document.
  for (Touched& touched : touched_) {
    if (!InDocument(touched.note)) continue;
    MoveTo(*touched.note, touched.placeAfter);
    touched.after.Restore(*touched.note);
  }
}

void TouchedNotes::Finalize() {
  for (const auto& edit : edits_) edit->Finalize();
}
