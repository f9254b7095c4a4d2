// Making a note from a note form as one undoable edit (MakeAction): the note
// is made by CNode::Create, takes its prototype's size and is selected; a note
// that opens its text at once gets its text window each time it is shown.
#pragma once

#include "actions/edits/notes/MakeAction.h"
#include "actions/creation/NodeSpec.h"

class MakeNoteAction : public MakeAction {
 public:
  MakeNoteAction(const NodeSpec& form, Node* parent, Node* after, double x, double y);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;
  void Shown(Node* made) override;

 private:
  NodeSpec spec_;
};
