// Reads a code's name after its caret: blanks skipped, then letters, digits and
// "_", folded to lower case. A caret ends the name and is taken with it.
#pragma once

#include <string>

#include "foundation/text/Parser.h"

class ExportElementNameParser : public Parser {
 public:
  explicit ExportElementNameParser(std::istream& in);
  virtual std::string Token();
  // ASCII letters, digits and "_".
  virtual bool IsNameCharacter(char c) const;
};
