// Makes the notes a document model asks for: its root, an empty note, a named
// note in place, a note from a record of the earlier product's files. Each note
// registers itself with its document as it is made. The factory of the program's
// note class (NodeFactory) is installed from the start; model tests may install
// one of test notes.
#pragma once

#include <memory>
#include <string>

class Hypertext;
class Node;
class QnsCellStruct;

class NoteFactory {
 public:
  virtual ~NoteFactory() = default;

  // An empty note of the document, outside the tree.
  virtual std::unique_ptr<Node> Create(Hypertext* document) = 0;
  // A note of that name in the parent's document, under `parent` right after
  // `after` (null: first), at the map position (x, y); the parent owns it.
  virtual Node* Create(const std::string& name, Node* parent, Node* after, double x, double y) = 0;
  // A note from the record, outside the tree.
  virtual std::unique_ptr<Node> Create(Hypertext* document, const QnsCellStruct& record) = 0;

  // Installs the factory used from now on (null: the plain notes' NodeFactory);
  // returns the one it replaces.
  static std::unique_ptr<NoteFactory> Install(std::unique_ptr<NoteFactory> factory);
  // The installed factory; never null.
  static NoteFactory* Installed();
  static NoteFactory& Current() { return *Installed(); }
};
