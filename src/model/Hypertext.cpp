#include "model/Hypertext.h"

#include "model/Node.h"

Node* Hypertext::FirstNode() const {
  Node* root = Root();
  return root != nullptr ? root->Son() : nullptr;
}
