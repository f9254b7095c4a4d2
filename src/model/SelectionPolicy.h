// The document's selection, as the notes ask it: which notes are selected, and
// selecting or deselecting one. The document model implements it.
#pragma once

class Node;

class SelectionPolicy {
 public:
  virtual ~SelectionPolicy() = default;

  virtual bool IsSelected(const Node* note) const = 0;
  // Selects the note, keeping the rest of the selection when `add` is set and
  // replacing it otherwise.
  virtual void SetSelection(Node* note, bool add) = 0;
  virtual void Deselect(Node* note) = 0;
};
