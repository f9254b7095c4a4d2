// Changing which note a view shows the inside of, as one undoable edit: hoist
// leads the view into a note, unhoist takes it back to the document's root.
// Each remembers the note the view showed before. A view action whose view has
// closed, or whose notes are deleted or hidden, does nothing when undone or
// redone, but stays in the undo stack.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class NoteView;

class ViewAction : public NodeAction {
 public:
  // The two notes are there, differ, are shown and belong to the document,
  // whose registry still holds the view.
  virtual bool IsValid() const;

 protected:
  ViewAction(Node* note, std::int16_t descriptionIndex, NoteView* view);

  Node* hoisted_ = nullptr;
  Node* previous_ = nullptr;
  NoteView* view_;
};

class HoistAction : public ViewAction {
 public:
  HoistAction(Node* note, NoteView* view);

 protected:
  void RedoSelf() override;
  // Back to the note shown before, also after the user went further down.
  void UndoSelf() override;
};

class UnhoistAction : public ViewAction {
 public:
  explicit UnhoistAction(NoteView* view);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;
};
