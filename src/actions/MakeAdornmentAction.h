// Making an adornment from an adornment form as one undoable edit
// (MakeAction), at the size the action is given.
#pragma once

#include "actions/AdornmentForm.h"
#include "actions/MakeAction.h"

class MakeAdornmentAction : public MakeAction {
 public:
  MakeAdornmentAction(const AdornmentForm& form, Node* parent, Node* after, double x, double y,
                      double width, double height);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;

 private:
  AdornmentForm spec_;
  double width_;
  double height_;
};
