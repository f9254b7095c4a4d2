// Applying a stamp to a set of notes as one undoable edit. The stamp's action
// is compiled once for each pass. Each note's own values are recorded just
// before the action runs on it; undo writes
// every note's recorded values back (taking away the values the stamp added),
// and redo runs the stamp again. What the action changes beyond the stamped
// notes' own values is not recorded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "actions/edits/bundles/NodeBundleAction.h"
#include "model/document/Stamp.h"
#include "model/values/Value.h"

class Action;
class Attribute;

class StampAction : public NodeBundleAction {
 public:
  StampAction(const NodeVector& notes, const Stamp& stamp);
  // Stamps exactly the text as the attribute's value (a set's members, for a
  // set), as an assignment of it would, without the action language reading
  // it: backslashes and quotation marks stay as they are.
  StampAction(const NodeVector& notes, const std::string& attribute, const std::string& value);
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
  // The exact value on the note, its change noticed and dated as an action's.
  void StampExactly(Node* note) const;

  Stamp stamp_;
  struct Exact {
    std::string attribute;
    std::string value;
  };
  // Set: the exact value stamped instead of the stamp's action.
  std::optional<Exact> exact_;
  // Held only during a pass.
  std::unique_ptr<Action> compiled_;
  std::unordered_map<const Node*, Values> before_;
};
