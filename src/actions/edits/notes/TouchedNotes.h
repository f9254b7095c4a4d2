// What an edit that brings notes in (a paste, a drop) changes of the notes
// that were there before it: as the notes it brought run their actions (the
// actions run as they arrive, their rules, an agent's action) each note they
// change that the edit did not bring is kept as it was before its first
// change (its text, values, prototype and container), each link they make or
// remove between such notes is recorded, and each edit they post (a note a
// path names, made) is done and kept here instead of the undo stack; undo
// gives it all back, newest first, and redo gives back what they held then.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "actions/edits/notes/NoteSnapshot.h"
#include "framework/commanders/LAction.h"
#include "model/links/LinkRecord.h"
#include "model/notes/NoteWatch.h"

class Hypertext;

class TouchedNotes : public NoteWatch {
 public:
  // The notes of `model`.
  explicit TouchedNotes(Hypertext* model) : model_(model) {}
  ~TouchedNotes() override;

  // The edit brought the note and the notes below it; their actions are watched.
  void Bring(Node* note);
  // Gives each touched note that is still in the document what it held before
  // the edit, after keeping what it holds now for Redo; takes back the links
  // and undoes the kept edits.
  void Undo();
  void Redo();
  // The kept edits leave for good.
  void Finalize();
  // Does an edit posted while a paste or drop is current; true when it can be
  // undone and so joins that paste's or drop's Undo.
  static bool DoPosted(LAction& edit);

 protected:
  void WillChange(Node& note) override;
  void LinkMade(const Link& link) override;
  void LinkGoing(const Link& link) override;
  void Keep(std::unique_ptr<LAction>&& edit) override;

 private:
  // Where a note stands: its container, the note before it and its place.
  struct Place {
    Node* father = nullptr;
    Node* elder = nullptr;
    double x = 0;
    double y = 0;
  };
  struct Touched {
    Node* note;
    NoteSnapshot before;
    Place placeBefore;
    NoteSnapshot after;
    Place placeAfter;
  };
  struct LinkChange {
    LinkRecord record;
    bool made;
  };
  // The note is, or lies below, a note the edit brought.
  bool Brought(const Node& note) const;
  bool InDocument(const Node* note) const;
  // The note was there before: it is kept.
  bool Kept(const Node& note) const;
  // Whether the link joins notes that were there before the edit.
  bool Between(const Link& link) const;
  static Place PlaceOf(const Node& note);
  // Moves the note back to the place when it is in another container.
  void MoveTo(Node& note, const Place& place) const;
  // Makes the recorded link, or removes the last link like it.
  void Make(const LinkRecord& record) const;
  void Remove(const LinkRecord& record) const;

  Hypertext* model_;
  std::unordered_set<const Node*> brought_;
  std::vector<Touched> touched_;
  std::vector<LinkChange> links_;
  std::vector<std::unique_ptr<LAction>> edits_;
};
