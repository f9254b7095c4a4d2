// The earlier product's note from a passage of text, as one undoable edit:
// the new note goes last into the container "Notes" among the source note's
// siblings (made by the edit when missing), named after the passage (or "Note
// for" the source note), and is linked from the passage and back. Undo hides
// the note, and the container when the edit made it; the links stay. Undone,
// both belong to the action, which destroys them when dropped.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class Link;

class NoteAction : public NodeAction {
 public:
  // The container's name.
  static constexpr const char* kNoteContainerName = "Notes";

  // Makes the container at once when the source's parent has none; 'asrt'
  // for a source without a parent, 'nilP' when the container is not made.
  NoteAction(Node* source, long start, long length);
  ~NoteAction() override;

  Node* Created() const { return created_; }
  Node* Container() const { return container_; }

 protected:
  // 'nilP' without a source or container, or when a link is not made.
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Make();
  // Shows a hidden note again under `parent` after `after` at (x, y).
  void Show(Node* note, Node* parent, Node* after, double x, double y);
  void MakeLink(Node* from, long fromStart, long fromLength, Node* to, long toStart,
                long toLength);

  Node* source_;
  long start_;
  long length_;
  double x_ = 0;
  double y_ = 0;
  Node* created_ = nullptr;
  Node* parent_;
  Node* after_ = nullptr;
  Node* container_ = nullptr;
  bool madeContainer_ = false;
  Node* containerAfter_ = nullptr;
  double containerX_ = 0;
  double containerY_ = 0;
  // Undone: the note (and the container the action made) are the action's.
  bool holding_ = false;
};
