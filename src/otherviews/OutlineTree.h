// The walks over a note's subtree that the outline and the chart share: the
// next note in outline order within a subtree, the expansion of a note with its
// siblings or descendants, and the notes of the rows between two rows.
#pragma once

#include "model/notes/NodeVector.h"

class LayoutMap;
class Node;

namespace OutlineTree {

// The note after `note` in outline order, without leaving `top`'s subtree.
Node* NextWithin(const Node* note, const Node* top);
// Flips the note's expansion; the siblings (unless the note is the document's
// root) and descendants asked for take the same new state. Notes without a
// record are left alone.
void ToggleExpansion(Node* note, LayoutMap& map, bool siblings, bool descendants);
// The notes of the rows from `from` down to `to`, both included.
NodeVector RowsBetween(Node* from, Node* to, const LayoutMap& map);

}  // namespace OutlineTree
