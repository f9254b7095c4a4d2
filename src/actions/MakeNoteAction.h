// Making a note from a note spec as one undoable edit (MakeAction): the note
// is made by CNode::Create, takes its prototype's size and is selected.
#pragma once

#include "actions/MakeAction.h"
#include "actions/NodeSpec.h"

class MakeNoteAction : public MakeAction {
 public:
  MakeNoteAction(const NodeSpec& spec, Node* parent, Node* after, double x, double y);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;

 private:
  NodeSpec spec_;
};
