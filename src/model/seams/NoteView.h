// Open views as the notes see them: the document's registry finds the open view
// of a kind that shows a note, and a view tells which note it shows and how many
// words the text being edited in it has, presents a note just made from it, and
// shows the inside of another note (hoisting). The views implement these.
#pragma once

class Node;

class NoteView {
 public:
  virtual ~NoteView() = default;
  // The note the view shows.
  virtual Node* Viewing() const = 0;
  // The words of the text being edited in the view.
  virtual int WordCount() const = 0;
  // Closes the view's window.
  virtual void DoClose() = 0;
  // Whether notes made from the view may be separators (outlines show them).
  virtual bool AllowSeparators() const { return false; }

  // A note was just made from the view: the view presents it (opens its text).
  virtual void NewlyCreatedNote(Node* note) {}
  // A new note asks for its text at once: the view opens a text window on it.
  virtual void TextWindowForNewNote(Node* note) {}
  // Makes the text pane the keyboard target (text windows); nothing here.
  virtual void SelectTextPane() {}
  // Shows the inside of `note` (Viewing() becomes it); nothing here.
  virtual void DoHoist(Node* note) {}
  // Shows the inside of the viewed note's parent, one level up; nothing at the
  // root, and nothing here.
  virtual void ExpandView() {}
};

class OpenViews {
 public:
  virtual ~OpenViews() = default;
  // The open view of that kind showing the note; null when none.
  virtual NoteView* FindView(int kind, const Node* note) const = 0;
  // The same, and brings the view's window to the front.
  virtual NoteView* ViewFor(int kind, const Node* note) = 0;
  // Opens a view of that kind on the note, or brings the open one to the
  // front; null when none can be made. Nothing here.
  virtual NoteView* OpenView(int kind, Node* note) { return nullptr; }
};
