// The shape the palette and browser benchmarks share: a number of notes
// spread over ten containers below the root, as a person's projects are.
#pragma once

#include <string>
#include <vector>

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

// Makes `count` notes "note 0" … in ten containers "container 0" …; answers
// the notes in order. The caller batches the changes.
inline std::vector<Node*> MakeNotesInTenContainers(Hypertext& model, int count) {
  std::vector<Node*> notes;
  Node* container = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % (count / 10) == 0) {
      container = model.MakeNode("container " + std::to_string(i), model.Root(), container, 0, 0);
    }
    notes.push_back(model.MakeNode("note " + std::to_string(i), container, container->YoungestSon(), 0, 0));
  }
  return notes;
}
