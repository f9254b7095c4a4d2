/*
 * Merges note sets; a note already present is not added twice.
 */
#include "model/notes/NodeSet.h"

NodeSet NodeSet::Add(const NodeSet& other) {
  insert(other.begin(), other.end());
  return *this;
}
