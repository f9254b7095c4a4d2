// The selection of a document, shared by all its views: the note or notes the
// user picked. The model holds one policy; notes whose selection changes raise
// the selection change (0x10), batched so that views redraw once, and a new
// selection tells the framework to work out command enabling again.
#pragma once

#include <cstddef>

#include "model/notes/NodeVector.h"
#include "model/notes/OrderedNotes.h"

class DocumentServices;
class Hypertext;
class Node;

class SelectionPolicy {
 public:
  explicit SelectionPolicy(Hypertext* model) : model_(model) {}
  virtual ~SelectionPolicy() = default;
  SelectionPolicy(const SelectionPolicy&) = delete;
  SelectionPolicy& operator=(const SelectionPolicy&) = delete;

  // The one selected note that is not hidden; null otherwise.
  virtual Node* GetSelectedCell() const = 0;
  virtual Node* GetFirstSelectedCell() const { return GetSelectedCell(); }
  virtual Node* FirstSelectedCellInOutline() const { return GetSelectedCell(); }
  virtual Node* LastSelectedCellInOutline() const { return GetSelectedCell(); }
  // A copy of the selected notes.
  virtual NodeVector GetSelectedCells() const { return selected_.Notes(); }
  virtual std::size_t SelectionCount() const { return 0; }
  virtual void ClearSelection() = 0;
  // Selects the note (null: nothing); with `extend`, in addition to the others.
  virtual void SetSelection(Node* note, bool extend) {}
  virtual void SetSelection(const NodeVector& notes, bool extend) {}
  virtual void Deselect(Node* note) = 0;
  virtual bool IsSelected(const Node* note) const = 0;
  // The model's document; null without one.
  virtual DocumentServices* GetDocument() const;

 protected:
  Hypertext* Model() const { return model_; }
  OrderedNotes& Selected() { return selected_; }
  const OrderedNotes& Selected() const { return selected_; }

 private:
  Hypertext* model_;
  OrderedNotes selected_;
};
