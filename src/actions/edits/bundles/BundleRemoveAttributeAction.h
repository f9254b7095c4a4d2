// Removing every note's own value of one attribute, so that the inherited
// value shows, as one undoable edit. Undo gives each note its former value,
// as shown, as its own value.
#pragma once

#include <string>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleRemoveAttributeAction : public NodeBundleAction {
 public:
  BundleRemoveAttributeAction(const NodeVector& notes, const std::string& attribute);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  // The attribute's own notices, when the document defines it, and a redraw.
  void Notify(Node* note) const;

  std::string attribute_;
  std::unordered_map<const Node*, std::string> records_;
};
