// Hears of each note before a value or the text of it is set or removed, while
// the evaluations of some notes run. An edit that brings notes in (a paste)
// watches them: what their rules, agents and the actions run as they arrive
// change of the notes that were there before, the edit's undo gives back.
//
// A watch is current for a scope (Scope), and the actions of the notes it
// watches (their rules, an agent's action, and below them) run under it. One
// thread's scopes are its own.
#pragma once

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

 protected:
  // The note (an alias, or the original its edits reach) is about to change.
  virtual void WillChange(Node& note) = 0;
};
