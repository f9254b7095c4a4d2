// A query's test worked out once for one document, for the shapes searches ask
// most: an attribute of the note compared with a constant, such tests joined by
// "&" and "|", in parentheses or not. It reads each note's values directly,
// without the texts and kinds the expression tree works out for every note, and
// answers exactly as the tree does for every note of the document it was made
// for, as long as the document's definitions stay as they were.
#pragma once

#include <memory>

class AAExpression;
class Node;

class NoteTest {
 public:
  virtual ~NoteTest() = default;

  // The test for the tree, its names read in the sample note's document; null
  // for a tree of another shape.
  static std::unique_ptr<NoteTest> Compile(AAExpression& tree, Node* sample);

  // Whether the tree's value for the note reads as true.
  virtual bool Holds(const Node& note) const = 0;
};
