// Turns structured text pasted or dropped on a note into what it stands for:
// an address-book card fills the note's person attributes, a tab-separated
// table becomes one child note per row, a tab-indented outline a tree of
// child notes. The recognisers are tried in that order, all at once when the
// manager is made; text none of them accepts leaves the note unchanged.
#pragma once

#include <string>

class Node;

class ImportManager {
 public:
  // Imports the text into the note at once.
  ImportManager(const std::string& text, Node* note);
  virtual ~ImportManager() = default;

  // Whether a table or an outline was imported (a card alone is not counted).
  virtual bool IsValid() const { return valid_; }

 protected:
  virtual void Import();

 private:
  // The note's text becomes the imported text.
  void KeepText();

  std::string text_;
  Node* target_;
  bool valid_ = false;
};
