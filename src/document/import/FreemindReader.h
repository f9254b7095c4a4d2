// Reads a FreeMind (or Freeplane) mind map into notes under one parent: the
// map's first top node and the nodes nested in it become notes named by their
// text (plain text when the map holds it as HTML), with the node's colours and
// font turned into the note's colour, name colour, name font, boldness and
// text sizes, its notes into the note's text, its link into its "URL", its
// attributes into user attributes and its arrows into links between the notes.
// Each level read is laid out in a grid, and a note holding others is made 6
// units square.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/import/ImportReader.h"

class Node;

class FreemindReader : public ImportReader {
 public:
  // The size of a note holding others.
  static constexpr double kContainerSize = 6.0;

  // A reader that adds its notes under `parent`; font sizes are taken relative
  // to the document's map label size.
  explicit FreemindReader(Node* parent);

  // False without a root; Failure 'nilP' for a map without a node.
  bool Finish() override;

 protected:
  virtual void DoMap(const XMLItem* root);
  // Makes the node's note under the parent after `after`, and the notes of
  // the nodes inside it; answers the node's note.
  virtual Node* DoOutline(const XMLItem* item, Node* parent, Node* after);
  virtual std::string MakeName(const std::string& text) const { return text; }
  virtual void DoFont(const XMLItem* item, Node* note);

 private:
  // One note for one node element, with its colours, without its children.
  Node* MakeNote(const XMLItem* item, Node* parent, Node* after);
  // Lays the note's children out and sizes it, once they are all made.
  void Close(Node* note);
  // The map label size in points, at least 9.
  int LabelSize() const;
  // What a child element other than a node or a font adds to its node's note.
  void DoDetail(const XMLItem* item, Node* note);
  // Links each arrow's note to the note of the node the arrow names.
  void MakeArrows();

  Node* parent_;
  // The note of each node that has an identity, for the arrows.
  std::unordered_map<std::string, Node*> notesByID_;
  // Each arrow's note and the identity of the node it points to.
  std::vector<std::pair<Node*, std::string>> arrows_;
};
