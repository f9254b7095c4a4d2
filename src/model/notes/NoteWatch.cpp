/*
 * Passes news of changes to notes and links to the watch current on the calling thread, and finds
 * the watch that covers a note. Scope sets the current watch and puts the outer one back, so
 * scopes must end in the reverse order of their start. The table of watched notes is separate from
 * this and shared by all threads.
 */
#include "model/notes/NoteWatch.h"

#include <iterator>
#include <utility>
#include <unordered_map>

#include "model/notes/Node.h"

namespace {
thread_local NoteWatch* current = nullptr;

// The watched notes: few, and only while the edits that watch them live.
std::unordered_map<const Node*, NoteWatch*>& Watched() {
  static std::unordered_map<const Node*, NoteWatch*> watched;
  return watched;
}
}  // namespace

NoteWatch::Scope::Scope(NoteWatch* watch) : outer_(current) {
  // A null watch leaves the outer one in charge.
  if (watch != nullptr) current = watch;
}

NoteWatch::Scope::~Scope() {
  current = outer_;
}

NoteWatch::~NoteWatch() {
  auto& watched = Watched();
  for (auto entry = watched.begin(); entry != watched.end();) {
    // Erasing invalidates the entry's iterator, so the loop goes on from the one erase returns.
    entry = entry->second == this ? watched.erase(entry) : std::next(entry);
  }
  if (current == this) current = nullptr;
}

void NoteWatch::Watch(const Node* note) {
  if (note != nullptr) Watched()[note] = this;
}

NoteWatch* NoteWatch::Over(const Node* note) {
  const auto& watched = Watched();
  if (watched.empty()) return nullptr;
  // Starts at the note itself and climbs, so the nearest watched ancestor decides.
  for (; note != nullptr; note = note->Father()) {
    auto found = watched.find(note);
    if (found != watched.end()) return found->second;
  }
  return nullptr;
}

void NoteWatch::Gone(const Node* note) {
  auto& watched = Watched();
  // Entries are keyed by address, which a later note could reuse.
  if (!watched.empty()) watched.erase(note);
}

void NoteWatch::Changing(Node& note) {
  if (current == nullptr) return;
  current->WillChange(note);
  Node* original = note.GetOriginal();
  // A note that is its own original is reported once.
  if (original != nullptr && original != &note) current->WillChange(*original);
}

void NoteWatch::Linked(const Link& link) {
  if (current != nullptr) current->LinkMade(link);
}

void NoteWatch::Unlinking(const Link& link) {
  if (current != nullptr) current->LinkGoing(link);
}

bool NoteWatch::Keeps(std::unique_ptr<LAction>& edit) {
  if (current == nullptr) return false;
  // Ownership passes to the watch; on a false answer the caller still holds the edit.
  current->Keep(std::move(edit));
  return true;
}
