// The single selection of the earlier product's documents: at most one note is
// selected; selecting another deselects it.
#pragma once

#include "model/document/SelectionPolicy.h"

class QuennscapeSelectionPolicy : public SelectionPolicy {
 public:
  using SelectionPolicy::SelectionPolicy;

  // Null also while the selected note is hidden.
  Node* GetSelectedCell() const override;
  NodeVector GetSelectedCells() const override { return Selected().Notes(); }
  std::size_t SelectionCount() const override { return selected_ != nullptr ? 1 : 0; }
  void ClearSelection() override { SetSelection(nullptr, false); }
  // `extend` is not read: the note replaces the selection. The old and the new
  // note each raise the selection change, delivered together.
  void SetSelection(Node* note, bool extend) override;
  using SelectionPolicy::SetSelection;
  // Only the note that GetSelectedCell answers is deselected.
  void Deselect(Node* note) override;
  bool IsSelected(const Node* note) const override;

 private:
  Node* selected_ = nullptr;
};
