// Deleting a set of notes as one undoable edit. Deleting hides each note: it
// leaves its parent and the document's index but keeps its descendants,
// values and links, so that undo puts the very same notes back where they
// were, each after the sibling it followed, at its old map position, and makes
// them the selection; coming back is no arrival, so no "OnAdd" runs again.
// The notes are destroyed only when the deletion, in effect, leaves the undo
// stack.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "actions/edits/bundles/NodeBundleAction.h"
#include "actions/edits/notes/PlacementOrder.h"

class BundleDeleteAction : public NodeBundleAction {
 public:
  // The notes as given, aliases included, less the aliases whose originals
  // are given too, and less the notes that are already out of the document or
  // have no parent (the root). 'asrt' for a null note.
  explicit BundleDeleteAction(const NodeVector& notes);
  // A deletion in effect destroys the notes it hid that are still hidden.
  ~BundleDeleteAction() override;

 protected:
  void StartDo() override;
  // Hides the note, unless it is out of the document already.
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;
  void StartUndo() override;
  // Always: the hidden notes are out of the document's index.
  bool CanDo(Node* note) const override;

  // Destroys the notes that are still hidden and out of the tree: the
  // aliases among them (FinalizeDeletedAliases), then the others
  // (FinalizeDeletedNotes), since an original takes its own aliases with it.
  virtual void Cleanup(const NodeVector& notes);
  virtual void FinalizeDeletedNotes(const NodeVector& notes);
  virtual void FinalizeDeletedAliases(const NodeVector& notes);

 private:
  struct Place {
    Node* parent;
    Node* predecessor;
    double x;
    double y;
  };

  // Puts a note this action hid back under its parent after its elder
  // sibling (first when that is out of the document), at its old position,
  // and selects it.
  void Restore(Node* note);
  static void PutBack(Node* note, Node* parent, Node* after, double x, double y);
  // The notes this action hid that lie below no other such note, each once.
  NodeVector TopNotes() const;

  std::unordered_map<const Node*, Place> places_;
  // The notes the last redo hid: those this action may show and destroy.
  std::unordered_set<const Node*> hidden_;
  // Restores the notes so that any order of the list gives the same outline.
  PlacementOrder order_;
  int restoredCount_ = 0;
};
