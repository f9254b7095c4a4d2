// Moving a set of notes, dragged together, into a container: after a sibling
// as one run of consecutive siblings, or to a map position keeping their
// relative places. Where each note goes and where it was are worked out once,
// when the edit is built; undo and redo alternate between the two.
#pragma once

#include <unordered_set>

#include "actions/edits/bundles/MultipleMoveAction.h"

class BundleMoveAction : public MultipleMoveAction {
 public:
  // Into `container` right after `after` (none, or not a child of the
  // container: first), the notes one run in the order SortMovingNodes gives.
  BundleMoveAction(Node* dragged, const NodeVector& notes, Node* container, Node* after);
  // To the map position (x, y) of the dragged note in `container`, the others
  // moved by the same offset; notes already in the container keep their place
  // among its children, the others follow `after` as one run.
  BundleMoveAction(Node* dragged, const NodeVector& notes, Node* container, Node* after, double x,
                   double y);
  // Destroys the notes that were hidden when the edit was built and that
  // undo hid again: nobody else holds them.
  ~BundleMoveAction() override;

 protected:
  // The notes sharing the dragged note's parent first, in outline order, then
  // the others in their given order.
  virtual void SortMovingNodes();
  virtual void Init(Node* container, Node* after);
  virtual void InitForMap(Node* container, Node* after, double x, double y);

  void StartDo() override;
  void StartUndo() override;

 private:
  // Records where the note is now, and whether it is hidden.
  void RecordOld(Node* note);
  // The notes recorded as hidden, each once, in list order.
  NodeVector WereHidden() const;

  Placings new_;
  Placings old_;
  std::unordered_set<const Node*> wasHidden_;
};
