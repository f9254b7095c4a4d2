// Changing a note, an agent or an adornment to what its dialog's form holds,
// as one undoable edit: the action keeps the form built from the item before
// the change and the new one, and writes one or the other into the item. A
// note is then redrawn, an agent updated at once; an adornment's form tells
// its views itself. The action never destroys the item.
#pragma once

#include "actions/creation/AdornmentSpec.h"
#include "actions/creation/AgentSpec.h"
#include "actions/edits/notes/NodeAction.h"
#include "actions/creation/NodeSpec.h"

template <typename Form>
class ModifyAction : public NodeAction {
 public:
  ModifyAction(Node* item, const Form& form);

 protected:
  // 'asrt' without an item.
  void RedoSelf() override { Apply(newForm_); }
  void UndoSelf() override { Apply(oldForm_); }

 private:
  void Apply(const Form& form);
  // What follows writing a form into the item.
  void After(Node* item);

  Node* item_;
  Form oldForm_;
  Form newForm_;
};

using ModifyNoteAction = ModifyAction<NodeSpec>;
using ModifyAgentAction = ModifyAction<AgentSpec>;
using ModifyAdornmentAction = ModifyAction<AdornmentSpec>;
