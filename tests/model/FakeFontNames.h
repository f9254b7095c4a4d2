// Font names for model tests: a table the test fills.
#pragma once

#include <map>
#include <string>

#include "model/FontNames.h"

class FakeFontNames : public FontNames {
 public:
  std::map<int, std::string> names;

  std::string Name(int fontNumber) const override {
    auto found = names.find(fontNumber);
    return found == names.end() ? std::string() : found->second;
  }
};
