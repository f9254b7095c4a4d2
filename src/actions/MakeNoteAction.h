// Making a note from a note form as one undoable edit (MakeAction): the note
// is made by CNode::Create, takes its prototype's size and is selected.
#pragma once

#include "actions/MakeAction.h"
#include "actions/NoteForm.h"

class MakeNoteAction : public MakeAction {
 public:
  MakeNoteAction(const NoteForm& form, Node* parent, Node* after, double x, double y);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;

 private:
  NoteForm spec_;
};
