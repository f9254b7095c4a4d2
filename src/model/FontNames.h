// The family names of font numbers, as the program's font registry gives them: the
// seam through which note text names the fonts its style runs use.
#pragma once

#include <string>

class FontNames {
 public:
  virtual ~FontNames() = default;
  // The family name of the font number; empty for a number the registry does not know.
  virtual std::string Name(int fontNumber) const = 0;
};
