// What an edit may change on a note that was there before it: the note's
// text, its own values and its prototype, kept so that undo and redo can give
// them back. Giving them back is one batch of change notices, telling the
// views the note's text and look changed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/content/Content.h"
#include "model/values/Value.h"

class Attribute;
class Node;

class NoteSnapshot {
 public:
  // Keeps nothing; restoring it does nothing.
  NoteSnapshot() = default;
  explicit NoteSnapshot(const Node& note);

  // Makes the note hold what it held when the snapshot was taken.
  void Restore(Node& note) const;

 private:
  std::unique_ptr<Content> content_;
  std::vector<std::pair<const Attribute*, OwnedValue>> values_;
  Node* prototype_ = nullptr;
};
