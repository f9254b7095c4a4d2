// Tidying the notes inside one container note: a grid (every other row
// shifted when staggered), a row, a column, a rectangular ring (box), or
// nudging every note away from or towards the container's origin. Each is
// one undoable edit. The arrangement is worked out at the first redo and kept:
// undo puts back exactly the positions the notes had before it, and every
// later redo puts the same notes on the same computed places.
#pragma once

#include <memory>
#include <vector>

#include "actions/edits/notes/NodeAction.h"
#include "model/seams/EditingActions.h"

class Node;
class NodeVector;

class NodeCleanupAction : public NodeAction {
 public:
  // The arrangements of the views' cleanup command, by number (see Make).
  enum Kind {
    kGridNarrow = 1,
    kGridNarrowStaggered = 2,
    kGridWide = 3,
    kGridWideStaggered = 4,
    kRow = 5,
    kColumn = 6,
    kBox = 7,
    kDrawTogether = 8,
    kSpreadApart = 9,
  };

  NodeCleanupAction(Node* container, double spacing, bool staggered);

  // The edit of that kind for the container; null for another kind, a missing
  // container or one without children.
  static std::unique_ptr<NodeCleanupAction> Make(int kind, Node* container);
  // Lays the container's children out in a grid at once, without undo (agents
  // after an update, importers for each level they read). Notes already in
  // their place are not touched: a grid that moves nothing changes nothing.
  static void CleanUpNow(Node* container, double spacing);
  // The places that grid gives the children not in theirs already, in order;
  // nothing moves.
  static std::vector<EditingActions::GridPlace> GridPlaces(Node* container, double spacing);

  // The notes the arrangement moves, among the container's children: those
  // neither locked, adornments, separators nor lying on a smart adornment;
  // only the selected ones among them when two or more are selected.
  virtual NodeVector MovedNodes(const NodeVector& children) const;
  // Whether the moved notes are not all of the container's children.
  virtual bool OnlySelectedNotes(const NodeVector& moved) const;

  Node* Container() const { return container_; }

 protected:
  // Works out the new place of each moved note, recording it through Place.
  virtual void Prepare();
  // The container's children that are in the document (not hidden), in order.
  NodeVector Children() const;
  // Records the note's present and new positions.
  void Place(Node* note, double x, double y);
  // Places the moved notes one after another from where the first one is,
  // left to right when `across`, else top to bottom.
  void LineUp(bool across);
  double Spacing() const { return spacing_; }

  void RedoSelf() override;
  void UndoSelf() override;

 private:
  struct Placement {
    Node* note;
    double newX;
    double newY;
    double oldX;
    double oldY;
  };

  // The container's adornments with a query: a note lying on one is left out.
  NodeVector QueryAdornments() const;
  static bool LiesOnAny(const Node* note, const NodeVector& adornments, double x, double y);
  // Where a row starts that lies below every one of the adornments.
  double Below(const NodeVector& adornments) const;

  Node* container_;
  double spacing_;
  bool staggered_;
  std::vector<Placement> placements_;
};

// The notes in one row, left to right from where the first one is.
class NodeCleanupRowAction : public NodeCleanupAction {
 public:
  NodeCleanupRowAction(Node* container, double spacing);

 protected:
  void Prepare() override;
};

// The notes in one column, downwards from where the first one is.
class NodeCleanupColumnAction : public NodeCleanupAction {
 public:
  NodeCleanupColumnAction(Node* container, double spacing);

 protected:
  void Prepare() override;
};

// The notes in a rectangular ring from the container's origin, clockwise from
// the top-left.
class NodeCleanupBoxAction : public NodeCleanupAction {
 public:
  NodeCleanupBoxAction(Node* container, double spacing);

 protected:
  void Prepare() override;
};

// Every note's position scaled by the factor: above 1 the notes spread apart,
// below 1 they draw together.
class NodeNudgeAction : public NodeCleanupAction {
 public:
  NodeNudgeAction(Node* container, double factor);

 protected:
  void Prepare() override;

 private:
  double factor_;
};
