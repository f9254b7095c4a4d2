// Locking or unlocking every note of a set on the map ("Lock"), as one
// undoable edit; undo gives each note back the lock it had.
#pragma once

#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleLockAction : public NodeBundleAction {
 public:
  BundleLockAction(const NodeVector& notes, bool lock);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  void SetLock(Node* note, bool lock) const;

  bool lock_;
  std::unordered_map<const Node*, bool> records_;
};
