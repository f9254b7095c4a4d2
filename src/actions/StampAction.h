// Applying a stamp to a set of notes as one undoable edit. Each note's own
// values are recorded just before the stamp's action runs on it; undo writes
// every note's recorded values back (taking away the values the stamp added),
// and redo runs the stamp again. What the action changes beyond the stamped
// notes' own values is not recorded.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "actions/NodeBundleAction.h"
#include "model/document/Stamp.h"
#include "model/values/Value.h"

class Attribute;

class StampAction : public NodeBundleAction {
 public:
  StampAction(const NodeVector& notes, const Stamp& stamp);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  using Values = std::vector<std::pair<const Attribute*, OwnedValue>>;

  static Values OwnValues(const Node* note);
  // Makes the note's own values those recorded, touching only those that differ.
  static void Restore(Node* note, const Values& values);

  Stamp stamp_;
  std::unordered_map<const Node*, Values> before_;
};
