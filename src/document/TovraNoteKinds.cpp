/*
 * Passes each request on to the model's factory for that kind; agents and adornments start from
 * zeros and false, and the caller sets values afterwards.
 */
#include "document/TovraNoteKinds.h"

#include "model/adornments/Adornment.h"
#include "model/agents/Agent.h"
#include "model/notes/AliasNode.h"

Node* TovraNoteKinds::MakeAgent(Node* parent, Node* after) {
  return Agent::Create("", parent, after, 0, 0, false);
}

Node* TovraNoteKinds::MakeAdornment(Node* parent, Node* after) {
  return Adornment::Create(parent, after, 0, 0, false);
}

Node* TovraNoteKinds::MakeAlias(Node* original) {
  return AliasNode::CreateFor(original);
}
