// Makes the notes of the special kinds a document file holds: agents,
// adornments and aliases. The classes of those kinds install their maker here;
// until one is installed an agent or adornment is read as a plain note and no
// alias can be made (the element stays a plain note).
#pragma once

#include <memory>

class Node;

class NoteKinds {
 public:
  virtual ~NoteKinds() = default;

  // A new agent, respectively adornment, under the parent right after `after`
  // (null: first) at (0, 0); null when none can be made.
  virtual Node* MakeAgent(Node* parent, Node* after);
  virtual Node* MakeAdornment(Node* parent, Node* after);
  // A new alias of the note's original under the note's parent right after it;
  // null when the note cannot be aliased.
  virtual Node* MakeAlias(Node* original);

  // Installs the maker used from now on (null: the plain one, which makes none);
  // returns the one it replaces.
  static std::unique_ptr<NoteKinds> Install(std::unique_ptr<NoteKinds> kinds);
  // The installed maker; never null.
  static NoteKinds* Installed();
  static NoteKinds& Current() { return *Installed(); }
};
