// Setting the border width ("Border") of every note of a set, as one undoable
// edit; undo gives each note back the width it showed, as its own value.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleBorderWidthAction : public NodeBundleAction {
 public:
  BundleBorderWidthAction(const NodeVector& notes, std::int32_t width);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  void SetWidth(Node* note, long width) const;

  std::int32_t width_;
  std::unordered_map<const Node*, long> records_;
};
