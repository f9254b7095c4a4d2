// The expressions a map plot draws for a note: one text holding several
// expressions split at a separator, each evaluated for the note as a number.
#pragma once

#include <string>

#include "foundation/text/ArgList.h"

class Node;

class ActionArgList : public ArgList {
 public:
  ActionArgList(const std::string& text, char separator);

  // Item `index` evaluated for the note: a date as its seconds since 1904,
  // anything else as the number its text begins with; 0 for a bad index, text
  // that does not compile, or a value that is not a number.
  virtual double GetFor(const Node* note, int index) const;
};
