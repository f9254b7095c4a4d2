// What an edit that brings notes in (a paste, a drop) changes of the notes
// that were there before it: as the notes it brought run their actions (the
// actions run as they arrive, their rules, an agent's action) each note they
// change that the edit did not bring is kept as it was before its first
// change, so that undo gives it back and redo gives back what it held then.
#pragma once

#include <unordered_set>
#include <vector>

#include "actions/edits/notes/NoteSnapshot.h"
#include "model/notes/NoteWatch.h"

class Hypertext;

class TouchedNotes : public NoteWatch {
 public:
  // The notes of `model`.
  explicit TouchedNotes(Hypertext* model) : model_(model) {}

  // The edit brought the note and the notes below it; their actions are watched.
  void Bring(Node* note);
  // Gives each touched note that is still in the document what it held before
  // the edit, after keeping what it holds now for Redo.
  void Undo();
  void Redo();

 protected:
  void WillChange(Node& note) override;

 private:
  struct Touched {
    Node* note;
    NoteSnapshot before;
    NoteSnapshot after;
  };
  // The note is, or lies below, a note the edit brought.
  bool Brought(const Node& note) const;
  bool InDocument(const Node* note) const;

  Hypertext* model_;
  std::unordered_set<const Node*> brought_;
  std::vector<Touched> touched_;
};
