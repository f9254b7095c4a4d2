// The base of the edits that place a set of notes under a container following
// one note the user drags: moving the notes themselves, or placing copies or
// aliases of them. All the work happens in the start hooks; the placing itself
// (DoMove) runs in two passes, so that a note placed after another note of the
// set ends right after it whatever the order of the list.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "actions/edits/bundles/NodeBundleAction.h"
#include "actions/edits/notes/PlacementOrder.h"

class MultipleMoveAction : public NodeBundleAction {
 public:
  // Where a note goes: its container, the sibling it follows (null: first)
  // and its map position.
  struct Placing {
    Node* container = nullptr;
    Node* after = nullptr;
    double x = 0;
    double y = 0;
  };
  using Placings = std::unordered_map<const Node*, Placing>;

  // Aliases are kept as given; built not done.
  MultipleMoveAction(const NodeVector& notes, std::int16_t descriptionIndex);

  // Whether the notes of the set hold the note; false for null.
  virtual bool IsMoving(const Node* note) const;
  // Records the note under the pointer, which always moves with the others.
  virtual void DraggedNode(Node* note);
  virtual Node* DraggedNode() const { return dragged_; }
  // Selects the notes in order, the first alone; 'asrt' for a null entry.
  virtual void Select(const NodeVector& notes);
  // Hides or shows each note; 'asrt' for a null entry.
  virtual void Hide(const NodeVector& notes, bool hide);

 protected:
  // Places each note that has a placing with a container under it, after its
  // recorded sibling at its recorded position; when `showAndSelect`, shows
  // each one and selects them (the first alone), and then a null note fails
  // with 'asrt'.
  virtual void DoMove(const NodeVector& notes, const Placings& placings, bool showAndSelect);

  // The notes the document still holds (CanDo), in order: a note deleted
  // meanwhile stays where its deletion keeps it.
  NodeVector InDocument(const NodeVector& notes) const;
  // The set changed its order (the notes stay the same).
  void SetNotes(const NodeVector& notes);

 private:
  // The second pass: each note right after its recorded sibling, those it
  // follows placed first.
  void Settle(const NodeVector& notes, const Placings& placings);

  Node* dragged_ = nullptr;
  std::unordered_set<const Node*> moving_;
  PlacementOrder order_;
};
