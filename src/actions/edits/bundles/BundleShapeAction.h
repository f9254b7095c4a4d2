// Setting the shape of every note of a set, as one undoable edit, with the
// name alignment that suits the shape; "normal" removes the note's own shape
// and aligns the name for the shape it then inherits. Undo gives each note
// back the shape and alignment it showed, as its own values.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleShapeAction : public NodeBundleAction {
 public:
  BundleShapeAction(const NodeVector& notes, const std::string& shape);

  // The name alignment for a shape: "center" for the round ones, else "left".
  virtual std::string AlignmentFor(const std::string& shape) const;

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  std::string shape_;
  // "Shape" and "NameAlignment" as each note showed them.
  std::unordered_map<const Node*, std::pair<std::string, std::string>> records_;
};
