// Every note of a document in outline order (the walk from its first note),
// kept while no tree's links change: a nested collect over all notes chooses
// every note again for each note, and walking 100,000 notes costs far more
// than copying the list.
#pragma once

#include "model/notes/NodeVector.h"

class Hypertext;

class OutlineNotes {
 public:
  // The notes of the document; the list is replaced by the next call.
  static const NodeVector& Of(const Hypertext& document);
};
