// Making a note from a note form as one undoable edit (MakeAction): the note
// is made by CNode::Create, takes its prototype's size and is selected; a note
// that opens its text at once gets its text window each time it is shown.
#pragma once

#include "actions/MakeAction.h"
#include "actions/NoteForm.h"

class MakeNoteAction : public MakeAction {
 public:
  MakeNoteAction(const NoteForm& form, Node* parent, Node* after, double x, double y);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;
  void Shown(Node* made) override;

 private:
  NoteForm spec_;
};
