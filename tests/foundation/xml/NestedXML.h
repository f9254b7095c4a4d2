// Deeply nested elements for the XML readers' tests: `depth` start tags, then
// as many end tags.
#pragma once

#include <string>

inline std::string NestedXML(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}
