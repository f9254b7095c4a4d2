// Flipping a yes-or-no attribute (a name's bold or strike-through) on every
// note of a set, each note from its own value, as one undoable edit; undo
// gives each note back the value it showed.
#pragma once

#include <string>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleToggleAction : public NodeBundleAction {
 public:
  BundleToggleAction(const NodeVector& notes, const std::string& attribute);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  void Write(Node* note, bool value) const;

  std::string attribute_;
  std::unordered_map<const Node*, bool> records_;
};
