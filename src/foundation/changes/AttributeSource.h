// What foundation code may ask of a note: the value of one of its attributes as text.
// Notes implement it; date references such as "$Due +1 week" read through it.
#pragma once

#include <string>

class AttributeSource {
 public:
  virtual ~AttributeSource() = default;
  virtual std::string GetString(const std::string& attributeName) const = 0;
};
