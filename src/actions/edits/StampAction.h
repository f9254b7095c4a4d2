// Applying a stamp to a set of notes as one undoable edit. The stamp's action
// is compiled once for each pass. Each note's own values are recorded just
// before the action runs on it; undo writes
// every note's recorded values back (taking away the values the stamp added),
// and redo runs the stamp again. What the action changes beyond the stamped
// notes' own values is not recorded.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "actions/edits/NodeBundleAction.h"
#include "model/document/Stamp.h"
#include "model/values/Value.h"

class Action;
class Attribute;

class StampAction : public NodeBundleAction {
 public:
  StampAction(const NodeVector& notes, const Stamp& stamp);
  ~StampAction() override;

 protected:
  void StartDo() override;
  void DoOne(Node* note) override;
  void FinishDo() override;
  void UndoOne(Node* note) override;

 private:
  using Values = std::vector<std::pair<const Attribute*, OwnedValue>>;

  static Values OwnValues(const Node* note);
  // Makes the note's own values those recorded, touching only those that differ.
  static void Restore(Node* note, const Values& values);

  Stamp stamp_;
  // Held only during a pass.
  std::unique_ptr<Action> compiled_;
  std::unordered_map<const Node*, Values> before_;
};
