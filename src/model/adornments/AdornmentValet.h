// Arranges the notes lying on a smart adornment: sorted by the adornment's sort
// attributes, in rows from its top-left corner, left to right, each row below
// the tallest note of the row before, with no gap between notes. Notes that no
// longer fit above the adornment's bottom edge are stacked at its top-left
// corner, each a tenth of a unit lower right than the one before. Lives for one
// arrangement.
#pragma once

#include "model/notes/NodeVector.h"

class Node;

class AdornmentValet {
 public:
  // Keeps a copy of the list; neither the adornment nor the notes are owned.
  AdornmentValet(Node* adornment, const NodeVector& notes);
  virtual ~AdornmentValet() = default;
  AdornmentValet(const AdornmentValet&) = delete;
  AdornmentValet& operator=(const AdornmentValet&) = delete;

  // Reads the adornment's place and size, sorts the notes and places each.
  virtual void Do();
  // Moves the note's top-left corner to (x, y); nothing for null. A note
  // already there is not written again, so that arranging an arranged
  // adornment raises no notices.
  virtual void Place(Node* note, double x, double y);
  // Orders the notes by the adornment's "Sort" and "SortAlso", each forwards or
  // backwards and through its transform; nothing without a valid "Sort", and
  // the order stays when a note has no value to sort by.
  virtual void Sort();

  const NodeVector& Notes() const { return notes_; }

 private:
  Node* adornment_;
  NodeVector notes_;
  double x_ = 0;
  double y_ = 0;
  double width_ = 0;
  double height_ = 0;
};
