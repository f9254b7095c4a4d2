/*
 * Forwards each way of making a note to the matching static Node::Create, passing the name as a C
 * string and the record by pointer.
 */
#include "model/notes/NodeFactory.h"

#include "model/notes/Node.h"

std::unique_ptr<Node> NodeFactory::Create(Hypertext* document) {
  return Node::Create(document);
}

Node* NodeFactory::Create(const std::string& name, Node* parent, Node* after, double x, double y) {
  return Node::Create(name.c_str(), parent, after, x, y);
}

std::unique_ptr<Node> NodeFactory::Create(Hypertext* document, const QnsCellStruct& record) {
  return Node::Create(document, &record);
}
