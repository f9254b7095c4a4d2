// The multiple selection of the program's own documents: the notes in the order
// they were selected. Each fresh selection of a note counts up its
// "SelectionCount".
#pragma once

#include "model/document/SelectionPolicy.h"

class TovraSelectionPolicy : public SelectionPolicy {
 public:
  using SelectionPolicy::SelectionPolicy;

  // The only selected note, when exactly one is selected and it is not hidden.
  Node* GetSelectedCell() const override;
  // The first selected note that is not hidden.
  Node* GetFirstSelectedCell() const override;
  // The first and the last selected note in outline order; null for none.
  Node* FirstSelectedCellInOutline() const override;
  Node* LastSelectedCellInOutline() const override;
  NodeVector GetSelectedCells() const override { return Selected().Notes(); }
  std::size_t SelectionCount() const override { return Selected().size(); }
  // Every selected note raises the selection change, in one batch.
  void ClearSelection() override;
  // Extending with a note already selected does nothing. Otherwise, in one
  // batch: without `extend` the selection is cleared; a note not yet selected
  // is appended, counted and raises the selection change.
  void SetSelection(Node* note, bool extend) override;
  // Selects the notes in order, in one batch; every note after the first
  // extends the selection.
  void SetSelection(const NodeVector& notes, bool extend) override;
  // A selected note leaves the selection and raises the selection change at once
  // unless the caller batches.
  void Deselect(Node* note) override;
  bool IsSelected(const Node* note) const override;

 private:
  // The selection sorted by place in the outline.
  NodeVector InOutlineOrder() const;
};
