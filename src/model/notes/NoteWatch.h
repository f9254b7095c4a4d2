// Hears of each note before a value or the text of it is set or removed, of
// each link made or removed, and takes each edit posted (a note made), while
// the evaluations of some notes run. An edit that brings notes in (a paste)
// watches them: what their rules, agents and the actions run as they arrive
// change of the notes that were there before, and the notes they make, the
// edit's undo gives back.
//
// A watch is current for a scope (Scope), and the actions of the notes it
// watches (their rules, an agent's action, and below them) run under it. One
// thread's scopes are its own.
#pragma once

#include <memory>

class LAction;
class Link;
class Node;

class NoteWatch {
 public:
  // Makes the watch current for the scope; a null one leaves the current one.
  class Scope {
   public:
    explicit Scope(NoteWatch* watch);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    NoteWatch* outer_;
  };

  NoteWatch() = default;
  // Stops watching its notes.
  virtual ~NoteWatch();
  NoteWatch(const NoteWatch&) = delete;
  NoteWatch& operator=(const NoteWatch&) = delete;

  // The note, and the notes below it, run their actions under this watch.
  void Watch(const Node* note);
  // The watch over the evaluations of the note's actions: that of the nearest
  // of it and its ancestors watched; null when none.
  static NoteWatch* Over(const Node* note);
  // Tells the current watch, if any, that the note is about to change.
  static void Changing(Node& note);
  // The note is being destroyed: no watch watches it any more.
  static void Gone(const Node* note);
  // Tells the current watch, if any, of a link just made or about to go.
  static void Linked(const Link& link);
  static void Unlinking(const Link& link);
  // Hands an edit posted while a watch is current to that watch, which does
  // it and keeps it instead of the undo stack; false, the edit left as it
  // was, when none is current.
  static bool Keeps(std::unique_ptr<LAction>& edit);

 protected:
  // The note (an alias, or the original its edits reach) is about to change.
  virtual void WillChange(Node& note) = 0;
  virtual void LinkMade(const Link& link) = 0;
  virtual void LinkGoing(const Link& link) = 0;
  // Does the edit and keeps it.
  virtual void Keep(std::unique_ptr<LAction>&& edit) = 0;
};
