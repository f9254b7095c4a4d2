// Editing one attribute value of a note in a modal dialog, as the note Info
// window does for its selected value: a file attribute is chosen with the file
// chooser, every other kind typed as text. The new value is posted as one
// undoable ChangeAttributeAction to the current target's undo stack.
#pragma once

#include <string>

class Attribute;
class LCommander;
class Node;

class ValueEditor {
 public:
  // False (nothing posted) for a missing, read-only or category attribute, or
  // when the user cancels.
  static bool Edit(Node* note, const Attribute* attribute);
  // False for a null note or an empty name.
  static bool Edit(Node* note, const std::string& attribute);
  // Asks for one line of text under the prompt, starting from the initial
  // text; `result` is the answer, or the initial text when cancelled.
  static bool GetAString(const std::string& prompt, LCommander* commander, const std::string& initial,
                         std::string& result);
};
