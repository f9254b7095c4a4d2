// A view that is told about changes of the document model. Each delivery gives a
// view at most one call: a new layout, or a redraw of one note.
#pragma once

#include <utility>
#include <vector>

#include "foundation/changes/ChangeKinds.h"

class Node;

class Changeable {
 public:
  // One notice of a delivery: the note (null: the whole document) and how it
  // changed.
  using Notice = std::pair<const Node*, ChangeMask>;

  // True while the view wants no notices.
  virtual bool IgnoringChanges() = 0;
  // Lays the view out again around the note; null: the whole view.
  virtual void RefreshLayout(const Node* note) = 0;
  // The same for a delivery of these notices (in notice order, the whole
  // document's first), `note` being the first that needs a layout: a view
  // that lays out only what changed reads them all.
  virtual void RefreshLayoutFor(const Node* note, const std::vector<Notice>& notices) {
    RefreshLayout(note);
  }
  // Redraws what shows the note.
  virtual void Update(const Node* note) = 0;
  // Whether a notice of that kind for that note needs a redraw, or a new layout.
  virtual bool IsUpdateNeeded(const Node* note, ChangeMask mask) { return false; }
  virtual bool IsLayoutNeeded(const Node* note, ChangeMask mask) { return false; }

 protected:
  // Views are never destroyed through this interface.
  ~Changeable() = default;
};
