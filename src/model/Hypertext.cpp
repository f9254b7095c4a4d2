/*
 * Finds the first top-level note through the root and switches agents through one static flag, so
 * the setting covers all documents together.
 */
#include "model/Hypertext.h"

#include "model/AgentManager.h"
#include "model/Node.h"
#include "model/Stamp.h"

Node* Hypertext::FirstNode() const {
  Node* root = Root();
  return root != nullptr ? root->Son() : nullptr;
}

Stamp Hypertext::GetStamp(const std::string& name) const {
  return Stamp();
}

void Hypertext::EnableAgents(bool enable) {
  AgentManager::sEnabled = enable;
}

bool Hypertext::AgentsAreEnabled() const {
  return AgentManager::sEnabled;
}
