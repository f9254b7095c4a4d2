// Editing one attribute value of a note in a modal dialog, as the note Info
// window does for its selected value: a file attribute is chosen with the file
// chooser, every other kind typed as text. A number attribute refuses a text
// that is not a number, with a message; a prototype's value changes only
// after the warning that other notes inherit it. The new value is posted as
// one undoable ChangeAttributeAction to the current target's undo stack.
#pragma once

#include <string>

class Attribute;
class LCommander;
class Node;

class ValueEditor {
 public:
  // False (nothing posted) for a missing, read-only or category attribute,
  // when the user cancels or declines the warning, or for a number that is not one.
  static bool Edit(Node* note, const Attribute* attribute);
  // False for a null note or an empty name.
  static bool Edit(Node* note, const std::string& attribute);
  // Asks for one line of text under the prompt, starting from the initial
  // text; `result` is the answer, or the initial text when cancelled.
  static bool GetAString(const std::string& prompt, LCommander* commander, const std::string& initial,
                         std::string& result);
};
