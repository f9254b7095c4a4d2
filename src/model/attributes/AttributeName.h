// The rule that turns a name into an attribute name: definitions are registered
// under the cleaned name, so whoever must find a definition by the name it was
// made with cleans it the same way.
#pragma once

#include <string>
#include <string_view>

class AttributeName {
 public:
  // Keeps ASCII letters and digits, drops white space and turns every other byte
  // into "_": "Due Date" becomes "DueDate", ">next" "_next".
  static std::string Clean(std::string_view name);
};
