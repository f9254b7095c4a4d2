// Changing a note, an agent or an adornment to what its dialog's spec holds,
// as one undoable edit: the action keeps the spec built from the item before
// the change and the new one, and writes one or the other into the item. A
// note is then redrawn, an agent updated at once; an adornment's spec tells
// its views itself. The action never destroys the item.
#pragma once

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/NodeAction.h"
#include "actions/NodeSpec.h"

template <typename Spec>
class ModifyAction : public NodeAction {
 public:
  ModifyAction(Node* item, const Spec& spec);

 protected:
  // 'asrt' without an item.
  void RedoSelf() override { Apply(newSpec_); }
  void UndoSelf() override { Apply(oldSpec_); }

 private:
  void Apply(const Spec& spec);
  // What follows writing a spec into the item.
  void After(Node* item);

  Node* item_;
  Spec oldSpec_;
  Spec newSpec_;
};

using ModifyNoteAction = ModifyAction<NodeSpec>;
using ModifyAgentAction = ModifyAction<AgentSpec>;
using ModifyAdornmentAction = ModifyAction<AdornmentSpec>;
