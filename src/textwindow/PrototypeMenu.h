// The seam through which the text sidebar fills its prototype pop-up: the
// creation specs, which know the document's prototypes, install the builder
// (it fills the menu for the note and answers the prototypes in menu order,
// the first at item 3). With none installed the pop-up is left as it is and
// offers no prototype.
#pragma once

#include <functional>

#include "model/notes/NodeVector.h"

class Hypertext;
class LMenuController;
class Node;

class PrototypeMenu {
 public:
  using Builder =
      std::function<NodeVector(Hypertext* document, Node* currentPrototype, Node* note, LMenuController& menu)>;

  // Installs the builder used from now on (empty: none); returns the one it replaces.
  static Builder Install(Builder builder);
  // The installed builder; empty when there is none.
  static const Builder& Installed();
};
