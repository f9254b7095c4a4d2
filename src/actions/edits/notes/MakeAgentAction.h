// Making an agent from an agent form as one undoable edit (MakeAction): the
// agent gets the form and its container's "OnAdd", and the document updates
// its agents at once, also each time redo shows the agent again.
#pragma once

#include "actions/creation/AgentSpec.h"
#include "actions/edits/notes/MakeAction.h"

class MakeAgentAction : public MakeAction {
 public:
  MakeAgentAction(const AgentSpec& form, Node* parent, Node* after, double x, double y);

 protected:
  Node* Make(Node* parent, Node* after, double x, double y) override;
  void Shown(Node* made) override;

 private:
  AgentSpec spec_;
};
