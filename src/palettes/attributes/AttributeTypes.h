// The items of the type pop-ups of the attribute panel and the attribute
// editor, in type-code order: item n is type code n - 1.
#pragma once

#include <string>
#include <vector>

namespace AttributeTypes {

// The number type, the only one whose values can be numbered in sequence.
constexpr int kNumber = 2;

inline const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"string", "color", "number", "file", "boolean", "date",
                                                 "unsigned", "action", "set", "URL", "list"};
  return names;
}

inline int ItemOf(int type) { return type + 1; }
inline int TypeOf(int item) { return item - 1; }

}  // namespace AttributeTypes
