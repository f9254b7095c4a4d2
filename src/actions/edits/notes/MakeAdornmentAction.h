// Making an adornment from an adornment form as one undoable edit
// (MakeAction), at the size the action is given.
#pragma once

#include "actions/creation/AdornmentSpec.h"
#include "actions/edits/notes/MakeAction.h"

class MakeAdornmentAction : public MakeAction {
 public:
  MakeAdornmentAction(const AdornmentSpec& form, Node* parent, Node* after, double x, double y,
                      double width, double height);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;

 private:
  AdornmentSpec spec_;
  double width_;
  double height_;
};
