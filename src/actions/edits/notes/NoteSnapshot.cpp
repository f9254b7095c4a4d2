/*
 * Copies a note's content and clones its own values, then writes fresh copies back on each
 * restore, so one snapshot serves repeated restores.
 */
#include "actions/edits/notes/NoteSnapshot.h"

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"

NoteSnapshot::NoteSnapshot(const Node& note)
    : content_(std::make_unique<Content>(note.GetContent())), prototype_(note.GetPrototype()) {
  for (const auto& [attribute, value] : note.Properties()) {
    if (attribute != nullptr && value != nullptr) values_.emplace_back(attribute, value->Clone());
  }
}

void NoteSnapshot::Restore(Node& note) const {
  if (content_ == nullptr) return;
  StChanges batch(&note);
  // The attributes are gathered first because removing them while walking Properties() could upset
  // the loop; removing them all also drops values the note gained since the snapshot.
  std::vector<const Attribute*> own;
  for (const auto& [attribute, value] : note.Properties()) {
    if (attribute != nullptr && value != nullptr) own.push_back(attribute);
  }
  if (note.GetPrototype() != prototype_) note.SetPrototype(prototype_, false);
  for (const Attribute* attribute : own) note.DoRemove(attribute);
  for (const auto& [attribute, value] : values_) note.DoSet(attribute, value->Clone());
  note.GetContent() = *content_;
  note.Changed(kChangeText | kChangeDisplay);
  note.Index();
}
