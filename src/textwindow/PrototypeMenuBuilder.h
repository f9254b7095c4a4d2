// The seam through which the text sidebar fills its prototype pop-up: the
// builder fills the menu for the note and answers the prototypes in menu order,
// the first at item 3. Unless another is installed, the document's prototype
// menu (PrototypeMenu::BuildPopup) builds it.
#pragma once

#include <functional>

#include "model/notes/NodeVector.h"

class Hypertext;
class LMenuController;
class Node;

class PrototypeMenuBuilder {
 public:
  using Builder =
      std::function<NodeVector(Hypertext* document, Node* currentPrototype, Node* note, LMenuController& menu)>;

  // Installs the builder used from now on (empty: the document's prototype
  // menu again); returns the one it replaces.
  static Builder Install(Builder builder);
  // The installed builder, or the document's prototype menu.
  static const Builder& Installed();
};
