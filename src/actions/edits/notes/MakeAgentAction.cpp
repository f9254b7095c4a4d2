/*
 * Creates an agent for MakeAction and has the agents updated whenever it is shown.
 */
#include "actions/edits/notes/MakeAgentAction.h"

#include "model/agents/Agent.h"

MakeAgentAction::MakeAgentAction(const AgentSpec& form, Node* parent, Node* after, double x,
                                 double y)
    : MakeAction(parent, after, x, y, kMakeAgent), spec_(form) {}

Node* MakeAgentAction::Make(Node* parent, Node* after, double x, double y) {
  Agent* agent = Agent::Create(spec_.name.c_str(), parent, after, x, y, true);
  spec_.Set(agent);
  // Runs after the form is set, so the container's action meets an agent that already has its
  // settings.
  agent->OnAddAction(parent);
  return agent;
}

void MakeAgentAction::Shown(Node* made) {
  made->NeedsUpdate(true);
  made->UpdateAgentsNow();
}
