// The note factory of the program's own note class: the one a document model
// uses unless another is installed.
#pragma once

#include "model/notes/NoteFactory.h"

class NodeFactory : public NoteFactory {
 public:
  std::unique_ptr<Node> Create(Hypertext* document) override;
  Node* Create(const std::string& name, Node* parent, Node* after, double x, double y) override;
  std::unique_ptr<Node> Create(Hypertext* document, const QnsCellStruct& record) override;
};
