// One drop on a map as one undoable edit. While a drop runs, the edits it
// posts on its way (moves, copies and aliases of the dropped notes, imports of
// structured text) are gathered here instead of reaching the undo stack one
// by one, and the notes the drop makes and the notes whose text or values it
// changes are recorded, and so are the notes the made notes' actions (their
// rules, an agent's action) change later. Undo undoes the gathered edits
// newest first, takes the made notes away (hidden) and gives the changed notes
// their former text and values; redo puts it all back.
//
// StDropEdit is the scope of one drop: it gathers from its construction and
// posts what was gathered when it ends (one edit that stands alone is posted
// as itself; a drop that changed nothing posts nothing).
#pragma once

#include <memory>
#include <vector>

#include "actions/edits/notes/NodeAction.h"
#include "actions/edits/notes/NoteSnapshot.h"
#include "actions/edits/notes/TouchedNotes.h"

class HypertextDoc;

class DropEdit : public NodeAction {
 public:
  // An edit already done, anchored on a note of the document dropped on.
  explicit DropEdit(Node* anchor);
  // Destroys the made notes when the drop stands undone.
  ~DropEdit() override;

  // Keeps an edit the drop posted, already done.
  void Gather(std::unique_ptr<LAction> edit);
  // A note the drop made.
  void Made(Node* note);
  // A made note that the drop took back (and destroyed) itself.
  void Unmade(Node* note);
  // A note whose text or values the drop is about to change (recorded once).
  void Touching(Node* note);
  // Records what the touched notes hold now, after the drop.
  void Finish();

  bool IsEmpty() const { return edits_.empty() && made_.empty() && touched_.empty(); }
  // The one gathered edit when nothing else was recorded; else null.
  std::unique_ptr<LAction> TakeSoleEdit();
  void Finalize() override;

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  struct Touched {
    Node* note;
    NoteSnapshot before;
    NoteSnapshot after;
  };
  // A made note, and where it stood when undo took it away.
  struct MadeNote {
    Node* note;
    Node* father = nullptr;
    Node* elder = nullptr;
    double x = 0;
    double y = 0;
  };

  std::vector<std::unique_ptr<LAction>> edits_;
  std::vector<MadeNote> made_;
  std::vector<Touched> touched_;
  // The made notes are hidden by this edit and belong to it.
  bool holding_ = false;
  // The notes of the document the made notes' actions changed.
  TouchedNotes changedByMade_;
};

class StDropEdit {
 public:
  // Gathers into the document's drop edit; without a document (or an anchor)
  // nothing is gathered and the drop's edits go their own way.
  StDropEdit(HypertextDoc* document, Node* anchor);
  // Posts what was gathered; a failure is reported, never thrown.
  ~StDropEdit();
  StDropEdit(const StDropEdit&) = delete;
  StDropEdit& operator=(const StDropEdit&) = delete;

  // Null when nothing is gathered.
  DropEdit* Edit() const { return edit_.get(); }

 private:
  class Gatherer;
  void Post();

  HypertextDoc* document_;
  Node* anchor_;
  std::unique_ptr<DropEdit> edit_;
  std::unique_ptr<Gatherer> gatherer_;
};
